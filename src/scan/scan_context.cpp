/*
 * Makes the registry's record for a player read on a line, in the league of the game being read.
 * When the registry returns none, the run's error stream gets a message with line and file, and
 * the caller gets the nullptr, which it must test for.
 */
#include "scan/scan_context.h"

#include "registry/registry.h"

namespace scorby {

namespace {

void report_no_memory(const RunSettings& run, const FileCursor& at, const char* doing) {
  std::fprintf(run.err, "%s on line %lld in %s.\n", doing, at.line_number, at.path.c_str());
}

}  // namespace

Batter* add_batter_for_line(const RunSettings& run, const FileCursor& at, const GameHeader& game,
                            std::string_view first, std::string_view last, std::string_view team) {
  Batter* batter = add_batter(*run.registry, first, last, team, game.league);
  if (batter == nullptr) report_no_memory(run, at, "No more memory! Doing batters");
  return batter;
}

Pitcher* add_pitcher_for_line(const RunSettings& run, const FileCursor& at, const GameHeader& game,
                              std::string_view first, std::string_view last,
                              std::string_view team) {
  Pitcher* pitcher = add_pitcher(*run.registry, first, last, team, game.league);
  // More has a capital here, unlike in the batters' message; the test compares both texts exactly.
  if (pitcher == nullptr) report_no_memory(run, at, "No More memory! Doing pitchers");
  return pitcher;
}

}  // namespace scorby
