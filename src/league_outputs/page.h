// The league as one HTML5 page, for a league to publish or mail: the
// standings with each team's change in points, the points race as an
// inline SVG chart, and each team's reports and moves. The page is
// self-contained (its styles inline, no script, nothing fetched), in
// UTF-8, and reads on a phone and in print.
#pragma once

#include <cstdio>

#include "league_figures/race.h"
#include "league_outputs/move_worth.h"
#include "league_outputs/text_output.h"

namespace scorby {

// `race` holds the ranked teams' points after each date, in the order of
// the ranked teams of `league`. With `worth`, the section of what each
// move was worth follows the race.
void print_league_page(const LeagueFigures& league, const RacePoints& race, std::FILE* out,
                       const MovesWorth* worth = nullptr);

}  // namespace scorby
