#include "league_figures/gaps.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "reports/rates.h"

namespace scorby {
namespace {

// A team's sums; its rates follow as the totals lines compute them.
struct Sums {
  int h = 0, ab = 0, bb = 0, doubles = 0, hr = 0, sb = 0, cs = 0;
  int outs = 0, er = 0, hits_allowed = 0, so = 0;
};

TeamTotals team(const std::string& name, const Sums& s) {
  TeamTotals t;
  t.name = name;
  t.batting.sums.h = s.h;
  t.batting.sums.ab = s.ab;
  t.batting.sums.bb = s.bb;
  t.batting.sums.doubles = s.doubles;
  t.batting.sums.hr = s.hr;
  t.batting.sums.sb = s.sb;
  t.batting.sums.cs = s.cs;
  t.batting.rates = batting_rates(t.batting.sums);
  t.pitching.sums.ip_whole = s.outs / 3;
  t.pitching.sums.ip_thirds = s.outs % 3;
  t.pitching.sums.er = s.er;
  t.pitching.sums.h = s.hits_allowed;
  t.pitching.sums.so = s.so;
  t.pitching.rates = pitching_rates(t.pitching.sums);
  return t;
}

// What the gap says, amounts and doubled points; -1 for none.
struct Seen {
  long long to_pass;
  int gained;
  long long margin;
  int risked;
  bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& s, std::ostream* os) {
  *os << "pass " << s.to_pass << " (+" << s.gained << "), margin " << s.margin << " (-" << s.risked
      << ")";
}

Seen seen(const CategoryGap& gap) {
  return {gap.to_pass.value_or(-1), gap.gained_half_points, gap.margin.value_or(-1),
          gap.risked_half_points};
}

// The gap of the team named `name`, in the league's one category.
CategoryGap gap_of(const std::vector<TeamTotals>& teams, const char* category,
                   const std::string& name, const std::vector<Minimum>& minimums = {}) {
  const LeagueGaps league = league_gaps(teams, {find_category(category)}, minimums);
  for (std::size_t i = 0; i < league.standings.size(); ++i) {
    if (league.standings[i].team->name == name) return league.gaps[i].front();
  }
  ADD_FAILURE() << "no team " << name;
  return {};
}

// Three teams A above B above C; B's gap, worked by hand.
struct Case {
  const char* category;
  Sums a, b, c;
  Seen b_gap;
  const char* pass_unit;
  const char* margin_unit;
};

TEST(Gaps, EachKindOfCategoryInItsUnits) {
  const Case cases[] = {
      // 10 - 8 + 1 to pass, 8 - 3 ahead; each place is a point.
      {"HR", {.hr = 10}, {.hr = 8}, {.hr = 3}, {3, 2, 5, 2}, "HR", "HR"},
      // (25 + 8) / 108 = .306 > .300 but 32 / 107 = .299; 25 / 125 ties .200.
      {"AVG",
       {.h = 30, .ab = 100},
       {.h = 25, .ab = 100},
       {.h = 20, .ab = 100},
       {8, 2, 25, 2},
       "hits",
       "at bats"},
      // 38 / 118 > 35 / 110 > 37 / 117; 30 / 157 > 20 / 105 > 30 / 158.
      {"OBP",
       {.h = 25, .ab = 100, .bb = 10},
       {.h = 20, .ab = 100, .bb = 10},
       {.h = 15, .ab = 100, .bb = 5},
       {8, 2, 47, 2},
       "times on base",
       "at bats"},
      // 41 bases of 100 at bats pass .400 (40 ties it); 25 / 250 ties .100.
      {"SLG",
       {.h = 20, .ab = 100, .doubles = 5, .hr = 5},
       {.h = 20, .ab = 100, .doubles = 5},
       {.h = 10, .ab = 100},
       {16, 2, 150, 2},
       "total bases",
       "at bats"},
      // Net 9, 6 and 2.
      {"NSB",
       {.sb = 9},
       {.sb = 10, .cs = 4},
       {.sb = 3, .cs = 1},
       {4, 2, 4, 2},
       "stolen bases",
       "caught stealing"},
      // 270 / 113 outs is 2.39 under 2.40 (112: 2.41); 12 runs in 90 outs tie 3.60.
      {"ERA",
       {.outs = 90, .er = 8},
       {.outs = 90, .er = 10},
       {.outs = 90, .er = 12},
       {23, 2, 2, 2},
       "outs",
       "earned runs"},
      // 90 / 101 under 0.9 (100 ties it); 36 hits in 90 outs tie 1.2.
      {"Ratio",
       {.outs = 90, .hits_allowed = 27},
       {.outs = 90, .hits_allowed = 30},
       {.outs = 90, .hits_allowed = 36},
       {11, 2, 6, 2},
       "outs",
       "hits or walks"},
      // 31 strikeouts in 90 outs pass 9.0 (30 tie); 540 / 180 ties 3.0.
      {"K9",
       {.outs = 90, .so = 30},
       {.outs = 90, .so = 20},
       {.outs = 90, .so = 10},
       {11, 2, 90, 2},
       "strikeouts",
       "outs"},
      {"IP", {.outs = 100}, {.outs = 90}, {.outs = 80}, {11, 2, 10, 2}, "outs", "outs"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    const std::vector<TeamTotals> teams = {team("A", c.a), team("B", c.b), team("C", c.c)};
    const CategoryGap gap = gap_of(teams, c.category, "B");
    EXPECT_EQ(seen(gap), c.b_gap);
    EXPECT_EQ(gap.pass_unit, c.pass_unit);
    EXPECT_EQ(gap.margin_unit, c.margin_unit);
    // First has nothing to pass, last nothing to lose.
    EXPECT_FALSE(gap_of(teams, c.category, "A").to_pass);
    EXPECT_FALSE(gap_of(teams, c.category, "C").margin);
  }
}

// In every category each way goes the way it should: B, below A or tied
// with it, has an amount that passes A, and A a margin over B.
TEST(Gaps, EveryCategoryHasItsUnitsEachGoingItsWay) {
  const std::vector<TeamTotals> teams = {
      team("A", {.h = 3, .ab = 9, .outs = 9, .er = 1, .hits_allowed = 3, .so = 3}),
      team("B", {.h = 1, .ab = 9, .outs = 3, .er = 1, .hits_allowed = 3, .so = 1})};
  for (const Category& category : every_category()) {
    SCOPED_TRACE(category.name);
    const CategoryGap a = gap_of(teams, std::string(category.name).c_str(), "A");
    const CategoryGap b = gap_of(teams, std::string(category.name).c_str(), "B");
    EXPECT_FALSE(b.pass_unit.empty());
    EXPECT_FALSE(a.margin_unit.empty());
    EXPECT_TRUE(b.to_pass);
    EXPECT_TRUE(a.margin);
  }
}

TEST(Gaps, TiesUnreachedPlacesAndTeamsWithoutOuts) {
  // Tied teams pass each other by breaking the tie, and drop by any loss.
  const std::vector<TeamTotals> tied = {team("A", {.hr = 8}), team("B", {.hr = 8}),
                                        team("C", {.hr = 3})};
  EXPECT_EQ(seen(gap_of(tied, "HR", "B")), (Seen{1, 1, 0, 1}));
  // No hits alone lift .500 above 1.000.
  const std::vector<TeamTotals> perfect = {team("A", {.h = 10, .ab = 10}),
                                           team("B", {.h = 5, .ab = 10})};
  EXPECT_EQ(seen(gap_of(perfect, "AVG", "B")), (Seen{-1, 0, -1, 0}));
  // A team without an out ranks last in ERA: 28 outs without a run bring
  // its 3 runs under 3.00 (27 tie it); the team above can give up any
  // number of runs and stay above it.
  const std::vector<TeamTotals> no_outs = {team("A", {.outs = 90, .er = 10}), team("B", {.er = 3})};
  EXPECT_EQ(seen(gap_of(no_outs, "ERA", "B")), (Seen{28, 2, -1, 0}));
  EXPECT_EQ(seen(gap_of(no_outs, "ERA", "A")), (Seen{-1, 0, -1, 0}));
}

// Below a minimum a team ranks under every team that meets it: what it
// takes is the at bats or outs that reach it. A team that meets it has a
// margin only over the teams that meet it too.
TEST(Gaps, BelowAMinimumTheAtBatsOrOutsThatReachItComeFirst) {
  const std::vector<TeamTotals> teams = {
      team("A", {.h = 30, .ab = 100, .hr = 2, .outs = 90, .er = 10}),
      team("B", {.h = 25, .ab = 88, .hr = 1, .outs = 60, .er = 1}),
      team("C", {.h = 20, .ab = 100, .outs = 90, .er = 20})};
  const std::vector<Minimum> minimums = {{Measure::kAtBats, 100}, {Measure::kInnings, 30}};
  const struct {
    const char* category;
    std::int64_t to_pass;
    const char* unit;
  } below[] = {{"AVG", 12, "at bats"}, {"ERA", 30, "outs"}};
  for (const auto& c : below) {
    SCOPED_TRACE(c.category);
    const CategoryGap gap = gap_of(teams, c.category, "B", minimums);
    EXPECT_TRUE(gap.to_minimum);
    EXPECT_EQ(gap.to_pass, c.to_pass);
    EXPECT_EQ(gap.pass_unit, c.unit);
    EXPECT_FALSE(gap.margin);
  }
  // B's 0.45 ERA is the best, but A's 3.00 is above it; A's margin is over
  // C's 6.00: 20 runs in 90 outs (10 more runs tie it).
  EXPECT_EQ(seen(gap_of(teams, "ERA", "A", minimums)), (Seen{-1, 0, 10, 2}));
  const CategoryGap homers = gap_of(teams, "HR", "B", minimums);
  EXPECT_FALSE(homers.to_minimum);
  EXPECT_EQ(seen(homers), (Seen{2, 2, 1, 2}));
  // Without an out a team is below any innings minimum, even one of none.
  const std::vector<TeamTotals> none = {team("A", {.outs = 3}), team("B", {.er = 1})};
  EXPECT_EQ(gap_of(none, "ERA", "B", {{Measure::kInnings, 0}}).to_pass, 1);
}

TEST(Gaps, LeastAmountAsALinearSearchFindsIt) {
  constexpr std::int64_t kMost = 1000;
  for (const std::int64_t threshold : {1, 2, 3, 7, 8, 9, 511, 512, 513, 999, 1000, 1001}) {
    SCOPED_TRACE(threshold);
    const auto holds = [threshold](std::int64_t x) { return x >= threshold; };
    std::optional<std::int64_t> linear;
    for (std::int64_t x = 1; x <= kMost && !linear; ++x) {
      if (holds(x)) linear = x;
    }
    EXPECT_EQ(least_amount(holds, kMost), linear);
  }
}

}  // namespace
}  // namespace scorby
