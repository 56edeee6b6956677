// A large set of entries of 50 bits, looked up by their high bits: in
// shards chosen by the top 10 bits, each a sorted list of the other 40
// bits in 5 bytes an entry, and the few entries added since it was last
// sorted. A list is held in blocks of one size, added as it grows and never
// moved, so that the heap holds no room freed by a list outgrowing it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace scorby {

class HashShards {
 public:
  static constexpr int kEntryBits = 50;
  static constexpr int kShardBits = 10;

  // `entry` is below 2^kEntryBits.
  void insert(std::uint64_t entry);
  // Every entry whose bits under `mask` (which keeps the top kShardBits)
  // are those of `key`: first those
  // sorted, in order, then the latest, as added.
  std::vector<std::uint64_t> agreeing(std::uint64_t key, std::uint64_t mask) const;

  // Brings into the cache what agreeing() and insert() will read for an
  // entry whose top bits are those of `key` (the shard's and a few more),
  // in kFetchSteps steps taken in order, some time apart: each reads what
  // the step before fetched. A lookup in a large set misses the cache at
  // each of its levels, and a scan's reading of its input has pushed them
  // all out between two games.
  static constexpr int kFetchSteps = 3;
  void fetch_ahead(std::uint64_t key, int step) const;

 private:
  static constexpr int kStoredBits = kEntryBits - kShardBits;
  static constexpr std::size_t kRecent = 16;
  struct Shard {
    std::vector<std::unique_ptr<std::uint8_t[]>> blocks;  // of the sorted list
    std::size_t sorted = 0;                               // entries in the blocks
    std::array<std::uint64_t, kRecent> recent{};
    std::size_t recent_count = 0;
  };
  static std::size_t shard_index(std::uint64_t entry) {
    return static_cast<std::size_t>(entry >> kStoredBits);
  }

  std::vector<Shard> shards_ = std::vector<Shard>(std::size_t{1} << kShardBits);
};

}  // namespace scorby
