// The free agents: the players of the games read who are on no team at
// the window's end, with their figures for the games read (in a window,
// only its games are read). A player gone from one team and on another is
// on a team; so is a player on reserve, who stays on his team's roster.
#pragma once

#include <vector>

#include "league_figures/team_figures.h"
#include "league_files/ledger.h"
#include "registry/registry.h"
#include "reports/report_line.h"

namespace scorby {

struct FreeAgents {
  std::vector<const Batter*> batters;    // most at bats first
  std::vector<const Pitcher*> pitchers;  // most outs first
};

// Ties stand in name order, last name first. In a league whose every
// roster line, of every roster and every move, carries the tag AL (or
// every one NL), only that league's players.
FreeAgents free_agents(const Registry& registry, const std::vector<TeamLedger>& ledgers,
                       const std::vector<TeamFigures>& figures);

// The free agents as the lines of a report, `entries` holding the roster
// lines they stand on (one a player, named as his record).
template <class Record>
ReportLines<Record> free_agent_lines(const std::vector<const Record*>& players,
                                     std::vector<RosterEntry>& entries);

}  // namespace scorby
