// The program's run: options, box files, then the reports.
#pragma once

#include <cstdio>
#include <string>

#include "command_line/program_run.h"

namespace scorby {

// Run settings, set by the options in command-line order.
struct Options {
  std::string batting_roster = "batters";
  std::string pitching_roster = "pitchers";
  bool full_listing = false;
};

void write_usage(std::FILE* err);

// The whole run. Reports go to `out`, progress and diagnostics to `err`.
int run(int argc, const char* const* argv, std::FILE* out, std::FILE* err);

}  // namespace scorby
