// The race: a league's standings after every date of the box files read,
// each counting the games up to and including that date.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "league_figures/race_tally.h"
#include "league_figures/standings.h"
#include "league_files/categories.h"

namespace scorby {

// The standings after one date.
struct RaceDay {
  std::optional<int> date;             // none: the box files are not all dated
  std::span<const TeamTotals> totals;  // of the ranked teams, in the league's order
  std::vector<Standing> standings;     // by rank, each pointing into `totals`
};

// A standing's team among the ranked teams.
inline std::size_t ranked_team_of(const RaceDay& day, const Standing& standing) {
  return static_cast<std::size_t>(standing.team - day.totals.data());
}

using RaceDayVisit = std::function<void(const RaceDay& day)>;

// Each date in order with the standings of the teams `ranked` (places in
// the league's teams, in its order). The minimums, a season's end rule,
// rank the last date only.
void for_each_race_day(const RaceTally& tally, const std::vector<std::size_t>& ranked,
                       const Categories& categories, const RaceDayVisit& visit,
                       const std::vector<Minimum>& minimums = {});

// Each ranked team's total points after each date, kept doubled as the
// standings keep them.
struct RacePoints {
  std::vector<std::optional<int>> dates;
  std::vector<std::vector<int>> half_points;  // by date, then by ranked team
  std::vector<std::size_t> final_order;       // the ranked teams as the last date ranks them
};

RacePoints race_points(const RaceTally& tally, const std::vector<std::size_t>& ranked,
                       const Categories& categories, const std::vector<Minimum>& minimums = {});

}  // namespace scorby
