// The check of a whole league, once: every team's rosters and the moves,
// against the records of the games and against each other.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "check/findings.h"
#include "league_files/moves.h"
#include "league_files/teams.h"
#include "registry/registry.h"

namespace scorby {

struct LeagueToCheck {
  std::string path;                     // of the league file
  std::vector<LeagueFileFault> faults;  // its lines that stop scorby-league
  std::vector<Team> teams;
  std::string moves_path;                // empty: no moves
  std::vector<Move> moves;               // as read
  std::vector<MoveMessage> passed_over;  // the moves file's lines that are no move
};

// The league file's lines that stop scorby-league, then each roster
// file's findings, the teams in order, then the moves file's:
// a name that matches no record, the same player twice on a roster, a
// player on two teams' rosters at once (on the first day, or from a move
// on), a move that scorby-league passes over, and a move dated after
// `last_date`, the latest date of the box files read.
void check_league(const Registry& registry, const LeagueToCheck& league,
                  std::optional<int> last_date, FindingLog& log);

}  // namespace scorby
