#include "calendar/day_count.h"

#include <gtest/gtest.h>

namespace scorby {
namespace {

TEST(DayCount, DayNumbersCountTheDaysBetween) {
  EXPECT_EQ(day_number(19700101), 0);
  EXPECT_EQ(day_number(19810516), 4153);
  EXPECT_EQ(day_number(20000301), 11017);
  EXPECT_EQ(day_number(10000101), -354285);
}

TEST(DayCount, IsoDates) {
  EXPECT_EQ(iso_date(19810516), "1981-05-16");
  EXPECT_EQ(iso_date(10000101), "1000-01-01");
}

}  // namespace
}  // namespace scorby
