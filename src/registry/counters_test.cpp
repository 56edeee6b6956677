/*
 * Sums past either int32 bound must stick there, while one within range stays exact.
 */
#include "registry/counters.h"

#include <gtest/gtest.h>

namespace scorby {
namespace {

TEST(Counters, SumsStickAtTheBounds) {
  EXPECT_EQ(saturating_add(INT32_MAX, 1), INT32_MAX);
  EXPECT_EQ(saturating_add(INT32_MIN, -5), INT32_MIN);
  EXPECT_EQ(saturating_add(2, -5), -3);
  // One below the bound, so adding 7 would overshoot by 6.
  std::int32_t counter = INT32_MAX - 1;
  add_to(counter, 7);
  EXPECT_EQ(counter, INT32_MAX);
}

}  // namespace
}  // namespace scorby
