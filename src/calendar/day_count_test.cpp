/*
 * Checks the day count against fixed dates and its own inverse, and the written date on both of
 * its paths.
 */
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

TEST(DayCount, DayNumbersGoBackToTheirDatesAndWeekdays) {
  for (const int date : {19700101, 19810516, 20000229, 20000301, 19001231, 10000101, 19691231}) {
    EXPECT_EQ(date_of_day_number(day_number(date)), date) << date;
  }
  // Steps of 97 days, from the year 874 into 2024, land on varying months and weekdays on both
  // sides of day 0.
  for (long days = -400000; days < 20000; days += 97) {
    EXPECT_EQ(day_number(date_of_day_number(days)), days) << days;
  }
  EXPECT_EQ(weekday(19700101), 3);  // a Thursday
  EXPECT_EQ(weekday(19810518), 0);  // a Monday
  EXPECT_EQ(weekday(19810524), 6);  // a Sunday
  // -354285 + 3 leaves -5 when divided by 7, and adding 7 gives 2.
  EXPECT_EQ(weekday(10000101), 2);  // a Wednesday, counted back
}

TEST(DayCount, IsoDates) {
  EXPECT_EQ(iso_date(19810516), "1981-05-16");
  EXPECT_EQ(iso_date(10000101), "1000-01-01");
  EXPECT_EQ(iso_date(99991231), "9999-12-31");
  EXPECT_EQ(iso_date(50101), "0005-01-01");
  // Nine digits are past the eight-digit path, so snprintf writes the wider year.
  EXPECT_EQ(iso_date(100000101), "10000-01-01");
}

}  // namespace
}  // namespace scorby
