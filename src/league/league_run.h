// scorby-league's run: the box files read once, then every team's reports
// and the standings, or the figures as CSV.
#pragma once

#include <cstdio>
#include <string>

namespace scorby {

// Run settings, set by the options in command-line order.
struct LeagueOptions {
  std::string league_file;    // empty: the teams of the current folder
  bool csv = false;           // -c
  bool every_record = false;  // -a
};

void write_league_usage(std::FILE* err);

// The whole run. Output goes to `out`, progress and diagnostics to `err`.
int run_league(int argc, const char* const* argv, std::FILE* out, std::FILE* err);

}  // namespace scorby
