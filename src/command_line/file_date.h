// Game dates: a box file's date is read from its name, and dates are
// written as the numbers YYYYMMDD, which order as the days do.
#pragma once

#include <optional>
#include <string_view>

namespace scorby {

// A word of exactly eight digits that is a calendar date YYYYMMDD of the
// year 1000 or later, as the number YYYYMMDD.
std::optional<int> date_of_word(std::string_view word);

// The date of a box file: the first run of exactly eight digits in its
// name (the part after the last '/') that is a date.
std::optional<int> file_date(std::string_view path);

// The day before a date.
int day_before(int date);

}  // namespace scorby
