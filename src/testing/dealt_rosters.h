// The real games' rosters dealt out to the teams of a league, for tests
// that follow a season across teams.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "testing/temp_dir.h"

namespace scorby_test {

// Deals the lines of the batters and pitchers files in `games` to `teams`
// in turn (line i to team i modulo their number) and writes each team's
// batters.TEAM and pitchers.TEAM into `league`. Returns the names dealt,
// by file name ("batters.Aces"), line ends dropped.
std::map<std::string, std::vector<std::string>> deal_rosters(const TempDir& league,
                                                             const std::string& games,
                                                             const std::vector<std::string>& teams);

}  // namespace scorby_test
