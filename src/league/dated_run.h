// scorby-league when the games count by their dates (-s, -e, -m): only the
// box files dated inside the window are read, and a player's figures count
// for a team only for the games dated while he was on it.
#pragma once

#include <cstdio>
#include <vector>

#include "command_line/box_file_words.h"
#include "league/options.h"
#include "league_figures/dating_observer.h"
#include "league_figures/team_figures.h"
#include "league_files/teams.h"

namespace scorby {

// Reads a box file only when its name holds a date inside the window; one
// whose name holds none is reported on `err`.
FileFilter dated_files(const LeagueOptions& options, std::FILE* err);

// Whether the games count by their dates: with -s, -e or -m, and under an
// innings cap, which falls on a date.
bool counts_by_date(const LeagueOptions& options, const LeagueFile& league);

// The window's ends: as the options set them, else the dates of the
// earliest and the latest box file read.
Window window_of(const LeagueOptions& options, const DatingObserver& observer);

// The standings and sections, or the CSV, of these teams: the moves file
// and the rosters read before the box files. Returns an exit status.
int run_dated_league(const LeagueOptions& options, const LeagueFile& league, int argc,
                     const char* const* argv, int first, std::FILE* out, std::FILE* err);

}  // namespace scorby
