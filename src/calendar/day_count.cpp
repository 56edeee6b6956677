#include "calendar/day_count.h"

#include <cstddef>
#include <cstdio>

namespace scorby {

// Counted in years from March, so that a leap day ends its year.
long day_number(int date) {
  const int month = date / 100 % 100;
  const long year = date / 10000 - (month <= 2 ? 1 : 0);
  const long era = year / 400;  // the year is 999 or later
  const long year_of_era = year - era * 400;
  const long day_of_year = (153L * (month > 2 ? month - 3 : month + 9) + 2) / 5 + date % 100 - 1;
  const long day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return era * 146097 + day_of_era - 719468;
}

// The same count of years from March, taken back.
int date_of_day_number(long days) {
  const long shifted = days + 719468;
  const long era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
  const long day_of_era = shifted - era * 146097;
  const long year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const long day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const long march_month = (5 * day_of_year + 2) / 153;
  const long day = day_of_year - (153 * march_month + 2) / 5 + 1;
  const long month = march_month < 10 ? march_month + 3 : march_month - 9;
  const long year = year_of_era + era * 400 + (month <= 2 ? 1 : 0);
  return static_cast<int>(year * 10000 + month * 100 + day);
}

// 1 January 1970 was a Thursday.
int weekday(int date) {
  const long days = day_number(date) + 3;
  return static_cast<int>(((days % 7) + 7) % 7);
}

// Digits written out, not formatted, when they are eight: the race writes
// a date on every line, and its CSV on every row.
std::string iso_date(int date) {
  if (date >= 0 && date <= 99999999) {
    std::string text = "0000-00-00";
    int rest = date;
    for (const std::size_t at : {9U, 8U, 6U, 5U, 3U, 2U, 1U, 0U}) {
      text[at] = static_cast<char>('0' + rest % 10);
      rest /= 10;
    }
    return text;
  }
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date / 10000, date / 100 % 100, date % 100);
  return text;
}

}  // namespace scorby
