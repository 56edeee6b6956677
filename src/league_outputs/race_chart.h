// The points race drawn as an inline SVG line chart: each ranked team's
// total points (y) after each date (x, in days), a line a team in its own
// colour with its name at the line's end, labelled axes, and a legend.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "league_figures/race.h"

namespace scorby {

// The colour of the i-th team, "#rrggbb": twelve that tell apart well,
// then hues spread round the wheel.
std::string team_colour(std::size_t i);

// Where the chart's plot area lies and what it spans.
struct ChartFrame {
  double left, right, top, bottom;  // of the plot area, in the SVG's units
  long first_day, last_day;         // the days of the first and the last date
  double low, high, step;           // the points axis and its ticks
};

// The frame of a race of dated points; `points.dates` is not empty.
ChartFrame chart_frame(const RacePoints& points);

// The chart and its legend as HTML: an <svg> whose team lines are
// <polyline data-team="NAME"> with one point a date, then a list of the
// teams in the final standings' order. `names` are the ranked teams', in
// the league's order. Nothing when the points are not dated.
void print_race_chart(const RacePoints& points, const std::vector<std::string>& names,
                      std::FILE* out);

}  // namespace scorby
