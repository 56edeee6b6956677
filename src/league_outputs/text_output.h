// What scorby-league writes: the standings and each team's section, or the
// CSV, from the teams' figures.
#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league_figures/free_agents.h"
#include "league_figures/gaps.h"
#include "league_figures/standings.h"
#include "league_figures/team_figures.h"
#include "league_files/categories.h"
#include "league_files/ledger.h"
#include "league_files/rostered_teams.h"
#include "league_files/settings.h"

namespace scorby {

// The season's end rules the standings apply: the minimums, and the date
// each team reached the innings cap.
struct LeagueRules {
  std::vector<Minimum> minimums;
  std::optional<long long> innings_cap;
  std::vector<std::optional<int>> cap_dates;  // by team; empty without a cap
};

// Everything the output shows, the vectors in the league's team order.
struct LeagueFigures {
  const std::vector<RosteredTeam>& teams;
  const std::vector<TeamLedger>& ledgers;
  const std::vector<TeamFigures>& figures;
  const Categories& categories;  // the standings'
  Window window;
  bool dated = false;       // the CSV's rows cover dates
  bool with_moves = false;  // each section lists its team's moves
  LeagueRules rules;
  const FreeAgents* free_agents = nullptr;  // -f: their section after the teams'
  bool with_gaps = false;  // what it takes to gain a point: a page of its own, or the CSV
  std::string_view name;   // the league's; empty: none
};

// "Free agents", and the window's last date when it has one.
std::string free_agents_heading(const Window& window);

// Marks a player no longer on the team at the window's end, and one on
// reserve at its end.
inline constexpr const char* kGoneMark = "*";
inline constexpr const char* kReserveMark = "+";
inline constexpr PlayerMarks kPlayerMarks{kGoneMark, kReserveMark};

// What explains the marks: "* no longer on the team on YYYY-MM-DD" and
// "+ on reserve on YYYY-MM-DD", those of the marks these players have.
std::vector<std::string> mark_notes(bool any_gone, bool any_reserved, const Window& window);

template <class Record>
std::vector<std::string> mark_notes(const RosterFigures<Record>& players, const Window& window) {
  return mark_notes(any_gone(players), any_reserved(players), window);
}

// The team's moves that take effect inside the window, in the order they
// do.
std::vector<const Move*> moves_within(const TeamLedger& ledger, const Window& window);

// A move as the section of team `team` lists it: the date it takes
// effect, what it does, and the date it was written for when that differs
// ("1981-05-25 add batter Smith (dated 1981-05-21)").
std::string listed_move(const LeagueFigures& league, std::size_t team, const Move& move);

// The league's team names in its order, as a move's text names the team
// it trades with.
std::vector<std::string> team_names(const LeagueFigures& league);

// A move's text after the date it took effect, and "(dated ...)" when it
// was written for another date.
std::string dated_move_text(const Move& move, const std::string& text);

// The teams the standings rank, in the league's order, and those left out.
struct RankedTeams {
  std::vector<std::size_t> teams;  // places in the league's teams
  std::vector<TeamTotals> totals;  // of those teams, in the same order
  std::vector<Unranked> left_out;
};

RankedTeams ranked_teams(const LeagueFigures& league);

// The final standings of the ranked teams, the minimums applied.
std::vector<Standing> final_standings(const LeagueFigures& league, const RankedTeams& ranked);

// What it takes each of these teams to gain a point, ranked as the final
// standings are.
LeagueGaps final_gaps(const LeagueFigures& league, const RankedTeams& ranked);

// A line for each team that reached the innings cap, in the league's
// order: "Aces reached the cap of 1400 innings on 1981-08-30".
std::vector<std::string> cap_lines(const LeagueFigures& league);

// The lines under the standings: each team below a minimum, in standings
// order, then each team that reached the innings cap, in the league's
// order: "Owls reached the cap of 1000 innings on 1981-05-16".
std::vector<std::string> rule_notes(const LeagueFigures& league,
                                    const std::vector<Standing>& standings);

// The names of these of the league's teams, in their order.
std::vector<std::string> names_of(const LeagueFigures& league,
                                  const std::vector<std::size_t>& teams);

// The standings, then each team's heading, reports and moves, each ended
// with a form feed as scorby ends its output. A player gone by the
// window's end is marked, and the mark explained under the report. With
// the free agents, their heading and reports last, ended the same way.
void print_league(const LeagueFigures& league, std::FILE* out);

// One row a stint, the teams in order, each team's batters first; then
// a row for each free agent, his team empty, batters first.
void print_league_csv(const LeagueFigures& league, std::FILE* out);

enum class LeagueOutput { kReports, kCsv };

inline void print_league_output(const LeagueFigures& league, LeagueOutput output, std::FILE* out) {
  if (output == LeagueOutput::kCsv) {
    print_league_csv(league, out);
  } else {
    print_league(league, out);
  }
}

}  // namespace scorby
