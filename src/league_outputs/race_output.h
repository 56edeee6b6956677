// The race as scorby-league writes it: a text table of each team's total
// points after each date, or one CSV table of the standings after each
// date.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "league_figures/race.h"
#include "league_figures/race_tally.h"
#include "league_files/categories.h"

namespace scorby {

// "Standings by date", a header of the teams in the final standings'
// order, a rule, then a line a date (YYYY-MM-DD, or blanks when the files
// are undated) with each team's total points under its name; a form feed
// ends it. `names` are the ranked teams', in the league's order.
void print_race_table(const RacePoints& points, const std::vector<std::string>& names,
                      std::FILE* out);

// The CSV header "date,rank,team,total,change," then each category's name
// and NAME_pts; then a row a ranked team a date, in rank order within the
// date: the date YYYY-MM-DD (empty when undated), the total points, their
// change since the date before (empty on the first), each category's
// value unrounded and its points.
// The minimums rank the last date.
void print_race_csv(const RaceTally& tally, const std::vector<std::size_t>& ranked,
                    const Categories& categories, const std::vector<Minimum>& minimums,
                    std::FILE* out);

}  // namespace scorby
