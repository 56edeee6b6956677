/*
 * Turns a team's category values into text and tells who ranks last. category_text picks the form
 * from the category's `shown`; rounding matters only for values that are neither innings nor whole
 * numbers.
 */
#include "league_figures/category_values.h"

#include <charconv>
#include <cstdio>

#include "reports/rates.h"

namespace scorby {

// The race writes one for every team, date and category.
std::string unrounded_text(double value) {
  char text[32];
  // Nine significant digits fit well within 32 characters. to_chars writes no terminating NUL, so
  // the length comes from end.ptr.
  const std::to_chars_result end =
      std::to_chars(text, text + sizeof text, value, std::chars_format::general, 9);
  return std::string(text, end.ptr);
}

std::string category_text(const Category& category, const TeamTotals& team, Rounding rounding) {
  if (category.shown == Shown::kInnings) return innings_text(team.pitching.sums);
  if (category.shown == Shown::kWhole) {
    return std::to_string(static_cast<long long>(category.value(team)));
  }
  if (rounding == Rounding::kUnrounded) return unrounded_text(category.value(team));
  const char* format = "%4.3f";
  if (category.shown == Shown::kPerNine) format = "%5.2f";
  if (category.shown == Shown::kRatio) format = "%6.3f";
  char text[64];
  std::snprintf(text, sizeof text, format, category.value(team));
  return text;
}

bool ranks_last(const Category& category, const TeamTotals& team) {
  // Having no outs counts only in categories marked kRanksLast.
  return category.without_outs == WithoutOuts::kRanksLast && outs_of(team.pitching.sums) <= 0;
}

}  // namespace scorby
