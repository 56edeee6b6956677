#include "league_outputs/date_ticks.h"

#include "calendar/day_count.h"

namespace scorby {

namespace {

constexpr int kTwoWeeks = 14;
constexpr int kTwoMonths = 60;
constexpr int kThreeYears = 3 * 366;
constexpr long kMondayRemainder = 4;  // 1 January 1970 was a Thursday

constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

int days_in_month(int year, int month) {
  constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : days[month - 1];
}

int next_day(int date) {
  int year = date / 10000;
  int month = date / 100 % 100;
  int day = date % 100 + 1;
  if (day > days_in_month(year, month)) {
    day = 1;
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
  return year * 10000 + month * 100 + day;
}

// The first of the month after the date's, or the first of the year after.
int next_first(int date, TickSpan span) {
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
      return day_number(date) % 7 == kMondayRemainder;
    case TickSpan::kMonths:
      return date % 100 == 1;
    case TickSpan::kYears:
      return date % 10000 == 101;
  }
  return false;
}

}  // namespace

TickSpan tick_span(int first, int last) {
  const long days = day_number(last) - day_number(first);
  if (days < kTwoWeeks) return TickSpan::kDays;
  if (days < kTwoMonths) return TickSpan::kWeeks;
  if (days <= kThreeYears) return TickSpan::kMonths;
  return TickSpan::kYears;
}

std::vector<int> date_ticks(int first, int last, TickSpan span) {
  std::vector<int> ticks;
  int date = first;
  while (date <= last && !is_tick(date, span)) {
    date = span == TickSpan::kMonths || span == TickSpan::kYears ? next_first(date, span)
                                                                 : next_day(date);
  }
  for (; date <= last;) {
    ticks.push_back(date);
    switch (span) {
      case TickSpan::kDays:
        date = next_day(date);
        break;
      case TickSpan::kWeeks:
        for (int d = 0; d < 7; ++d) date = next_day(date);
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
  const char* month = kMonths[date / 100 % 100 - 1];
  switch (span) {
    case TickSpan::kDays:
    case TickSpan::kWeeks:
      return std::string(month) + " " + std::to_string(date % 100);
    case TickSpan::kMonths:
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
