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

// Only the totals are kept, so each date's points are worked in the
// buffers of one CategoryPoints, without a standings table: the same rules
// as for_each_race_day's standings, at a fraction of the cost on the
// thousands of dates of a long run.
RacePoints race_points(const RaceTally& tally, const std::vector<std::size_t>& ranked,
                       const Categories& categories) {
  RacePoints points;
  const std::vector<std::string>& names = tally.names();
  std::vector<const TeamTotals*> teams(ranked.size());
  CategoryPoints day_points;
  tally.for_each_date([&](std::optional<int> date, std::vector<TeamTotals>& totals) {
    for (std::size_t i = 0; i < ranked.size(); ++i) teams[i] = &totals[ranked[i]];
    award_points(teams, categories, day_points);
    points.dates.push_back(date);
    points.half_points.push_back(day_points.total_half_points);
  });
  // The last date's standings; before any date every team stands alike,
  // in name order as in a tie.
  const std::vector<int> none(ranked.size(), 0);
  const std::vector<int>& last = points.half_points.empty() ? none : points.half_points.back();
  points.final_order.resize(ranked.size());
  std::iota(points.final_order.begin(), points.final_order.end(), 0);
  std::stable_sort(points.final_order.begin(), points.final_order.end(),
                   [&](std::size_t a, std::size_t b) {
                     return stands_above(last[a], names[ranked[a]], last[b], names[ranked[b]]);
                   });
  return points;
}

}  // namespace scorby
