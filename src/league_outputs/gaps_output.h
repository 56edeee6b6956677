// What it takes to gain a point, as scorby-league writes it: a table a
// team in the text output, one CSV table, or a table in each team's
// section of the page.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "league_figures/gaps.h"

namespace scorby {

// An amount and its unit ("8 hits"), "-" when there is none; a team below
// a minimum says "12 at bats to the minimum".
std::string pass_text(const CategoryGap& gap);
std::string margin_text(const CategoryGap& gap);

// "What it takes to gain a point", then for each ranked team, in the
// standings' order, a line "TEAM: rank N, T points" and a table of its
// categories: the value and points as the standings print them, the
// amount to pass the next team up and the points it gains, the margin over
// the next team down and the points at risk; a form feed ends it.
void print_gaps(const LeagueGaps& gaps, const Categories& categories, std::FILE* out);

// The header "team,category,value,points,to_pass,points_gained,margin,points_at_risk",
// then a row a team and category in the standings' order: the value
// unrounded, the amounts as numbers, empty cells where there is none.
void print_gaps_csv(const LeagueGaps& gaps, const Categories& categories, std::FILE* out);

// The page's table of one team's gaps, under the heading "What it takes".
void print_gaps_table(const Standing& standing, const std::vector<CategoryGap>& gaps,
                      const Categories& categories, std::FILE* out);

}  // namespace scorby
