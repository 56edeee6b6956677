#include "league_figures/gaps.h"

#include <algorithm>
#include <limits>

#include "league_figures/record_counts.h"
#include "registry/counter_table.h"
#include "reports/rates.h"

namespace scorby {

namespace {

constexpr std::int64_t kMost = std::numeric_limits<std::int32_t>::max();

// The sum moved by `amount`, held within the counters' bounds.
void add(std::int32_t& sum, std::int64_t amount) {
  sum = static_cast<std::int32_t>(std::clamp<std::int64_t>(
      std::int64_t{sum} + amount, std::numeric_limits<std::int32_t>::min(), kMost));
}

void add_outs(Pitcher& p, std::int64_t amount) {
  set_count(p, kOutsSlot, std::clamp<std::int64_t>(outs_of(p) + amount, 0, 3 * kMost));
}

// One way a team's figures change: `amount` of `unit`, in the direction
// that is better (to pass) or worse (the margin).
struct Way {
  std::string_view unit;
  void (*change)(TeamTotals&, std::int64_t amount);
};

struct Ways {
  std::string_view category;
  Way pass;
  Way lose;
};

// A counting category's own unit, up or down.
template <auto Totals, auto Field, int Sign>
void count(TeamTotals& t, std::int64_t amount) {
  add((t.*Totals).sums.*Field, Sign * amount);
}

template <auto Totals, auto Field>
constexpr Ways counting(std::string_view name) {
  return {name, {name, &count<Totals, Field, 1>}, {name, &count<Totals, Field, -1>}};
}

constexpr auto kBatting = &TeamTotals::batting;
constexpr auto kPitching = &TeamTotals::pitching;

const Ways kWays[] = {
    {"AVG",
     {"hits",
      [](TeamTotals& t, std::int64_t x) {
        add(t.batting.sums.h, x);
        add(t.batting.sums.ab, x);
      }},
     {"at bats", [](TeamTotals& t, std::int64_t x) { add(t.batting.sums.ab, x); }}},
    {"OBP",
     {"times on base", [](TeamTotals& t, std::int64_t x) { add(t.batting.sums.bb, x); }},
     {"at bats", [](TeamTotals& t, std::int64_t x) { add(t.batting.sums.ab, x); }}},
    // Total bases without more at bats, counted as doubles.
    {"SLG",
     {"total bases", [](TeamTotals& t, std::int64_t x) { add(t.batting.sums.doubles, x); }},
     {"at bats", [](TeamTotals& t, std::int64_t x) { add(t.batting.sums.ab, x); }}},
    counting<kBatting, &Batter::r>("R"),
    counting<kBatting, &Batter::h>("H"),
    counting<kBatting, &Batter::hr>("HR"),
    counting<kBatting, &Batter::bi>("BI"),
    counting<kBatting, &Batter::sb>("SB"),
    {"NSB",
     {"stolen bases", [](TeamTotals& t, std::int64_t x) { add(t.batting.sums.sb, x); }},
     {"caught stealing", [](TeamTotals& t, std::int64_t x) { add(t.batting.sums.cs, x); }}},
    counting<kPitching, &Pitcher::w>("W"),
    counting<kPitching, &Pitcher::sv>("Sv"),
    counting<kPitching, &Pitcher::so>("K"),
    {"ERA",
     {"outs", [](TeamTotals& t, std::int64_t x) { add_outs(t.pitching.sums, x); }},
     {"earned runs", [](TeamTotals& t, std::int64_t x) { add(t.pitching.sums.er, x); }}},
    {"Ratio",
     {"outs", [](TeamTotals& t, std::int64_t x) { add_outs(t.pitching.sums, x); }},
     {"hits or walks", [](TeamTotals& t, std::int64_t x) { add(t.pitching.sums.h, x); }}},
    {"K9",
     {"strikeouts", [](TeamTotals& t, std::int64_t x) { add(t.pitching.sums.so, x); }},
     {"outs", [](TeamTotals& t, std::int64_t x) { add_outs(t.pitching.sums, x); }}},
    {"IP",
     {"outs", [](TeamTotals& t, std::int64_t x) { add_outs(t.pitching.sums, x); }},
     {"outs", [](TeamTotals& t, std::int64_t x) { add_outs(t.pitching.sums, -x); }}},
};

// Every category has its ways; a category without gives gaps without
// units, which the table's test finds.
const Ways* ways_of(const Category& category) {
  for (const Ways& ways : kWays) {
    if (ways.category == category.name) return &ways;
  }
  return nullptr;
}

// The team after the change, its rates computed again from its sums.
TeamTotals changed(const TeamTotals& team, const Way& way, std::int64_t amount) {
  TeamTotals after = team;
  way.change(after, amount);
  after.batting.rates = batting_rates(after.batting.sums);
  after.pitching.rates = pitching_rates(after.pitching.sums);
  return after;
}

// The league as the gaps rank it: its teams, categories and minimums.
struct League {
  const std::vector<TeamTotals>& teams;
  const Categories& categories;
  const std::vector<Minimum>& minimums;

