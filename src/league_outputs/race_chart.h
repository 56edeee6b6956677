// The points race drawn as inline SVG: each ranked team's total points (y)
// by date (x, in days), a total holding until the next date with games,
// then stepping to the new one; a line a team in a colour safe for
// colour-blind readers, a dash pattern past the palette; ticks on calendar
// dates; a break of more than a week without games shaded and the lines
// broken across it; teams level on a date drawn side by side. The chart is
// drawn twice, for a wide screen (each name at its line's end) and for a
// phone, at its own size and never scaled, so its text stays 12 pixels;
// the page's style shows the one that fits.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "league_figures/race.h"

namespace scorby {

// The colour of the i-th team, "#rrggbb": seven that readers with any
// common colour blindness tell apart, then hues spread round the wheel.
std::string team_colour(std::size_t i);

// The i-th team's dash pattern (an SVG stroke-dasharray), empty for a
// solid line: the palette's colours solid, then dashed, dotted,
// dash-dotted.
std::string team_dashes(std::size_t i);

// How big a chart is drawn, in CSS pixels.
struct ChartSize {
  double width, height;
  bool end_labels;  // each name at its line's end
};

inline constexpr ChartSize kWideChart = {760, 400, true};
inline constexpr ChartSize kNarrowChart = {360, 300, false};

// Where the chart's plot area lies and what it spans.
struct ChartFrame {
  double left, right, top, bottom;  // of the plot area, in the SVG's units
  long first_day, last_day;         // the days of the first and the last date
  double low, high, step;           // the points axis and its ticks
};

// The frame of a race of dated points; `points.dates` is not empty.
ChartFrame chart_frame(const RacePoints& points, const ChartSize& size = kWideChart);

// Days without games longer than this are a break.
inline constexpr long kBreakDays = 7;

// The places of the dates after which the race breaks: the next date is
// more than kBreakDays later.
std::vector<std::size_t> race_breaks(const RacePoints& points);

// How far, in SVG units, each ranked team's line stands off its total on
// each date, so that teams level on a date are all seen.
struct TieOffsets {
  std::size_t teams = 0;
  std::vector<double> offsets;  // by date, then by ranked team

  double at(std::size_t date, std::size_t team) const { return offsets[date * teams + team]; }
};

TieOffsets tie_offsets(const RacePoints& points);

// std::lround, without the library call: the chart rounds a coordinate a
// step, and a race of many seasons has hundreds of thousands.
long round_half_away(double value);

// The charts and a legend as HTML: each <svg> holds a team's line as a
// <path class="team" data-team="NAME"> of steps, one a date; then a list of
// the teams in the final standings' order. `names` are the ranked teams', in
// the league's order. Nothing when the points are not dated.
void print_race_chart(const RacePoints& points, const std::vector<std::string>& names,
                      std::FILE* out);

}  // namespace scorby
