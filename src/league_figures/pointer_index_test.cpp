/*
 * Stores every other element's address, enough of them for the index to grow repeatedly, then
 * checks both halves.
 */
#include "league_figures/pointer_index.h"

#include <gtest/gtest.h>

#include <deque>

namespace scorby {
namespace {

TEST(PointerIndex, FindsWhatWasStoredThroughEveryGrowth) {
  std::deque<int> records(5000);
  PointerIndex index;
  // Before any insert there are no slots: the empty filter has to answer alone.
  EXPECT_EQ(index.find(&records[0]), nullptr);
  for (std::size_t i = 0; i < records.size(); i += 2) {
    index.insert(&records[i], static_cast<std::uint32_t>(i));
  }
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::uint32_t* found = index.find(&records[i]);
    if (i % 2 == 0) {
      ASSERT_NE(found, nullptr) << i;
      EXPECT_EQ(*found, i);
    } else {
      EXPECT_EQ(found, nullptr) << i;
    }
  }
}

}  // namespace
}  // namespace scorby
