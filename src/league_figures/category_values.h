// A category's value as a team's figures give it: as the standings print
// it, or unrounded as the CSV writes it, and whether a team without an
// out ranks below every team that pitched.
#pragma once

#include <string>

#include "league_files/categories.h"

namespace scorby {

enum class Rounding {
  kAsPrinted,  // as the totals lines print it
  kUnrounded,  // rates with the nine digits that give back the very value, as the CSV writes them
};

// The team's value as the standings print it, unpadded; or unrounded.
std::string category_text(const Category& category, const TeamTotals& team,
                          Rounding rounding = Rounding::kAsPrinted);

// A rate unrounded: as "%.9g" writes it (nine significant digits give back
// the very single-precision value), a good deal faster. The CSVs and the
// JSON document write their rates so.
std::string unrounded_text(double value);

// Whether the team ranks below every team that pitched.
bool ranks_last(const Category& category, const TeamTotals& team);

}  // namespace scorby
