/*
 * Chooses where the marks of a date axis fall and what they say. Dates are whole numbers in the
 * form YYYYMMDD, taken apart by division and remainder; differences in days go through the
 * calendar functions. The span from tick_span is meant to be passed on to date_ticks and
 * tick_label, so that spacing and labels match.
 */
#include "league_outputs/date_ticks.h"

#include "calendar/day_count.h"

namespace scorby {

namespace {

constexpr int kTwoWeeks = 14;
constexpr int kTwoMonths = 60;
constexpr int kThreeYears = 3 * 366;

constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The first of the month after the date's, or the first of the year after.
int next_first(int date, TickSpan span) {
  // 19911215 gives 19920101 by months, through the December case, and 19910615 gives 19920101 by
  // years.
  const int year = date / 10000;
  if (span == TickSpan::kYears) return (year + 1) * 10000 + 101;
  const int month = date / 100 % 100;
  return month == 12 ? (year + 1) * 10000 + 101 : year * 10000 + (month + 1) * 100 + 1;
}

bool is_tick(int date, TickSpan span) {
  switch (span) {
    case TickSpan::kDays:
      return true;
    case TickSpan::kWeeks:
      return weekday(date) == 0;
    case TickSpan::kMonths:
      return date % 100 == 1;
    case TickSpan::kYears:
      return date % 10000 == 101;
  }
  return false;
}

}  // namespace

TickSpan tick_span(int first, int last) {
  // A difference, not a count of days: 13 still gives days, 14 weeks, 60 months, 1098 (three times
  // 366) months, and 1099 years.
  const long days = day_number(last) - day_number(first);
  if (days < kTwoWeeks) return TickSpan::kDays;
  if (days < kTwoMonths) return TickSpan::kWeeks;
  if (days <= kThreeYears) return TickSpan::kMonths;
  return TickSpan::kYears;
}

std::vector<int> date_ticks(int first, int last, TickSpan span) {
  std::vector<int> ticks;
  int date = first;
  // Looks for the first tick on or after `first`. There may be none: 19910502 to 19910530 by
  // months jumps to 19910601, past the end, and the result is empty.
  while (date <= last && !is_tick(date, span)) {
    date = span == TickSpan::kMonths || span == TickSpan::kYears ? next_first(date, span)
                                                                 : days_after(date, 1);
  }
  for (; date <= last;) {
    ticks.push_back(date);
    switch (span) {
      case TickSpan::kDays:
        date = days_after(date, 1);
        break;
      case TickSpan::kWeeks:
        date = days_after(date, 7);
        break;
      case TickSpan::kMonths:
      case TickSpan::kYears:
        date = next_first(date, span);
        break;
    }
  }
  return ticks;
}

std::string tick_label(int date, TickSpan span, bool first_tick, bool years_apart) {
  const int year = date / 10000;
  // Months run from 1 and the array from 0; the date must hold a month from 1 to 12.
  const char* month = kMonths[date / 100 % 100 - 1];
  switch (span) {
    case TickSpan::kDays:
    case TickSpan::kWeeks:
      return std::string(month) + " " + std::to_string(date % 100);
    case TickSpan::kMonths:
      // With years_apart, ticks from 19901101 to 19910101 read "Nov 1990", "Dec", "Jan 1991": the
      // year shows only at the start and where it changes.
      if (years_apart && (first_tick || date / 100 % 100 == 1)) {
        return std::string(month) + " " + std::to_string(year);
      }
      return month;
    case TickSpan::kYears:
      break;
  }
  return std::to_string(year);
}

}  // namespace scorby
