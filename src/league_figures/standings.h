// The standings of a rotisserie league: each team's totals-line figures in
// the league's categories, points by rank in each, teams ranked by their
// points.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "league_files/categories.h"
#include "league_files/settings.h"

namespace scorby {

// Points are kept doubled: tied teams share the points of the places they
// span, which can make a half.
struct Standing {
  const TeamTotals* team = nullptr;
  std::vector<int> half_points;  // one for each of the league's categories, in their order
  int total_half_points = 0;
  int rank = 0;  // 1 for the most points; teams with the same total share a rank
  // For each category, whether a minimum the team is below governs it;
  // empty when the standings apply no minimum.
  std::vector<bool> marked;
};

// Whether the team is below the minimum: a team at exactly the minimum
// meets it, and one without an out is below any innings minimum.
bool below_minimum(const Minimum& minimum, const TeamTotals& team);

// What a minimum counts of a team, and what it needs: outs or at bats.
std::int64_t measured(const Minimum& minimum, const TeamTotals& team);
std::int64_t needed(const Minimum& minimum);

// The first minimum the team is below that governs the category, if any.
const Minimum* short_of(const std::vector<Minimum>& minimums, const Category& category,
                        const TeamTotals& team);

// Whether the minimum governs the category: innings govern ERA, Ratio and
// K9; at bats govern AVG, OBP and SLG.
bool governs(const Minimum& minimum, const Category& category);

// In each category the best of n teams gets n points and the worst 1; a
// team without an out pitched ranks last where its category says so.
// Teams are compared on the values the totals lines print, unrounded. The
// standings come by total points, ties in name order. With minimums (the
// final standings' rule), in a category a minimum governs the teams below
// it rank under every team that meets it, by more innings (at bats)
// first, equal ones sharing.
std::vector<Standing> rank_teams(const std::vector<TeamTotals>& teams, const Categories& categories,
                                 const std::vector<Minimum>& minimums = {});

// A team's place in a category: a lower tier comes first (the teams that
// rank last by the rule of no outs after the others, those below a
// minimum after all), and within a tier the larger key is the better.
struct Placing {
  int tier = 0;
  double key = 0.0;
  bool operator==(const Placing&) const = default;
  bool better_than(const Placing& other) const {
    if (tier != other.tier) return tier < other.tier;
    return key > other.key;
  }
};

// The space a ranking works in, kept by a caller that ranks again and
// again (the race ranks the teams on every date), so that a ranking
// allocates nothing once the first is done.
struct RankingSpace {
  // Each team's place in the category being ranked: as one number where
  // no minimum applies, else as a Placing.
  std::vector<double> keys;
  std::vector<Placing> places;
  std::vector<int> half_points;  // by team, then by category
  std::vector<int> totals;       // each team's doubled points
  // Each category's teams, best first, and the teams by points, as the
  // last ranking left them: from one date to the next the order changes
  // little, so the next sort starts from it.
  std::vector<std::size_t> order;
  std::vector<std::size_t> by_points;
  std::size_t teams = 0;       // of the last ranking
  std::size_t categories = 0;  // of the last ranking
};

// The same standings as rank_teams gives, made in `standings` with the
// vectors it holds.
void rank_teams_into(std::span<const TeamTotals> teams, const Categories& categories,
                     RankingSpace& space, std::vector<Standing>& standings,
                     const std::vector<Minimum>& minimums = {});

// A line under the standings for each team below a minimum, in standings
// order: "* Owls: below the minimum of 1000 innings by 0.1 (999.2)".
std::vector<std::string> minimum_lines(const std::vector<Standing>& standings,
                                       const std::vector<Minimum>& minimums);

// The mark beside the points a minimum governs.
inline constexpr char kMinimumMark = '*';

// Whether team `a` ranks above team `b` in the category, as the standings
// with these minimums place them.
bool ranks_above(const Category& category, const TeamTotals& a, const TeamTotals& b,
                 const std::vector<Minimum>& minimums = {});

// Doubled points as the standings print them: "9.5".
std::string points_text(int half_points);

// The same text written into `text`, which has room for kPointsTextSize
// characters; gives its length. For a writer of many (the race's table).
inline constexpr std::size_t kPointsTextSize = 16;
std::size_t write_points_text(int half_points, char* text);

// A change of doubled points with its sign: "+1.5", "-2.0", "0.0".
std::string points_change_text(int half_points);

// A team that cannot be ranked, and why.
struct Unranked {
  std::string name;
  std::string reason;
};

// The standings table: the league's name when it has one, a title, a
// header, a rule, a line for each ranked team, then a line for each team
// left out, then `notes` a line each. Where a standing marks points, each
// points column that holds a mark is one character wider, the mark or a
// blank after the points.
void print_standings(std::FILE* out, const std::vector<Standing>& standings,
                     const Categories& categories, const std::vector<Unranked>& left_out,
                     std::string_view league_name, const std::vector<std::string>& notes = {});

}  // namespace scorby
