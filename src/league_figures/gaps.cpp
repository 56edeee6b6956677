#include "league_figures/gaps.h"

#include <algorithm>
#include <limits>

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
  const std::int64_t outs = std::clamp<std::int64_t>(outs_of(p) + amount, 0, 3 * kMost);
  p.ip_whole = static_cast<std::int32_t>(outs / 3);
  p.ip_thirds = static_cast<std::int32_t>(outs % 3);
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

// The team's doubled points in category `c` with its figures replaced.
int points_with(std::vector<TeamTotals> teams, std::size_t team, const TeamTotals& figures,
                const Categories& categories, std::size_t c) {
  teams[team] = figures;
  for (const Standing& s : rank_teams(teams, categories)) {
    if (s.team == &teams[team]) return s.half_points[c];
  }
  return 0;
}

// The next team up: of the others not below the team, the lowest placed;
// the next team down: of the others not above it, the highest placed.
enum class Toward { kUp, kDown };

std::optional<std::size_t> next_team(const std::vector<TeamTotals>& teams, std::size_t team,
                                     const Category& category, Toward toward) {
  std::optional<std::size_t> next;
  const TeamTotals& own = teams[team];
  for (std::size_t o = 0; o < teams.size(); ++o) {
    if (o == team) continue;
    const bool up = toward == Toward::kUp;
    // Not below the team (up), not above it (down).
    if (up ? ranks_above(category, own, teams[o]) : ranks_above(category, teams[o], own)) continue;
    if (!next || (up ? ranks_above(category, teams[*next], teams[o])
                     : ranks_above(category, teams[o], teams[*next]))) {
      next = o;
    }
  }
  return next;
}

bool below_minimum(const Category& category, const Shortfall& shortfall) {
  if (category.side == Side::kBatting) {
    return category.shown == Shown::kAverage && shortfall.at_bats > 0;
  }
  return category.without_outs == WithoutOuts::kRanksLast && shortfall.outs > 0;
}

CategoryGap gap_of(const std::vector<TeamTotals>& teams, std::size_t team, int half_points,
                   const Categories& categories, std::size_t c, const Shortfall* shortfall) {
  const Category& category = *categories[c];
  CategoryGap gap;
  gap.category = &category;
  const Ways* found = ways_of(category);
  if (found == nullptr) return gap;
  const Ways& ways = *found;
  gap.pass_unit = ways.pass.unit;
  gap.margin_unit = ways.lose.unit;
  if (shortfall != nullptr && below_minimum(category, *shortfall)) {
    const bool batting = category.side == Side::kBatting;
    gap.to_pass = batting ? shortfall->at_bats : shortfall->outs;
    gap.pass_unit = batting ? "at bats" : "outs";
    gap.to_minimum = true;
    return gap;
  }
  const TeamTotals& own = teams[team];
  if (const auto up = next_team(teams, team, category, Toward::kUp)) {
    gap.to_pass = least_amount(
        [&](std::int64_t x) {
          return ranks_above(category, changed(own, ways.pass, x), teams[*up]);
        },
        kMost);
    if (gap.to_pass) {
      gap.gained_half_points =
          points_with(teams, team, changed(own, ways.pass, *gap.to_pass), categories, c) -
          half_points;
    }
  }
  if (const auto down = next_team(teams, team, category, Toward::kDown)) {
    const std::optional<std::int64_t> drop = least_amount(
        [&](std::int64_t x) {
          return ranks_above(category, teams[*down], changed(own, ways.lose, x));
        },
        kMost);
    if (drop) {
      gap.margin = *drop - 1;
      gap.risked_half_points =
          half_points - points_with(teams, team, changed(own, ways.lose, *drop), categories, c);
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
                       std::span<const Shortfall> shortfalls) {
  LeagueGaps league;
  league.standings = rank_teams(teams, categories);
  for (const Standing& s : league.standings) {
    const auto team = static_cast<std::size_t>(s.team - teams.data());
    const Shortfall* shortfall = shortfalls.empty() ? nullptr : &shortfalls[team];
    std::vector<CategoryGap>& gaps = league.gaps.emplace_back();
    for (std::size_t c = 0; c < categories.size(); ++c) {
      gaps.push_back(gap_of(teams, team, s.half_points[c], categories, c, shortfall));
    }
  }
  return league;
}

}  // namespace scorby
