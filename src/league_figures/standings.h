// The standings of a rotisserie league: each team's totals-line figures in
// the league's categories, points by rank in each, teams ranked by their
// points.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "league_files/categories.h"

namespace scorby {

// Points are kept doubled: tied teams share the points of the places they
// span, which can make a half.
struct Standing {
  const TeamTotals* team = nullptr;
  std::vector<int> half_points;  // one for each of the league's categories, in their order
  int total_half_points = 0;
  int rank = 0;  // 1 for the most points; teams with the same total share a rank
};

// Each team's doubled points in every category and in all, as the
// standings give them. The buffers are kept between calls, so that the
// race, which ranks the teams on every date, allocates nothing per date.
struct CategoryPoints {
  std::size_t teams = 0;
  std::size_t categories = 0;
  std::vector<int> half_points;        // team by team, a category after another
  std::vector<int> total_half_points;  // by team
  std::vector<double> keys;            // scratch: one category's key of each team
  std::vector<std::size_t> order;      // each category's teams, best first at the last call
};

// The points of `teams` (any number, in any order) in `categories`, by
// the rules of rank_teams.
void award_points(const std::vector<const TeamTotals*>& teams, const Categories& categories,
                  CategoryPoints& points);

// Whether a team stands above another in the standings: more points, then
// its name first.
inline bool stands_above(int half_points, const std::string& name, int other_half_points,
                         const std::string& other_name) {
  if (half_points != other_half_points) return half_points > other_half_points;
  return name < other_name;
}

// In each category the best of n teams gets n points and the worst 1; a
// team without an out pitched ranks last where its category says so.
// Teams are compared on the values the totals lines print, unrounded. The
// standings come by total points, ties in name order.
std::vector<Standing> rank_teams(const std::vector<TeamTotals>& teams,
                                 const Categories& categories);

// Doubled points as the standings print them: "9.5"; or appended to `text`.
std::string points_text(int half_points);
void append_points_text(std::string& text, int half_points);

// A change of doubled points with its sign: "+1.5", "-2.0", "0.0".
std::string points_change_text(int half_points);

// A team that cannot be ranked, and why.
struct Unranked {
  std::string name;
  std::string reason;
};

// The standings table: a title, a header, a rule, a line for each ranked
// team, then a line for each team left out.
void print_standings(std::FILE* out, const std::vector<Standing>& standings,
                     const Categories& categories, const std::vector<Unranked>& left_out);

}  // namespace scorby
