#include "league_figures/standings.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "league_figures/category_values.h"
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

std::vector<Ranked> ranked(const std::vector<TeamTotals>& teams,
                           const Categories& categories = classic_categories()) {
  std::vector<Ranked> out;
  for (const Standing& s : rank_teams(teams, categories)) {
    out.push_back({s.team->name, s.rank, {s.half_points.begin(), s.half_points.end()}});
  }
  return out;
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

// The points of one category by their definition: a team's places run
// from one after those better than it to the last of those level with it.
std::vector<int> plain_points(const std::vector<TeamTotals>& teams, const Category& category) {
  // Those that rank last all tie.
  const auto key = [&](const TeamTotals& t) {
    if (ranks_last(category, t)) return std::pair<int, double>(0, 0.0);
    const double value = category.value(t);
    return std::pair<int, double>(1, category.better == Better::kLower ? -value : value);
  };
  const int n = static_cast<int>(teams.size());
  std::vector<int> points;
  for (const TeamTotals& team : teams) {
    int better = 0;
    int level = 0;
    for (const TeamTotals& other : teams) {
      const auto a = key(other);
      const auto b = key(team);
      better += a.first > b.first || (a.first == b.first && a.second > b.second) ? 1 : 0;
      level += a == b ? 1 : 0;
    }
    const int p = better + 1;
    const int q = better + level;
    points.push_back(2 * n - p - q + 2);
  }
  return points;
}

// Small figures, so that teams tie often, and now and then no out pitched.
TeamTotals random_team(std::mt19937& random, int serial) {
  const auto pick = [&](int most) { return std::uniform_int_distribution<int>(0, most)(random); };
  TeamTotals t;
  t.name = "T" + std::to_string(serial);
  Batter& b = t.batting.sums;
  b.ab = pick(6);
  b.h = pick(b.ab);
  b.hr = pick(2);
  b.bi = pick(3);
  b.sb = pick(2);
  b.cs = pick(1);
  b.r = pick(3);
  b.bb = pick(2);
  b.doubles = pick(1);
  t.batting.rates = batting_rates(b);
  Pitcher& p = t.pitching.sums;
  p.w = pick(1);
  p.sv = pick(1);
  p.so = pick(4);
  p.er = pick(3);
  p.h = pick(4);
  p.bb = pick(2);
  const int outs = pick(4);
  p.ip_whole = outs / 3;
  p.ip_thirds = outs % 3;
  t.pitching.rates = pitching_rates(p);
  return t;
}

// The race awards the points of every date in one CategoryPoints, its
// sort starting from the order of the date before: the same points as
// the definition gives, as the teams' figures change and their number too.
TEST(Standings, PointsAwardedDateAfterDateAsDefined) {
  std::mt19937 random(7);
  Categories categories;
  for (const Category& c : every_category()) categories.push_back(&c);
  CategoryPoints points;
  for (const std::size_t size : {12u, 12u, 12u, 1u, 5u, 12u, 40u, 40u, 3u}) {
    std::vector<TeamTotals> teams;
    for (std::size_t t = 0; t < size; ++t) teams.push_back(random_team(random, static_cast<int>(t)));
    std::vector<const TeamTotals*> of_teams;
    for (const TeamTotals& t : teams) of_teams.push_back(&t);
    award_points(of_teams, categories, points);
    std::vector<int> totals(size, 0);
    for (std::size_t c = 0; c < categories.size(); ++c) {
      const std::vector<int> expected = plain_points(teams, *categories[c]);
      for (std::size_t t = 0; t < size; ++t) {
        EXPECT_EQ(points.half_points[t * categories.size() + c], expected[t])
            << size << " teams, " << categories[c]->name << ", team " << t;
        totals[t] += expected[t];
      }
    }
    EXPECT_EQ(points.total_half_points, totals) << size << " teams";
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

}  // namespace
}  // namespace scorby
