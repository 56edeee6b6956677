// A large set of 64-bit entries, looked up by their high bits: in shards
// chosen by the top bits, each a sorted list and the few entries added
// since it was last sorted. 8 bytes an entry and little room to spare, and
// the set grows a shard at a time, never copied whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace scorby {

class HashShards {
 public:
  void insert(std::uint64_t entry);
  // Every entry whose bits under `mask` are those of `key`: first those
  // sorted, in order, then the latest, as added.
  std::vector<std::uint64_t> agreeing(std::uint64_t key, std::uint64_t mask) const;

 private:
  static constexpr int kShardBits = 8;
  static constexpr std::size_t kRecent = 32;
  struct Shard {
    std::vector<std::uint64_t> sorted;
    std::vector<std::uint64_t> recent;
  };
  const Shard& shard_of(std::uint64_t key) const { return shards_[key >> (64 - kShardBits)]; }

  std::vector<Shard> shards_ = std::vector<Shard>(std::size_t{1} << kShardBits);
};

}  // namespace scorby
