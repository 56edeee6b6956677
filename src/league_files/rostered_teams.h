// The teams of a league with their rosters as read.
#pragma once

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "league_files/teams.h"
#include "reports/roster.h"

namespace scorby {

// A team and its rosters as read; a roster that could not be opened is
// absent.
struct RosteredTeam {
  Team team;
  std::optional<Roster> batting;
  std::optional<Roster> pitching;
};

// Every roster of every team, read once; a roster that cannot be opened is
// reported as scorby reports it.
std::vector<RosteredTeam> read_rosters(const std::vector<Team>& teams, std::FILE* err);

// The rosters as the ledger takes them, nullptr for one not read.
std::vector<std::array<const Roster*, 2>> team_rosters(const std::vector<RosteredTeam>& teams);

// A team is ranked when both its rosters were read.
inline bool is_ranked(const RosteredTeam& t) { return t.batting && t.pitching; }

// Why a team with a roster missing is left out of the standings.
std::string unranked_reason(const RosteredTeam& t);

}  // namespace scorby
