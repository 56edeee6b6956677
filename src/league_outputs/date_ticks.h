// Where a chart of dates puts its ticks: on calendar dates a reader knows,
// not on whatever dates the games fell.
#pragma once

#include <string>
#include <vector>

namespace scorby {

enum class TickSpan { kDays, kWeeks, kMonths, kYears };

// The span between ticks for a chart from `first` to `last` (YYYYMMDD):
// each day under two weeks, each week under two months, each month up to
// three years, else each year.
TickSpan tick_span(int first, int last);

// The tick dates from `first` to `last`, both ends included: every day;
// every Monday; every first of a month; every first of January.
std::vector<int> date_ticks(int first, int last, TickSpan span);

// A tick's label: "Apr 12" for days and weeks, "Apr" for months ("Jan
// 1982" when the chart's dates span years, at each January and at the
// first tick), "1982" for years.
std::string tick_label(int date, TickSpan span, bool first_tick, bool years_apart);

}  // namespace scorby
