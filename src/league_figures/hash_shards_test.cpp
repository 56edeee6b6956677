#include "league_figures/hash_shards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace scorby {
namespace {

// Against a plain list: many entries, so that shards are sorted and
// merged many times, some of them sharing their high bits (a file's games
// with one hash), looked up as entries and as keys of none.
TEST(HashShards, FindsWhatAPlainListFinds) {
  constexpr std::uint64_t kEntries = (std::uint64_t{1} << HashShards::kEntryBits) - 1;
  constexpr std::uint64_t kHigh = kEntries & ~std::uint64_t{0xFFFFF};
  std::mt19937_64 random(7);
  HashShards shards;
  std::vector<std::uint64_t> plain;
  // Fetching ahead reads the set's levels as a lookup does, never past
  // them, on an empty set as on a full one (the sanitizers' build checks).
  const auto fetch_ahead = [&](std::uint64_t key) {
    for (int step = 0; step < HashShards::kFetchSteps; ++step) shards.fetch_ahead(key, step);
  };
  fetch_ahead(kEntries);
  // Two thirds of the entries in three shards, so that their lists take
  // many blocks.
  constexpr int kBelowShard = HashShards::kEntryBits - HashShards::kShardBits;
  const auto fresh = [&](int i) {
    const std::uint64_t spread = random() & kEntries;
    if (i % 3 == 0) return spread;
    const std::uint64_t crowded = random() % 3;
    return (spread & ((std::uint64_t{1} << kBelowShard) - 1)) | (crowded << kBelowShard);
  };
  for (int i = 0; i < 40000; ++i) {
    const std::uint64_t hash =
        i % 10 == 0 && !plain.empty() ? plain[random() % plain.size()] : fresh(i);
    const std::uint64_t entry = (hash & kHigh) | static_cast<std::uint64_t>(i + 1);
    fetch_ahead(entry);
    shards.insert(entry);
    plain.push_back(entry);
  }
  for (int i = 0; i < 2000; ++i) {
    const std::uint64_t key = i % 2 == 0 ? plain[random() % plain.size()] : fresh(i);
    std::vector<std::uint64_t> expected;
    for (const std::uint64_t e : plain) {
      if ((e & kHigh) == (key & kHigh)) expected.push_back(e);
    }
    // The low bits count up as the entries were added: sorted, the order
    // in which they were added.
    fetch_ahead(key);
    std::vector<std::uint64_t> found = shards.agreeing(key, kHigh);
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
    EXPECT_EQ(found, expected);
  }
}

}  // namespace
}  // namespace scorby
