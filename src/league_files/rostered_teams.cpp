/*
 * Loads the batting and pitching rosters of a league's teams and hands them on. read_rosters keeps
 * the order of the teams, team_rosters gives pointers into its result, and unranked_reason words
 * what is missing.
 */
#include "league_files/rostered_teams.h"

namespace scorby {

namespace {

std::optional<Roster> read_roster(const std::string& path, const char* kind, std::FILE* err) {
  Roster roster;
  if (!read_roster_file(path, kind, err, roster)) return std::nullopt;
  return roster;
}

}  // namespace

std::vector<RosteredTeam> read_rosters(const std::vector<Team>& teams, std::FILE* err) {
  std::vector<RosteredTeam> rostered;
  rostered.reserve(teams.size());
  for (const Team& team : teams) {
    rostered.push_back({team, read_roster(team.batting_roster, "batter", err),
                        read_roster(team.pitching_roster, "pitcher", err)});
  }
  // Pushes the reports out before the caller goes on to other output.
  std::fflush(err);
  return rostered;
}

std::vector<std::array<const Roster*, 2>> team_rosters(const std::vector<RosteredTeam>& teams) {
  std::vector<std::array<const Roster*, 2>> rosters;
  rosters.reserve(teams.size());
  for (const RosteredTeam& t : teams) {
    // Batting comes first, then pitching. The pointers lead into `teams`, which must outlive them
    // unchanged.
    rosters.push_back({t.batting ? &*t.batting : nullptr, t.pitching ? &*t.pitching : nullptr});
  }
  return rosters;
}

std::string unranked_reason(const RosteredTeam& t) {
  std::string files;
  if (!t.batting) files = t.team.batting_roster;
  // With both missing the paths are joined by " and ".
  if (!t.pitching) files += (files.empty() ? "" : " and ") + t.team.pitching_roster;
  return "not ranked: " + files + " cannot be opened";
}

}  // namespace scorby
