// The standings of a rotisserie league: each team's totals-line figures in
// eight categories, points by rank in each, teams ranked by their points.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "reports/roster_totals.h"

namespace scorby {

// One team's figures, as its two totals lines compute them.
struct TeamTotals {
  std::string name;
  BattingTotals batting;
  PitchingTotals pitching;
};

// AVG, HR, BI, SB, W, Sv, ERA, Ratio.
inline constexpr std::size_t kCategoryCount = 8;

// Points are kept doubled: tied teams share the points of the places they
// span, which can make a half.
struct Standing {
  const TeamTotals* team = nullptr;
  std::array<int, kCategoryCount> half_points{};
  int total_half_points = 0;
  int rank = 0;  // 1 for the most points; teams with the same total share a rank
};

// In each category the best of n teams gets n points and the worst 1;
// lower is better in ERA and Ratio, where a team without an out pitched
// ranks last. Teams are compared on the values the totals lines print,
// unrounded. The standings come by total points, ties in name order.
std::vector<Standing> rank_teams(const std::vector<TeamTotals>& teams);

// A team that cannot be ranked, and why.
struct Unranked {
  std::string name;
  std::string reason;
};

// The standings table: a title, a header, a rule, a line for each ranked
// team, then a line for each team left out.
void print_standings(std::FILE* out, const std::vector<Standing>& standings,
                     const std::vector<Unranked>& left_out);

}  // namespace scorby
