// scorby-league's run: the box files read once, then every team's reports
// and the standings, or the figures as CSV.
#pragma once

#include <cstdio>

#include "league/options.h"

namespace scorby {

void write_league_usage(std::FILE* err);

// The whole run. Output goes to `out`, progress and diagnostics to `err`.
int run_league(int argc, const char* const* argv, std::FILE* out, std::FILE* err);

}  // namespace scorby
