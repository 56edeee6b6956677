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

std::vector<std::uint64_t> HashShards::agreeing(std::uint64_t key, std::uint64_t mask) const {
  const Shard& shard = shard_of(key);
  std::vector<std::uint64_t> found;
  for (auto it = std::lower_bound(shard.sorted.begin(), shard.sorted.end(), key & mask);
       it != shard.sorted.end() && (*it & mask) == (key & mask); ++it) {
    found.push_back(*it);
  }
  for (const std::uint64_t e : shard.recent) {
    if ((e & mask) == (key & mask)) found.push_back(e);
  }
  return found;
}

}  // namespace scorby
