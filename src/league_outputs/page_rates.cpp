#include "league_outputs/page_rates.h"

#include <cstdio>

#include "league_figures/category_values.h"

namespace scorby {

std::string page_rate(double value, Shown shown) {
  const int decimals = shown == Shown::kPerNine ? 2 : 3;
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string rate = text;
  // An average reads ".281"; a slugging average of 1 or more keeps its
  // figure before the point.
  if (shown == Shown::kAverage && rate.rfind("0.", 0) == 0) rate.erase(0, 1);
  return rate;
}

std::string page_category_text(const Category& category, const TeamTotals& team) {
  switch (category.shown) {
    case Shown::kAverage:
    case Shown::kPerNine:
    case Shown::kRatio:
      return page_rate(category.value(team), category.shown);
    case Shown::kWhole:
    case Shown::kInnings:
      break;
  }
  return category_text(category, team);
}

}  // namespace scorby
