#include "league_figures/hash_shards.h"

#include <algorithm>

namespace scorby {

void HashShards::insert(std::uint64_t entry) {
  Shard& shard = shards_[entry >> (64 - kShardBits)];
  shard.recent.push_back(entry);
  if (shard.recent.size() < kRecent) return;
  std::sort(shard.recent.begin(), shard.recent.end());
  std::vector<std::uint64_t>& sorted = shard.sorted;
  const std::size_t before = sorted.size();
  const std::size_t after = before + shard.recent.size();
  // Grown by an eighth at a time: little room unused.
  if (sorted.capacity() < after) sorted.reserve(after + after / 8);
  sorted.resize(after);
  // Merged in place from the back, the largest first.
  std::size_t from = before;
  std::size_t recent = shard.recent.size();
  for (std::size_t to = after; recent > 0; --to) {
    if (from > 0 && sorted[from - 1] > shard.recent[recent - 1]) {
      sorted[to - 1] = sorted[--from];
    } else {
      sorted[to - 1] = shard.recent[--recent];
    }
  }
  shard.recent.clear();
}

namespace {

// std::lower_bound for entries spread evenly (hashes): the first guess is
// where the key's bits put it, a step or two of a cache line from the
// answer, and the search widens from there. A plain binary search of a
// large shard misses the cache at nearly every step.
std::vector<std::uint64_t>::const_iterator first_not_below(const std::vector<std::uint64_t>& sorted,
                                                           std::uint64_t key, int shard_bits) {
  const std::size_t n = sorted.size();
  if (n == 0) return sorted.end();
  // The key's place below its shard's bits, as a fraction of 2^32, times n.
  const std::uint64_t within = (key << shard_bits) >> 32;
  std::size_t guess = static_cast<std::size_t>((within * n) >> 32);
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
  return std::lower_bound(sorted.begin() + static_cast<std::ptrdiff_t>(low),
                          sorted.begin() + static_cast<std::ptrdiff_t>(std::min(high, n)), key);
}

}  // namespace

std::vector<std::uint64_t> HashShards::agreeing(std::uint64_t key, std::uint64_t mask) const {
  const Shard& shard = shard_of(key);
  std::vector<std::uint64_t> found;
  for (auto it = first_not_below(shard.sorted, key & mask, kShardBits);
       it != shard.sorted.end() && (*it & mask) == (key & mask); ++it) {
    found.push_back(*it);
  }
  for (const std::uint64_t e : shard.recent) {
    if ((e & mask) == (key & mask)) found.push_back(e);
  }
  return found;
}

}  // namespace scorby
