#include "league_figures/race.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace scorby {

namespace {

// Whether the ranked teams are all the teams, in their order.
bool every_team(const std::vector<std::size_t>& ranked, std::size_t teams) {
  if (ranked.size() != teams) return false;
  for (std::size_t i = 0; i < teams; ++i) {
    if (ranked[i] != i) return false;
  }
  return true;
}

}  // namespace

void for_each_race_day(const RaceTally& tally, const std::vector<std::size_t>& ranked,
                       const Categories& categories, const RaceDayVisit& visit,
                       const std::vector<Minimum>& minimums) {
  RaceDay day;
  std::vector<TeamTotals> picked;  // of the ranked teams, when not all are
  RankingSpace space;
  const std::size_t visits = tally.visits();
  std::size_t visited = 0;
  const std::vector<Minimum> none;
  // Every team ranked (the most common league): the totals as they are.
  const bool all = every_team(ranked, tally.names().size());
  tally.for_each_date([&](std::optional<int> date, const std::vector<TeamTotals>& totals) {
    day.date = date;
    if (all) {
      day.totals = totals;
    } else {
      picked.resize(ranked.size());
      for (std::size_t i = 0; i < ranked.size(); ++i) picked[i] = totals[ranked[i]];
      day.totals = picked;
    }
    // A minimum is a season's end rule: the last date's alone.
    rank_teams_into(day.totals, categories, space, day.standings,
                    ++visited == visits ? minimums : none);
    visit(day);
  });
}

RacePoints race_points(const RaceTally& tally, const std::vector<std::size_t>& ranked,
                       const Categories& categories, const std::vector<Minimum>& minimums) {
  RacePoints points;
  points.dates.reserve(tally.visits());
  points.half_points.reserve(tally.visits());
  // Before any date every team stands alike, in name order as in a tie.
  points.final_order.resize(ranked.size());
  std::iota(points.final_order.begin(), points.final_order.end(), 0);
  const std::vector<std::string>& names = tally.names();
  std::sort(points.final_order.begin(), points.final_order.end(),
            [&](std::size_t a, std::size_t b) { return names[ranked[a]] < names[ranked[b]]; });
  for_each_race_day(
      tally, ranked, categories,
      [&](const RaceDay& day) {
        std::vector<int> half_points(ranked.size());
        for (std::size_t i = 0; i < day.standings.size(); ++i) {
          const Standing& s = day.standings[i];
          half_points[ranked_team_of(day, s)] = s.total_half_points;
          points.final_order[i] = ranked_team_of(day, s);
        }
        points.dates.push_back(day.date);
        points.half_points.push_back(std::move(half_points));
      },
      minimums);
  return points;
}

}  // namespace scorby
