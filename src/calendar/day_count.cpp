#include "calendar/day_count.h"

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

std::string iso_date(int date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date / 10000, date / 100 % 100, date % 100);
  return text;
}

}  // namespace scorby
