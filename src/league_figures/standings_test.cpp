#include "league_figures/standings.h"

#include <gtest/gtest.h>

#include <string>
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
