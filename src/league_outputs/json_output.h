// The league as one JSON document, for a program to read: the standings,
// the race by date, what it takes to gain a point, what each move was
// worth, and each team's players with their figures and stints and the
// team's moves. The README holds its schema.
#pragma once

#include <cstdio>

#include "league_figures/race_tally.h"
#include "league_outputs/move_worth.h"
#include "league_outputs/text_output.h"

namespace scorby {

// `race`, when given, holds the race of the teams of `league`; `worth`
// the worth of its window's moves.
void print_league_json(const LeagueFigures& league, const RaceTally* race, const MovesWorth& worth,
                       std::FILE* out);

}  // namespace scorby
