// Rates as baseball prints them, for the page: .281 (an average below 1
// without its leading zero), 3.46 (per nine innings), 1.392 (a ratio).
// The text outputs keep scorby's own layout.
#pragma once

#include <string>

#include "league_files/categories.h"

namespace scorby {

// `value` printed as a category shown as `shown` prints it on the page;
// kWhole and kInnings are no rates and print as the standings print them.
std::string page_rate(double value, Shown shown);

// The team's value in the category, as the page's standings show it.
std::string page_category_text(const Category& category, const TeamTotals& team);

}  // namespace scorby
