// Calendar arithmetic on dates written as the numbers YYYYMMDD.
#pragma once

#include <string>

namespace scorby {

// The days from 1 January 1970 to the date: two dates' numbers differ by
// the days between them.
long day_number(int date);

// The date of a day number: day_number's inverse.
int date_of_day_number(long days);

// The date so many days after the date (before it, for fewer than none).
inline int days_after(int date, long days) { return date_of_day_number(day_number(date) + days); }

// The day of the week: 0 for Monday to 6 for Sunday.
int weekday(int date);

// YYYY-MM-DD.
std::string iso_date(int date);

}  // namespace scorby
