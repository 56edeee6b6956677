#include "league_figures/hash_shards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace scorby {
namespace {

// Against a plain list: many entries, so that every shard is sorted and
// merged many times, some of them sharing their high bits (a file's games
// with one hash), looked up as entries and as keys of none.
TEST(HashShards, FindsWhatAPlainListFinds) {
  constexpr std::uint64_t kHigh = ~std::uint64_t{0xFFFFFF};
  std::mt19937_64 random(7);
  HashShards shards;
  std::vector<std::uint64_t> plain;
  for (int i = 0; i < 40000; ++i) {
    const std::uint64_t hash =
        i % 10 == 0 && !plain.empty() ? plain[random() % plain.size()] : random();
    const std::uint64_t entry = (hash & kHigh) | static_cast<std::uint64_t>(i + 1);
    shards.insert(entry);
    plain.push_back(entry);
  }
  for (int i = 0; i < 2000; ++i) {
    const std::uint64_t key = i % 2 == 0 ? plain[random() % plain.size()] : random();
    std::vector<std::uint64_t> expected;
    for (const std::uint64_t e : plain) {
      if ((e & kHigh) == (key & kHigh)) expected.push_back(e);
    }
    // The low bits count up as the entries were added: sorted, the order
    // in which they were added.
    std::vector<std::uint64_t> found = shards.agreeing(key, kHigh);
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
    EXPECT_EQ(found, expected);
  }
}

}  // namespace
}  // namespace scorby
