/*
 * Reads a date out of a file name by trying its runs of digits from left to right until one is a
 * calendar date.
 */
#include "command_line/file_date.h"

#include "calendar/day_count.h"

namespace scorby {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool leap_year(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int days_in_month(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && leap_year(year) ? 29 : kDays[month - 1];
}

}  // namespace

std::optional<int> date_of_word(std::string_view word) {
  if (word.size() != 8) return std::nullopt;
  int number = 0;
  for (const char c : word) {
    if (!is_digit(c)) return std::nullopt;
    number = number * 10 + (c - '0');
  }
  // 19810516 splits into 1981, 198105 % 100 = 5 and 16.
  const int year = number / 10000;
  const int month = number / 100 % 100;
  const int day = number % 100;
  // The month must be tested before the day, because days_in_month uses it as an index into its
  // table.
  if (year < 1000 || month < 1 || month > 12 || day < 1 || day > days_in_month(year, month)) {
    return std::nullopt;
  }
  return number;
}

std::optional<int> file_date(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  for (std::size_t at = 0; at < name.size();) {
    if (!is_digit(name[at])) {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < name.size() && is_digit(name[end])) ++end;
    if (const std::optional<int> date = date_of_word(name.substr(at, end - at))) return date;
    // Goes on after the whole run, so 198105160 is refused once and never tried again from its
    // second digit.
    at = end;
  }
  return std::nullopt;
}

int day_before(int date) { return days_after(date, -1); }

}  // namespace scorby
