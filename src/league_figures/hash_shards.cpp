#include "league_figures/hash_shards.h"

#include <algorithm>
#include <cstring>

namespace scorby {

namespace {

constexpr std::size_t kBytes = 5;
constexpr std::uint64_t kStoredMask = (std::uint64_t{1} << (8 * kBytes)) - 1;
constexpr int kBlockBits = 6;  // 64 entries a block
constexpr std::size_t kBlockEntries = std::size_t{1} << kBlockBits;

using Blocks = std::vector<std::unique_ptr<std::uint8_t[]>>;

std::uint8_t* place(const Blocks& blocks, std::size_t i) {
  return blocks[i >> kBlockBits].get() + (i & (kBlockEntries - 1)) * kBytes;
}

// The entries as stored, low byte first.
std::uint64_t load(const std::uint8_t* at) {
  std::uint64_t value = 0;
  for (std::size_t i = kBytes; i-- > 0;) value = (value << 8) | at[i];
  return value;
}

void store(std::uint8_t* at, std::uint64_t value) {
  for (std::size_t i = 0; i < kBytes; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A shard's sorted list as entries in 5 bytes.
struct Packed {
  const Blocks& blocks;
  std::size_t size;
  std::uint64_t operator[](std::size_t i) const { return load(place(blocks, i)); }
};

// The first place whose entry is not below `key`, for entries spread
// evenly (hashes): the first guess is where the key's bits put it, a step
// or two of a cache line from the answer, and the search widens from
// there. A plain binary search of a large shard misses the cache at nearly
// every step.
std::size_t guess_of(const Packed& sorted, std::uint64_t key) {
  const std::uint64_t within = key >> (8 * kBytes - 32);  // the key's place, as a fraction of 2^32
  return static_cast<std::size_t>((within * sorted.size) >> 32);
}

std::size_t first_not_below(const Packed& sorted, std::uint64_t key) {
  const std::size_t n = sorted.size;
  if (n == 0) return 0;
  std::size_t guess = guess_of(sorted, key);
  std::size_t low = 0;
  std::size_t high = n;
  // Widen from the guess until the key is bracketed, then halve.
  for (std::size_t step = 8;; step *= 2) {
    if (sorted[guess] < key) {
      low = guess + 1;
      if (low >= high || n - guess <= step || sorted[guess + step] >= key) {
        high = std::min(high, guess + step + 1);
        break;
      }
      guess += step;
    } else {
      high = guess;
      if (guess <= step || sorted[guess - step] < key) {
        low = guess > step ? guess - step : 0;
        break;
      }
      guess -= step;
    }
  }
  high = std::min(high, n);
  while (low < high) {
    const std::size_t mid = low + (high - low) / 2;
    if (sorted[mid] < key) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  return low;
}

void fetch(const void* at) { __builtin_prefetch(at); }

}  // namespace

static_assert(HashShards::kEntryBits - HashShards::kShardBits == 8 * kBytes);

void HashShards::insert(std::uint64_t entry) {
  Shard& shard = shards_[shard_index(entry)];
  shard.recent[shard.recent_count++] = entry & kStoredMask;
  if (shard.recent_count < kRecent) return;
  std::sort(shard.recent.begin(), shard.recent.end());
  Blocks& blocks = shard.blocks;
  const std::size_t before = shard.sorted;
  const std::size_t after = before + kRecent;
  while (blocks.size() * kBlockEntries < after) {
    blocks.push_back(std::make_unique<std::uint8_t[]>(kBlockEntries * kBytes));
  }
  // Merged in place from the back, the largest first.
  std::size_t from = before;
  std::size_t recent = kRecent;
  for (std::size_t to = after; recent > 0; --to) {
    const std::uint64_t moved = from > 0 ? load(place(blocks, from - 1)) : 0;
    if (from > 0 && moved > shard.recent[recent - 1]) {
      --from;
      store(place(blocks, to - 1), moved);
    } else {
      store(place(blocks, to - 1), shard.recent[--recent]);
    }
  }
  shard.sorted = after;
  shard.recent_count = 0;
}

void HashShards::fetch_ahead(std::uint64_t key, int step) const {
  const Shard& shard = shards_[shard_index(key)];
  if (step == 0) {
    const char* const bytes = reinterpret_cast<const char*>(&shard);
    for (std::size_t at = 0; at < sizeof shard; at += 64) fetch(bytes + at);
    fetch(bytes + sizeof shard - 1);
    return;
  }
  if (shard.sorted == 0) return;
  const Packed sorted{shard.blocks, shard.sorted};
  const std::size_t guess = std::min(guess_of(sorted, key & kStoredMask), shard.sorted - 1);
  if (step == 1) {
    fetch(&shard.blocks[guess >> kBlockBits]);
    return;
  }
  // The first search step looks a few entries to either side.
  fetch(place(shard.blocks, guess));
  fetch(place(shard.blocks, guess > 8 ? guess - 8 : 0));
  fetch(place(shard.blocks, std::min(guess + 8, shard.sorted - 1)));
}

std::vector<std::uint64_t> HashShards::agreeing(std::uint64_t key, std::uint64_t mask) const {
  const std::size_t index = shard_index(key);
  const Shard& shard = shards_[index];
  const std::uint64_t high = std::uint64_t{index} << kStoredBits;
  const std::uint64_t stored_key = key & mask & kStoredMask;
  const std::uint64_t stored_mask = mask & kStoredMask;
  const Packed sorted{shard.blocks, shard.sorted};
  std::vector<std::uint64_t> found;
  for (std::size_t i = first_not_below(sorted, stored_key);
       i < sorted.size && (sorted[i] & stored_mask) == stored_key; ++i) {
    found.push_back(high | sorted[i]);
  }
  for (std::size_t i = 0; i < shard.recent_count; ++i) {
    if ((shard.recent[i] & stored_mask) == stored_key) found.push_back(high | shard.recent[i]);
  }
  return found;
}

}  // namespace scorby
