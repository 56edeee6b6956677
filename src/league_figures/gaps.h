// What it takes to gain a point: for each team and category of the final
// standings, the amount that would pass the next team up and the margin
// over the next team down, each in the units a member thinks in (the hits
// that lift an average, the outs without a run that lower an ERA).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "league_figures/standings.h"
#include "league_files/categories.h"

namespace scorby {

struct CategoryGap {
  const Category* category = nullptr;
  // The least amount of `pass_unit` that ranks the team above the next team
  // up (a team tied with it counts as the next team up), and the doubled
  // points that gains; none when the team is alone first or no amount of
  // that unit alone passes.
  std::optional<std::int64_t> to_pass;
  std::string_view pass_unit;
  int gained_half_points = 0;
  // The most of `margin_unit` the team can take and still not rank below
  // the next team down, and the doubled points it loses with one more;
  // none when the team is alone last or no amount of that unit drops it.
  std::optional<std::int64_t> margin;
  std::string_view margin_unit;
  int risked_half_points = 0;
  // `to_pass` is the at bats or outs that reach a minimum of the league
  // the team is below, which ranks it under every team that meets it in
  // the categories it governs; what reaching it gains is not known until
  // then, and it has no margin there.
  bool to_minimum = false;
};

struct LeagueGaps {
  std::vector<Standing> standings;  // as rank_teams gives them
  std::vector<std::vector<CategoryGap>>
      gaps;  // for each standing, the league's categories in order
};

// The gaps of these teams in these categories, ranked as the final
// standings rank them, with the league's minimums.
LeagueGaps league_gaps(const std::vector<TeamTotals>& teams, const Categories& categories,
                       const std::vector<Minimum>& minimums = {});

// The least amount from 1 to `most` for which `holds` is true, found in a
// number of steps that grows with the amount's logarithm; none when it
// holds for none. `holds` must stay true for every amount above one where
// it is.
std::optional<std::int64_t> least_amount(const std::function<bool(std::int64_t)>& holds,
                                         std::int64_t most);

}  // namespace scorby
