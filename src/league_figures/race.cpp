#include "league_figures/race.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace scorby {

void for_each_race_day(const RaceTally& tally, const std::vector<std::size_t>& ranked,
                       const Categories& categories, const RaceDayVisit& visit) {
  RaceDay day;
  tally.for_each_date([&](std::optional<int> date, std::vector<TeamTotals>& totals) {
    day.date = date;
    day.totals.resize(ranked.size());
    for (std::size_t i = 0; i < ranked.size(); ++i) std::swap(day.totals[i], totals[ranked[i]]);
    day.standings = rank_teams(day.totals, categories);
    visit(day);
  });
}

RacePoints race_points(const RaceTally& tally, const std::vector<std::size_t>& ranked,
                       const Categories& categories) {
  RacePoints points;
  // Before any date every team stands alike, in name order as in a tie.
  points.final_order.resize(ranked.size());
  std::iota(points.final_order.begin(), points.final_order.end(), 0);
  const std::vector<std::string>& names = tally.names();
  std::sort(points.final_order.begin(), points.final_order.end(),
            [&](std::size_t a, std::size_t b) { return names[ranked[a]] < names[ranked[b]]; });
  for_each_race_day(tally, ranked, categories, [&](const RaceDay& day) {
    std::vector<int> half_points(ranked.size());
    for (std::size_t i = 0; i < day.standings.size(); ++i) {
      const Standing& s = day.standings[i];
      half_points[ranked_team_of(day, s)] = s.total_half_points;
      points.final_order[i] = ranked_team_of(day, s);
    }
    points.dates.push_back(day.date);
    points.half_points.push_back(std::move(half_points));
  });
  return points;
}

}  // namespace scorby
