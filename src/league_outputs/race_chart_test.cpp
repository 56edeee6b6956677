#include "league_outputs/race_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "testing/stream_capture.h"

namespace scorby {
namespace {

// The first seven colours are the colour-blind-safe palette's; past it a
// dash pattern tells the lines apart, then hues of their own.
TEST(RaceChart, EachTeamItsOwnLook) {
  std::set<std::pair<std::string, std::string>> looks;
  for (std::size_t i = 0; i < 40; ++i) {
    const std::string colour = team_colour(i);
    ASSERT_EQ(colour.size(), 7u) << colour;
    EXPECT_EQ(colour[0], '#');
    EXPECT_EQ(colour.find_first_not_of("0123456789abcdef", 1), std::string::npos) << colour;
    looks.insert({colour, team_dashes(i)});
  }
  EXPECT_EQ(looks.size(), 40u);
  EXPECT_EQ(team_colour(0), "#0072b2");
  EXPECT_EQ(team_dashes(6), "");
  EXPECT_EQ(team_colour(7), team_colour(0));
  EXPECT_EQ(team_dashes(7), "7 4");
}

RacePoints race(std::vector<std::optional<int>> dates, std::vector<std::vector<int>> half_points) {
  return {std::move(dates), std::move(half_points), {0, 1}};
}

// The points axis runs from a tick at or below the least total to one at
// or above the most, in at most six steps of 0.5, 1, 2, 5, 10 and so on;
// the dates axis from the first date's day to the last's.
TEST(RaceChart, TheAxesSpanTheRace) {
  const ChartFrame f = chart_frame(race({19990405, 19990407}, {{28, 25}, {39, 40}}));
  EXPECT_EQ(f.first_day + 2, f.last_day);
  EXPECT_DOUBLE_EQ(f.low, 12);
  EXPECT_DOUBLE_EQ(f.high, 20);
  EXPECT_DOUBLE_EQ(f.step, 2);
  EXPECT_LT(f.left, f.right);
  EXPECT_LT(f.top, f.bottom);

  const ChartFrame flat = chart_frame(race({19990405}, {{7, 7}}));
  EXPECT_DOUBLE_EQ(flat.step, 0.5);
  EXPECT_DOUBLE_EQ(flat.low, 3.5);
  EXPECT_DOUBLE_EQ(flat.high, 4);

  const ChartFrame wide = chart_frame(race({19990405, 19990406}, {{2, 400}, {3, 1000}}));
  EXPECT_DOUBLE_EQ(wide.step, 100);
  EXPECT_DOUBLE_EQ(wide.low, 0);
  EXPECT_DOUBLE_EQ(wide.high, 500);
}

// A break is more than a week between two dates with games.
TEST(RaceChart, BreaksOfMoreThanAWeek) {
  const RacePoints points =
      race({19810610, 19810611, 19810810, 19810817, 19810825}, {{}, {}, {}, {}, {}});
  EXPECT_EQ(race_breaks(points), (std::vector<std::size_t>{1, 3}));
}

// Teams level on a date stand apart by the same gap round their total, the
// leader of the final standings on top; a team alone keeps its place.
TEST(RaceChart, TiedTeamsStandApart) {
  RacePoints points = race({19990405, 19990406}, {{10, 10, 10}, {12, 10, 10}});
  points.final_order = {2, 0, 1};
  const TieOffsets ties = tie_offsets(points);
  ASSERT_EQ(ties.teams, 3u);
  EXPECT_EQ(ties.offsets, (std::vector<double>{0, 3, -3, 0, 1.5, -1.5}));
  EXPECT_DOUBLE_EQ(ties.at(1, 2), -1.5);
}

// The d attribute of the first path of `team` in `page`.
std::string line_of(const std::string& page, const std::string& team) {
  const std::string head = "<path class=\"team\" data-team=\"" + team + "\"";
  const std::size_t path = page.find(head);
  if (path == std::string::npos) return "no line of " + team;
  const std::size_t d = page.find(" d=\"", path) + 4;
  return page.substr(d, page.find('"', d) - d);
}

// Each line holds its total to the next date and steps there, to a tenth;
// teams level stand apart; across a break of more than a week a line stops
// and starts again.
TEST(RaceChart, LinesStepStandApartAndBreak) {
  RacePoints points = race({19810610, 19810611, 19810810}, {{2, 2}, {4, 2}, {4, 6}});
  points.final_order = {1, 0};
  scorby_test::CapturedStream out;
  print_race_chart(points, {"Aces", "Bats"}, out.get());
  const std::string page = out.take();
  EXPECT_EQ(line_of(page, "Aces"), "M48.0,349.5 H57.2 V182.0 M610.0,182.0");
  EXPECT_EQ(line_of(page, "Bats"), "M48.0,346.5 H57.2 V348.0 M610.0,16.0");
}

// Rounding as std::lround does: half away from zero, and at the edges
// where adding a half would round twice or a double has no fraction left.
TEST(RaceChart, RoundsAsTheLibraryDoes) {
  const double cases[] = {0.0,
                          -0.0,
                          0.5,
                          -0.5,
                          1.5,
                          2.5,
                          -2.5,
                          0.49999999999999994,
                          -0.49999999999999994,
                          3480.0000000000005,
                          1234.4999999999998,
                          0x1p52 - 0.5,
                          -(0x1p52 - 0.5),
                          0x1p52 + 1,
                          -0x1p53 - 2,
                          1e15 + 0.5,
                          std::nextafter(0.5, 1.0),
                          std::nextafter(-1.5, 0.0)};
  for (const double value : cases) EXPECT_EQ(round_half_away(value), std::lround(value)) << value;
  for (int twentieths = -80000; twentieths <= 80000; ++twentieths) {
    const double value = twentieths / 20.0;
    ASSERT_EQ(round_half_away(value), std::lround(value)) << value;
  }
}

}  // namespace
}  // namespace scorby
