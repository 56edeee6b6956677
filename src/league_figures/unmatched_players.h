// The roster lines and added players that match no player in the games
// read: their lines print dashes in the reports and count for nobody, so
// scorby-league says so, as scorby-check words it.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "league_files/ledger.h"
#include "league_files/rostered_teams.h"
#include "registry/registry.h"

namespace scorby {

// Says on `err`, for each team in order, each roster line (its batters',
// then its pitchers') whose player the games do not hold, then each add
// of the moves file `moves_path` of such a player, in line order: "NAME"
// on line N in FILE matches no batter in GAMES; and the closest names.
// `games` names the games read: "the games", or those of a window.
void say_unmatched_players(const Registry& registry, const std::vector<RosteredTeam>& teams,
                           const std::vector<TeamLedger>& ledgers, const std::string& moves_path,
                           const std::string& games, std::FILE* err);

}  // namespace scorby
