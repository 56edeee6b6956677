/*
 * Checks the parts of a dated axis one by one: the span picked for a window, the dates that get
 * ticks, and the text of a label. The tests of ticks and labels name their span outright, so a
 * wrong choice by tick_span can't cause or hide a failure in them. Dates are YYYYMMDD integers
 * throughout.
 */
#include "league_outputs/date_ticks.h"

#include <gtest/gtest.h>

namespace scorby {
namespace {

TEST(DateTicks, TheSpanFollowsTheWindow) {
  EXPECT_EQ(tick_span(19990405, 19990407), TickSpan::kDays);
  // Each limit is tested from both sides: dates 13 days apart (April 5 to 18) still get days and
  // 14 get weeks; 59 days apart (April 10 to June 8) still get weeks and 60 get months.
  EXPECT_EQ(tick_span(19990405, 19990418), TickSpan::kDays);
  EXPECT_EQ(tick_span(19990405, 19990419), TickSpan::kWeeks);
  EXPECT_EQ(tick_span(19810410, 19810608), TickSpan::kWeeks);
  EXPECT_EQ(tick_span(19810410, 19810609), TickSpan::kMonths);
  EXPECT_EQ(tick_span(19810410, 19840410), TickSpan::kMonths);
  EXPECT_EQ(tick_span(19810410, 19850410), TickSpan::kYears);
}

// Calendar dates inside the window, whatever dates the games fell on:
// across a month's and a year's end, in a leap year's February.
TEST(DateTicks, OnDatesAReaderKnows) {
  const struct {
    int first, last;
    TickSpan span;
    std::vector<int> ticks;
  } cases[] = {
      {19991230, 20000102, TickSpan::kDays, {19991230, 19991231, 20000101, 20000102}},
      {20000226, 20000301, TickSpan::kDays, {20000226, 20000227, 20000228, 20000229, 20000301}},
      // 1981-04-13 and 1981-04-20 were Mondays.
      {19810410, 19810427, TickSpan::kWeeks, {19810413, 19810420, 19810427}},
      {19810411, 19810419, TickSpan::kWeeks, {19810413}},
      // Before 1970 too: 1961-04-10 and 1961-04-17 were Mondays.
      {19610408, 19610420, TickSpan::kWeeks, {19610410, 19610417}},
      {19810410,
       19811001,
       TickSpan::kMonths,
       {19810501, 19810601, 19810701, 19810801, 19810901, 19811001}},
      {19811115, 19820215, TickSpan::kMonths, {19811201, 19820101, 19820201}},
      {19800101, 19821231, TickSpan::kYears, {19800101, 19810101, 19820101}},
      {19990405, 19990407, TickSpan::kMonths, {}},
  };
  for (const auto& c : cases) {
    // The last case has no first of a month between April 5 and 7, so its list is empty: the
    // window's ends get no tick of their own.
    EXPECT_EQ(date_ticks(c.first, c.last, c.span), c.ticks) << c.first << " to " << c.last;
  }
}

TEST(DateTicks, Labels) {
  EXPECT_EQ(tick_label(19810413, TickSpan::kWeeks, true, false), "Apr 13");
  EXPECT_EQ(tick_label(19990405, TickSpan::kDays, false, false), "Apr 5");
  EXPECT_EQ(tick_label(19810501, TickSpan::kMonths, true, false), "May");
  // The year goes on the first tick whatever its month, and on a later January; the February below
  // is neither and goes without.
  EXPECT_EQ(tick_label(19811201, TickSpan::kMonths, true, true), "Dec 1981");
  EXPECT_EQ(tick_label(19820101, TickSpan::kMonths, false, true), "Jan 1982");
  EXPECT_EQ(tick_label(19820201, TickSpan::kMonths, false, true), "Feb");
  EXPECT_EQ(tick_label(19820101, TickSpan::kYears, false, true), "1982");
}

}  // namespace
}  // namespace scorby
