#include "league_figures/standings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "reports/rates.h"

namespace scorby {
namespace {

// A team with these figures; the rates follow from them as the totals lines
// compute them.
TeamTotals team(const std::string& name, int hits, int at_bats, int wins, int outs, int earned) {
  TeamTotals t;
  t.name = name;
  t.batting.sums.h = hits;
  t.batting.sums.ab = at_bats;
  t.batting.rates = batting_rates(t.batting.sums);
  t.pitching.sums.w = wins;
  t.pitching.sums.ip_whole = outs / 3;
  t.pitching.sums.ip_thirds = outs % 3;
  t.pitching.sums.er = earned;
  t.pitching.rates = pitching_rates(t.pitching.sums);
  return t;
}

struct Ranked {
  std::string name;
  int rank;
  std::vector<int> half_points;
  bool operator==(const Ranked&) const = default;
};

void PrintTo(const Ranked& r, std::ostream* os) {
  *os << r.name << " #" << r.rank << ":";
  for (const int p : r.half_points) *os << " " << p;
}

std::vector<Ranked> as_ranked(const std::vector<Standing>& standings) {
  std::vector<Ranked> out;
  out.reserve(standings.size());
  for (const Standing& s : standings) {
    out.push_back({s.team->name, s.rank, {s.half_points.begin(), s.half_points.end()}});
  }
  return out;
}

std::vector<Ranked> ranked(const std::vector<TeamTotals>& teams,
                           const Categories& categories = classic_categories()) {
  return as_ranked(rank_teams(teams, categories));
}

TEST(Standings, PointsByPlaceSharedByTies) {
  // AVG: 1/4 and 2/8 are the same average. W: all tied. ERA: lower is
  // better. HR, BI, SB, Sv: all zero, every team tied.
  const std::vector<TeamTotals> teams = {
      team("Cob", 1, 4, 2, 27, 3),
      team("Ash", 2, 8, 2, 27, 1),
      team("Bay", 3, 8, 2, 27, 2),
  };
  // Points doubled: 3 teams give 6, 4 and 2; two tied for first share 5.
  EXPECT_EQ(ranked(teams), (std::vector<Ranked>{
                               {"Bay", 1, {6, 4, 4, 4, 4, 4, 4, 4}},
                               {"Ash", 2, {3, 4, 4, 4, 4, 4, 6, 4}},
                               {"Cob", 3, {3, 4, 4, 4, 4, 4, 2, 4}},
                           }));
}

TEST(Standings, NoOutPitchedRanksLastInEraAndRatio) {
  // Dee gave up no earned run in no out (ERA 0.00), Eli one (99.00): both
  // rank below Fox's 27.00, and tie with each other.
  const std::vector<TeamTotals> teams = {
      team("Dee", 0, 0, 0, 0, 0),
      team("Eli", 0, 0, 0, 0, 1),
      team("Fox", 0, 0, 0, 1, 1),
  };
  const std::vector<Standing> standings = rank_teams(teams, classic_categories());
  ASSERT_EQ(standings.size(), 3u);
  EXPECT_EQ(standings[0].team->name, "Fox");
  for (const std::size_t era_or_ratio : {6u, 7u}) {
    EXPECT_EQ(standings[0].half_points[era_or_ratio], 6);
    EXPECT_EQ(standings[1].half_points[era_or_ratio], 3);
    EXPECT_EQ(standings[2].half_points[era_or_ratio], 3);
  }
  // Dee and Eli tie on their total too: they share the rank, in name order.
  EXPECT_EQ(standings[1].team->name, "Dee");
  EXPECT_EQ(standings[2].team->name, "Eli");
  EXPECT_EQ(standings[1].rank, 2);
  EXPECT_EQ(standings[2].rank, 2);
}

// IP ranks on the outs, thirds and all; K9 ranks a team without an out
// last, whatever its no-out value.
TEST(Standings, InningsRankOnOutsAndStrikeoutsPerNineWithoutOutsLast) {
  std::vector<TeamTotals> teams = {
      team("Gil", 0, 0, 0, 27, 0),  // 9.0
      team("Hal", 0, 0, 0, 28, 0),  // 9.1
      team("Ike", 0, 0, 0, 0, 0),   // no out, and three strikeouts: K9 99.00
      team("Jay", 0, 0, 0, 26, 0),  // 8.2
  };
  for (TeamTotals& t : teams) {
    t.pitching.sums.so = t.name == "Ike" ? 3 : 1;
    t.pitching.rates = pitching_rates(t.pitching.sums);
  }
  const Categories categories = {find_category("IP"), find_category("K9")};
  // K9: Jay 1.04, Gil 1.00, Hal 0.96. Three teams tie on 6 points and
  // share the first rank.
  EXPECT_EQ(ranked(teams, categories), (std::vector<Ranked>{
                                           {"Gil", 1, {6, 6}},
                                           {"Hal", 1, {8, 4}},
                                           {"Jay", 1, {4, 8}},
                                           {"Ike", 4, {2, 2}},
                                       }));
}

// The race ranks into the same standings and space on every date: each
// ranking is the one made afresh, whatever the one before, with fewer
// teams, with more, and in other categories; teams level on points stand
// in name order.
TEST(Standings, RankingAgainIntoTheSameStandingsRanksAfresh) {
  const std::vector<std::vector<TeamTotals>> dates = {
      {team("Cob", 1, 4, 2, 27, 3), team("Ash", 2, 8, 2, 27, 1), team("Bay", 3, 8, 2, 27, 2)},
      {team("Ash", 5, 9, 0, 0, 0), team("Bay", 1, 9, 3, 30, 9)},
      {team("Dee", 0, 0, 0, 0, 0), team("Cob", 4, 8, 1, 3, 1), team("Ash", 2, 8, 2, 27, 1),
       team("Bay", 3, 8, 4, 27, 2)},
      {team("Cob", 2, 8, 2, 27, 1), team("Ash", 2, 8, 2, 27, 1)},
  };
  const Categories two = {find_category("ERA"), find_category("W")};
  RankingSpace space;
  std::vector<Standing> standings;
  for (const Categories& categories : {classic_categories(), two, classic_categories()}) {
    for (const std::vector<TeamTotals>& teams : dates) {
      rank_teams_into(teams, categories, space, standings);
      EXPECT_EQ(as_ranked(standings), ranked(teams, categories));
    }
    EXPECT_EQ(standings[0].team->name, "Ash");
    EXPECT_EQ(standings[1].rank, 1);
  }
}

// Small figures, so that teams tie often, and now and then no out pitched.
TeamTotals random_team(std::mt19937& random, std::size_t serial) {
  const auto pick = [&](int most) { return std::uniform_int_distribution<int>(0, most)(random); };
  TeamTotals t;
  t.name = "T" + std::to_string(serial);
  Batter& b = t.batting.sums;
  b.ab = pick(6);
  b.h = pick(b.ab);
  const std::pair<std::int32_t Batter::*, int> batting[] = {
      {&Batter::hr, 2}, {&Batter::bi, 3}, {&Batter::sb, 2},      {&Batter::cs, 1},
      {&Batter::r, 3},  {&Batter::bb, 2}, {&Batter::doubles, 1},
  };
  for (const auto& [counter, most] : batting) b.*counter = pick(most);
  t.batting.rates = batting_rates(b);
  Pitcher& p = t.pitching.sums;
  const std::pair<std::int32_t Pitcher::*, int> pitching[] = {
      {&Pitcher::w, 1},  {&Pitcher::sv, 1}, {&Pitcher::so, 4},
      {&Pitcher::er, 3}, {&Pitcher::h, 4},  {&Pitcher::bb, 2},
  };
  for (const auto& [counter, most] : pitching) p.*counter = pick(most);
  const int outs = pick(4);
  p.ip_whole = outs / 3;
  p.ip_thirds = outs % 3;
  t.pitching.rates = pitching_rates(p);
  return t;
}

// The standings by their definition, team against team: in a category a
// team's doubled points are 2n + 1 less twice the teams above it and the
// teams level with it (itself among them); by total, ties in name order.
std::vector<Ranked> ranked_plainly(const std::vector<TeamTotals>& teams,
                                   const Categories& categories,
                                   const std::vector<Minimum>& minimums) {
  const int n = static_cast<int>(teams.size());
  std::vector<Ranked> out;
  for (const TeamTotals& team : teams) {
    Ranked r{team.name, 0, {}};
    for (const Category* c : categories) {
      int above = 0;
      int level = 0;
      for (const TeamTotals& other : teams) {
        if (ranks_above(*c, other, team, minimums)) {
          ++above;
        } else if (!ranks_above(*c, team, other, minimums)) {
          ++level;
        }
      }
      r.half_points.push_back(2 * n + 1 - 2 * above - level);
    }
    out.push_back(std::move(r));
  }
  const auto total = [](const Ranked& r) {
    return std::accumulate(r.half_points.begin(), r.half_points.end(), 0);
  };
  std::stable_sort(out.begin(), out.end(), [&](const Ranked& a, const Ranked& b) {
    return total(a) != total(b) ? total(a) > total(b) : a.name < b.name;
  });
  for (std::size_t i = 0; i < out.size(); ++i) {
    const bool tied = i > 0 && total(out[i]) == total(out[i - 1]);
    out[i].rank = tied ? out[i - 1].rank : static_cast<int>(i) + 1;
  }
  return out;
}

// The race's ranking starts each category's sort, and the order by points,
// from the order it left, and ranks on one number a team where no minimum
// applies: date after date, as the figures, the number of teams, the
// categories and the minimums change (8 teams in 2 categories, then 2 in
// 8, hold as many places), the standings by their definition, marks and
// all. Small figures make ties, teams without an out and teams below a
// minimum common.
TEST(Standings, RankingDateAfterDateGivesTheStandingsByTheirDefinition) {
  std::mt19937 random(7);
  Categories every;
  for (const Category& c : every_category()) every.push_back(&c);
  const Categories two = {find_category("ERA"), find_category("W")};
  const Categories classic = classic_categories();
  const std::vector<Minimum> none;
  const std::vector<Minimum> both = {{Measure::kInnings, 1}, {Measure::kAtBats, 3}};
  const std::vector<Minimum> innings = {{Measure::kInnings, 1}};
  struct Date {
    std::size_t teams;
    const Categories* categories;
    const std::vector<Minimum>* minimums;
  };
  const Date dates[] = {
      {12, &every, &none}, {12, &every, &none},  {12, &every, &both},   {1, &every, &none},
      {5, &every, &both},  {12, &every, &none},  {40, &every, &none},   {40, &every, &innings},
      {8, &two, &none},    {2, &classic, &both}, {12, &classic, &none}, {12, &classic, &both},
  };
  RankingSpace space;
  std::vector<Standing> standings;
  for (int round = 0; round < 20; ++round) {
    for (const auto& [size, categories, minimums] : dates) {
      std::vector<TeamTotals> teams;
      for (std::size_t t = 0; t < size; ++t) teams.push_back(random_team(random, t));
      rank_teams_into(teams, *categories, space, standings, *minimums);
      ASSERT_EQ(as_ranked(standings), ranked_plainly(teams, *categories, *minimums))
          << size << " teams, " << minimums->size() << " minimums";
      for (const Standing& s : standings) {
        std::vector<bool> marked;
        for (const Category* c : *categories) {
          const bool governed = std::any_of(
              minimums->begin(), minimums->end(),
              [&](const Minimum& m) { return governs(m, *c) && below_minimum(m, *s.team); });
          if (!minimums->empty()) marked.push_back(governed);
        }
        ASSERT_EQ(s.marked, marked) << s.team->name;
      }
    }
  }
}

// Teams of one name stand in the league's order, whatever the order the
// ranking before left.
TEST(Standings, TeamsOfOneNameStandInTheLeaguesOrder) {
  const Categories hits = {find_category("H")};
  RankingSpace space;
  std::vector<Standing> standings;
  std::vector<TeamTotals> teams = {team("Ash", 1, 4, 0, 0, 0), team("Ash", 2, 4, 0, 0, 0)};
  rank_teams_into(teams, hits, space, standings);
  EXPECT_EQ(standings[0].team, &teams[1]);
  teams[1].batting.sums.h = 1;
  rank_teams_into(teams, hits, space, standings);
  EXPECT_EQ(standings[0].team, &teams[0]);
  EXPECT_EQ(standings[1].team, &teams[1]);
}

TEST(Standings, PointsAndTheirChangesWithOneDecimal) {
  const std::pair<int, const char*> points[] = {{0, "0.0"},   {1, "0.5"},   {19, "9.5"},
                                                {40, "20.0"}, {-1, "-0.5"}, {-3, "-1.5"}};
  for (const auto& [half_points, text] : points) EXPECT_EQ(points_text(half_points), text);
  EXPECT_EQ(points_change_text(3), "+1.5");
  EXPECT_EQ(points_change_text(0), "0.0");
  EXPECT_EQ(points_change_text(-4), "-2.0");
}

TEST(Standings, AMinimumIsMetAtExactlyItsAmountAndNeverWithoutAnOut) {
  const Minimum innings{Measure::kInnings, 10};
  const Minimum none{Measure::kInnings, 0};
  const Minimum at_bats{Measure::kAtBats, 8};
  EXPECT_FALSE(below_minimum(innings, team("A", 0, 8, 0, 30, 0)));
  EXPECT_TRUE(below_minimum(innings, team("A", 0, 8, 0, 29, 0)));
  EXPECT_TRUE(below_minimum(none, team("A", 0, 8, 0, 0, 0)));
  EXPECT_FALSE(below_minimum(at_bats, team("A", 0, 8, 0, 0, 0)));
  EXPECT_TRUE(below_minimum(at_bats, team("A", 0, 7, 0, 0, 0)));

  // Below the minimum, more innings rank higher, equal ones share: Cob and
  // Dix (no outs) rank on ERA below Ash and Bay whatever their runs.
  const std::vector<TeamTotals> teams = {team("Ash", 0, 8, 0, 30, 9), team("Bay", 0, 8, 0, 31, 3),
                                         team("Cob", 0, 8, 0, 27, 0), team("Dix", 0, 8, 0, 0, 0),
                                         team("Eel", 0, 8, 0, 27, 5)};
  const Categories era = {find_category("ERA")};
  std::vector<std::pair<std::string, int>> points;
  for (const Standing& s : rank_teams(teams, era, {innings})) {
    points.emplace_back(s.team->name, s.half_points[0]);
    EXPECT_EQ(s.marked, std::vector<bool>{s.team->name > "Bay"}) << s.team->name;
  }
  EXPECT_EQ(points, (std::vector<std::pair<std::string, int>>{
                        {"Bay", 10}, {"Ash", 8}, {"Cob", 5}, {"Eel", 5}, {"Dix", 2}}));
}

}  // namespace
}  // namespace scorby