  bool above(const Category& category, const TeamTotals& a, const TeamTotals& b) const {
    return ranks_above(category, a, b, minimums);
  }
};

// The team's doubled points in category `c` with its figures replaced.
int points_with(const League& league, std::size_t team, const TeamTotals& figures, std::size_t c) {
  std::vector<TeamTotals> teams = league.teams;
  teams[team] = figures;
  for (const Standing& s : rank_teams(teams, league.categories, league.minimums)) {
    if (s.team == &teams[team]) return s.half_points[c];
  }
  return 0;
}

// The next team up: of the others not below the team, the lowest placed;
// the next team down: of the others not above it, the highest placed.
enum class Toward { kUp, kDown };

std::optional<std::size_t> next_team(const League& league, std::size_t team,
                                     const Category& category, Toward toward) {
  const std::vector<TeamTotals>& teams = league.teams;
  const bool up = toward == Toward::kUp;
  const auto lower = [&](std::size_t a, std::size_t b) {
    return league.above(category, teams[b], teams[a]);
  };
  std::optional<std::size_t> next;
  for (std::size_t o = 0; o < teams.size(); ++o) {
    if (o == team || (up ? lower(o, team) : lower(team, o))) continue;
    if (!next || (up ? lower(o, *next) : lower(*next, o))) next = o;
  }
  return next;
}

// The at bats or outs that bring the team to the minimum it is below in
// the category; none when it is below none that governs the category.
std::optional<std::int64_t> short_of_minimum(const League& league, const Category& category,
                                             const TeamTotals& team) {
  const Minimum* m = short_of(league.minimums, category, team);
  if (m == nullptr) return std::nullopt;
  // A team without an out is below even a minimum of none.
  return std::max<std::int64_t>(needed(*m) - measured(*m, team), 1);
}

CategoryGap gap_of(const League& league, std::size_t team, int half_points, std::size_t c) {
  const Category& category = *league.categories[c];
  CategoryGap gap;
  gap.category = &category;
  const Ways* found = ways_of(category);
  if (found == nullptr) return gap;
  const Ways& ways = *found;
  gap.pass_unit = ways.pass.unit;
  gap.margin_unit = ways.lose.unit;
  const TeamTotals& own = league.teams[team];
  if (const std::optional<std::int64_t> short_by = short_of_minimum(league, category, own)) {
    gap.to_pass = short_by;
    gap.pass_unit = category.side == Side::kBatting ? "at bats" : "outs";
    gap.to_minimum = true;
    return gap;
  }
  if (const auto up = next_team(league, team, category, Toward::kUp)) {
    gap.to_pass = least_amount(
        [&](std::int64_t x) {
          return league.above(category, changed(own, ways.pass, x), league.teams[*up]);
        },
        kMost);
    if (gap.to_pass) {
      gap.gained_half_points =
          points_with(league, team, changed(own, ways.pass, *gap.to_pass), c) - half_points;
    }
  }
  if (const auto down = next_team(league, team, category, Toward::kDown)) {
    const std::optional<std::int64_t> drop = least_amount(
        [&](std::int64_t x) {
          return league.above(category, league.teams[*down], changed(own, ways.lose, x));
        },
        kMost);
    if (drop) {
      gap.margin = *drop - 1;
      gap.risked_half_points =
          half_points - points_with(league, team, changed(own, ways.lose, *drop), c);
    }
  }
  return gap;
}

}  // namespace

std::optional<std::int64_t> least_amount(const std::function<bool(std::int64_t)>& holds,
                                         std::int64_t most) {
  if (most < 1) return std::nullopt;
  // Double until it holds, then halve the stretch between.
  std::int64_t low = 0;  // holds for none up to here
  std::int64_t high = 1;
  while (!holds(high)) {
    if (high == most) return std::nullopt;
    low = high;
    high = std::min(most, 2 * high);
  }
  while (high - low > 1) {
    const std::int64_t middle = low + (high - low) / 2;
    (holds(middle) ? high : low) = middle;
  }
  return high;
}

LeagueGaps league_gaps(const std::vector<TeamTotals>& teams, const Categories& categories,
                       const std::vector<Minimum>& minimums) {
  const League league{teams, categories, minimums};
  LeagueGaps gaps;
  gaps.standings = rank_teams(teams, categories, minimums);
  for (const Standing& s : gaps.standings) {
    const auto team = static_cast<std::size_t>(s.team - teams.data());
    std::vector<CategoryGap>& team_gaps = gaps.gaps.emplace_back();
    for (std::size_t c = 0; c < categories.size(); ++c) {
      team_gaps.push_back(gap_of(league, team, s.half_points[c], c));
    }
  }
  return gaps;
}

}  // namespace scorby
