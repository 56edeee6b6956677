#include "league_outputs/race_chart.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

#include "calendar/day_count.h"
#include "league_outputs/date_ticks.h"
#include "league_outputs/html_writer.h"

namespace scorby {

namespace {

constexpr double kLabelGap = 13;    // between the names at the lines' ends
constexpr double kEndLabels = 150;  // the room right of the plot for them
constexpr double kTieGap = 3;       // between the lines of teams level on a date
constexpr int kMostTicks = 6;       // on the points axis
constexpr double kBreakLabel = 64;  // the least break width that says "no games"

// Okabe and Ito's palette less its yellow, too pale on white.
constexpr const char* kPalette[] = {"#0072b2", "#d55e00", "#009e73", "#cc79a7",
                                    "#e69f00", "#56b4e9", "#000000"};
constexpr const char* kDashes[] = {"", "7 4", "2 3", "9 3 2 3"};
constexpr std::size_t kPaletteSize = std::size(kPalette);

// The colour of a hue (0 to 360) at a fixed saturation and lightness.
std::string hue_colour(double hue) {
  const double chroma = 0.5;  // lightness 0.42, saturation about 0.6
  const double low = 0.42 - chroma / 2;
  const double x = chroma * (1 - std::fabs(std::fmod(hue / 60, 2) - 1));
  double rgb[3] = {low, low, low};
  const int sector = static_cast<int>(hue / 60) % 6;
  const int big[] = {0, 1, 1, 2, 2, 0};
  const int small[] = {1, 0, 2, 1, 0, 2};
  rgb[big[sector]] += chroma;
  rgb[small[sector]] += x;
  char text[8];
  std::snprintf(text, sizeof text, "#%02lx%02lx%02lx", std::lround(rgb[0] * 255),
                std::lround(rgb[1] * 255), std::lround(rgb[2] * 255));
  return text;
}

// The smallest of 0.5, 1, 2, 5, 10, 20, 50 ... that spans `range` in at
// most kMostTicks steps.
double tick_step(double range) {
  for (double scale = 1;; scale *= 10) {
    for (const double step : {0.5, 1.0, 2.0, 5.0}) {
      if (range / (step * scale) <= kMostTicks) return step * scale;
    }
  }
}

double x_of(const ChartFrame& f, long day) {
  if (f.first_day == f.last_day) return (f.left + f.right) / 2;
  return f.left + static_cast<double>(day - f.first_day) /
                      static_cast<double>(f.last_day - f.first_day) * (f.right - f.left);
}

double y_of(const ChartFrame& f, int half_points) {
  return f.bottom - (half_points / 2.0 - f.low) / (f.high - f.low) * (f.bottom - f.top);
}

long day_of(const std::optional<int>& date) { return day_number(date.value_or(19700101)); }

// The least and the most of the race's totals, in half points; both 0
// when no team is ranked.
struct TotalsRange {
  int least = 0;
  int most = 0;
};

TotalsRange totals_range(const RacePoints& points) {
  TotalsRange range;
  bool first = true;
  for (const std::vector<int>& line : points.half_points) {
    for (const int half_points : line) {
      range.least = first ? half_points : std::min(range.least, half_points);
      range.most = first ? half_points : std::max(range.most, half_points);
      first = false;
    }
  }
  return range;
}

ChartFrame frame_of(const RacePoints& points, const TotalsRange& range, const ChartSize& size) {
  ChartFrame f{48,
               size.width - (size.end_labels ? kEndLabels : 14),
               16,
               size.height - 52,
               day_of(points.dates.front()),
               day_of(points.dates.back()),
               0,
               0,
               1};
  const int low = range.least;
  const int high = range.most;
  f.step = tick_step((high - low) / 2.0);
  f.low = std::floor(low / 2.0 / f.step) * f.step;
  f.high = std::ceil(high / 2.0 / f.step) * f.step;
  if (f.high <= f.low) f.high = f.low + f.step;
  return f;
}

// What both charts read of the dates, worked out once: each date's day,
// and the places of the dates after which the race breaks.
struct RaceDays {
  std::vector<long> days;
  std::vector<std::size_t> breaks;
};

std::vector<std::size_t> breaks_of(const std::vector<long>& days) {
  std::vector<std::size_t> breaks;
  for (std::size_t d = 0; d + 1 < days.size(); ++d) {
    if (days[d + 1] - days[d] > kBreakDays) breaks.push_back(d);
  }
  return breaks;
}

RaceDays race_days(const RacePoints& points) {
  RaceDays race;
  race.days.reserve(points.dates.size());
  for (const std::optional<int>& date : points.dates) race.days.push_back(day_of(date));
  race.breaks = breaks_of(race.days);
  return race;
}

void print_points_axis(const ChartFrame& f, std::FILE* out) {
  for (double tick = f.low; tick <= f.high + f.step / 2; tick += f.step) {
    const double y = y_of(f, static_cast<int>(std::lround(tick * 2)));
    std::fprintf(out, "<line class=\"grid\" x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\"/>\n",
                 f.left, y, f.right, y);
    std::fprintf(out, "<text class=\"tick\" x=\"%.1f\" y=\"%.1f\" text-anchor=\"end\">%g</text>\n",
                 f.left - 6, y + 4, tick);
  }
}

// The least room a label needs from the one before it.
double label_room(TickSpan span, bool years_apart) {
  switch (span) {
    case TickSpan::kDays:
    case TickSpan::kWeeks:
      return 50;
    case TickSpan::kMonths:
      return years_apart ? 66 : 34;
    case TickSpan::kYears:
      break;
  }
  return 40;
}

// A tick at each calendar date of the span, labelled where the labels
// keep their distance.
void print_date_axis(const ChartFrame& f, const RacePoints& points, std::FILE* out) {
  const int first = *points.dates.front();
  const int last = *points.dates.back();
  const TickSpan span = tick_span(first, last);
  const bool years_apart = first / 10000 != last / 10000;
  const double room = label_room(span, years_apart);
  double next_label = f.left - room;
  bool first_label = true;
  for (const int date : date_ticks(first, last, span)) {
    const double x = x_of(f, day_number(date));
    std::fprintf(out, "<line class=\"axis\" x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\"/>\n", x,
                 f.bottom, x, f.bottom + 5);
    if (x < next_label) continue;
    std::fprintf(out,
                 "<text class=\"tick\" x=\"%.1f\" y=\"%.1f\" text-anchor=\"middle\">%s</text>\n", x,
                 f.bottom + 19, tick_label(date, span, first_label, years_apart).c_str());
    next_label = x + room;
    first_label = false;
  }
}

void print_breaks(const ChartFrame& f, const RaceDays& race, std::FILE* out) {
  for (const std::size_t d : race.breaks) {
    const double from = x_of(f, race.days[d]);
    const double to = x_of(f, race.days[d + 1]);
    std::fprintf(out,
                 "<rect class=\"break\" x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\"/>\n",
                 from, f.top, to - from, f.bottom - f.top);
    if (to - from >= kBreakLabel) {
      std::fprintf(out,
                   "<text class=\"break-label\" x=\"%.1f\" y=\"%.1f\" "
                   "text-anchor=\"middle\">no games</text>\n",
                   (from + to) / 2, f.top + 16);
    }
  }
}

void print_axes(const ChartFrame& f, const RacePoints& points, const RaceDays& race,
                const ChartSize& size, std::FILE* out) {
  std::fprintf(out, "<rect class=\"plot\" x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\"/>\n",
               f.left, f.top, f.right - f.left, f.bottom - f.top);
  print_breaks(f, race, out);
  print_points_axis(f, out);
  print_date_axis(f, points, out);
  std::fprintf(out, "<polyline class=\"axis\" points=\"%.1f,%.1f %.1f,%.1f %.1f,%.1f\"/>\n", f.left,
               f.top, f.left, f.bottom, f.right, f.bottom);
  std::fprintf(
      out,
      "<text class=\"axis-title\" x=\"%.1f\" y=\"%.1f\" text-anchor=\"middle\">Date</text>\n"
      "<text class=\"axis-title\" transform=\"rotate(-90)\" x=\"%.1f\" y=\"14\" "
      "text-anchor=\"middle\">Points</text>\n",
      (f.left + f.right) / 2, size.height - 10, -(f.top + f.bottom) / 2);
}

// The most characters a coordinate to a tenth takes: a long's digits, its
// sign and the point.
constexpr std::size_t kTenthsRoom = 24;

// A coordinate to a tenth, written at `at` without a floating-point
// conversion or a string of its own: a line has a step a date, and a race
// of many seasons has tens of thousands. The end of what it wrote.
char* put_tenths(char* at, double value) {
  const long tenths = round_half_away(value * 10);
  unsigned long left = static_cast<unsigned long>(tenths);
  if (tenths < 0) {
    *at++ = '-';
    left = 0 - left;
  }
  unsigned long whole = left / 10;
  std::size_t digits = 1;
  for (unsigned long rest = whole; rest >= 10; rest /= 10) ++digits;
  char* const end = at + digits + 2;
  end[-1] = static_cast<char>('0' + left % 10);
  end[-2] = '.';
  for (char* digit = at + digits; digit != at; whole /= 10) {
    *--digit = static_cast<char>('0' + whole % 10);
  }
  return end;
}

char* put_text(char* at, std::string_view text) {
  std::memcpy(at, text.data(), text.size());
  return at + text.size();
}

std::string stroke_attributes(std::size_t team) {
  std::string attributes = " stroke=\"" + team_colour(team) + "\"";
  const std::string dashes = team_dashes(team);
  if (!dashes.empty()) attributes += " stroke-dasharray=\"" + dashes + "\"";
  return attributes;
}

// A coordinate as the chart writes it.
struct Coordinate {
  char text[kTenthsRoom];
  std::size_t size;
};

Coordinate coordinate(double value) {
  Coordinate c;
  c.size = static_cast<std::size_t>(put_tenths(c.text, value) - c.text);
  return c;
}

char* put_coordinate(char* at, const Coordinate& c) {
  std::memcpy(at, c.text, kTenthsRoom);  // the whole room: what follows overwrites the rest
  return at + c.size;
}

// What every team's line of a chart writes, worked out once a chart: each
// date's place across, and the place up of each total from the least to
// the most, as a line stands that no tie moves off its total.
struct ChartMarks {
  std::vector<Coordinate> xs;
  int least = 0;  // half points
  std::vector<Coordinate> ys;
};

// The marks of the wide chart and of the narrow one, the dates' places
// across both in one pass.
void chart_marks(const RaceDays& race, const TotalsRange& range, const ChartFrame& wide,
                 const ChartFrame& narrow, ChartMarks& wide_marks, ChartMarks& narrow_marks) {
  wide_marks.xs.reserve(race.days.size());
  narrow_marks.xs.reserve(race.days.size());
  for (const long day : race.days) {
    wide_marks.xs.push_back(coordinate(x_of(wide, day)));
    narrow_marks.xs.push_back(coordinate(x_of(narrow, day)));
  }
  for (ChartMarks* marks : {&wide_marks, &narrow_marks}) {
    const ChartFrame& f = marks == &wide_marks ? wide : narrow;
    marks->least = range.least;
    marks->ys.reserve(static_cast<std::size_t>(range.most - range.least) + 1);
    for (int half_points = range.least; half_points <= range.most; ++half_points) {
      marks->ys.push_back(coordinate(y_of(f, half_points)));
    }
  }
}

// The most a step of a line takes: " H", a coordinate, " V", another.
constexpr std::size_t kStepRoom = 2 * (2 + kTenthsRoom);

// A team's line: its total held from each date to the next, then a step
// to the new total; across a break the line stops and starts again. The
// steps are written into `steps`, room for kStepRoom a date, and out in
// one piece.
void print_line(const ChartFrame& f, const RacePoints& points, const RaceDays& race,
                const ChartMarks& marks, const TieOffsets& offsets, std::size_t team,
                const std::string& name, char* steps, std::FILE* out) {
  const std::string head = "<path class=\"team\" data-team=\"" + html_text(name) + "\"" +
                           stroke_attributes(team) + " d=\"";
  std::fwrite(head.data(), 1, head.size(), out);
  const auto put_y = [&](char* to, std::size_t d) {
    const int half_points = points.half_points[d][team];
    const double offset = offsets.at(d, team);
    // Off its total a line's place is worked out afresh.
    return offset == 0
               ? put_coordinate(to, marks.ys[static_cast<std::size_t>(half_points - marks.least)])
               : put_tenths(to, y_of(f, half_points) + offset);
  };
  char* at = steps;
  std::size_t start = 0;  // of the stretch between breaks
  for (std::size_t b = 0; b <= race.breaks.size(); ++b) {
    const std::size_t end = b < race.breaks.size() ? race.breaks[b] + 1 : points.dates.size();
    if (start > 0) *at++ = ' ';
    *at++ = 'M';
    at = put_coordinate(at, marks.xs[start]);
    *at++ = ',';
    at = put_y(at, start);
    for (std::size_t d = start + 1; d < end; ++d) {
      at = put_text(at, " H");
      at = put_coordinate(at, marks.xs[d]);
      at = put_text(at, " V");
      at = put_y(at, d);
    }
    start = end;
  }
  at = put_text(at, "\"/>\n");
  std::fwrite(steps, 1, static_cast<std::size_t>(at - steps), out);
  const std::size_t last = points.dates.size() - 1;
  const double y = y_of(f, points.half_points[last][team]) + offsets.at(last, team);
  std::fprintf(out, "<circle data-team=\"%s\" cx=\"%.1f\" cy=\"%.1f\" r=\"3.5\" fill=\"%s\"/>\n",
               html_text(name).c_str(), x_of(f, f.last_day), y, team_colour(team).c_str());
}

// Whether another ranked team ends on the team's total.
bool ends_tied(const RacePoints& points, std::size_t team) {
  const std::vector<int>& last = points.half_points.back();
  return std::count(last.begin(), last.end(), last[team]) > 1;
}

// Each name beside its line's end, moved apart where lines end close
// together; the leader's at the top.
void print_end_labels(const ChartFrame& f, const RacePoints& points,
                      const std::vector<std::string>& names, const ChartSize& size,
                      std::FILE* out) {
  std::vector<double> ys;
  for (const std::size_t team : points.final_order) {
    ys.push_back(y_of(f, points.half_points.back()[team]) + 4);
  }
  for (std::size_t i = 1; i < ys.size(); ++i) ys[i] = std::max(ys[i], ys[i - 1] + kLabelGap);
  const double overflow = ys.empty() ? 0 : ys.back() - (size.height - 30);
  for (std::size_t i = 0; i < ys.size(); ++i) {
    const std::size_t team = points.final_order[i];
    char place[96];
    std::snprintf(place, sizeof place, " x=\"%.1f\" y=\"%.1f\" fill=\"%s\"", f.right + 8,
                  overflow > 0 ? ys[i] - overflow : ys[i], team_colour(team).c_str());
    const std::string attributes =
        " class=\"end\" data-team=\"" + html_text(names[team]) + "\"" + place;
    print_element("text", names[team] + (ends_tied(points, team) ? " (tied)" : ""), out,
                  attributes);
    std::fputs("\n", out);
  }
}

void print_chart(const RacePoints& points, const std::vector<std::string>& names,
                 const RaceDays& race, const ChartMarks& marks, const TieOffsets& offsets,
                 const ChartFrame& frame, const ChartSize& size, const char* chart_class,
                 std::FILE* out) {
  std::fprintf(out,
               "<svg class=\"chart %s\" viewBox=\"0 0 %.0f %.0f\" width=\"%.0f\" height=\"%.0f\" "
               "role=\"img\" aria-label=\"Total points by date\">\n",
               chart_class, size.width, size.height, size.width, size.height);
  print_axes(frame, points, race, size, out);
  // Room for the longest line, taken once for all the chart's lines.
  const std::unique_ptr<char[]> steps =
      std::make_unique_for_overwrite<char[]>(points.dates.size() * kStepRoom + 8);
  // The leader's line drawn last, over the others.
  for (auto team = points.final_order.rbegin(); team != points.final_order.rend(); ++team) {
    print_line(frame, points, race, marks, offsets, *team, names[*team], steps.get(), out);
  }
  if (size.end_labels) print_end_labels(frame, points, names, size, out);
  std::fputs("</svg>\n", out);
}

void print_legend(const RacePoints& points, const std::vector<std::string>& names, std::FILE* out) {
  std::fputs("<ul class=\"legend\">\n", out);
  for (const std::size_t team : points.final_order) {
    std::fprintf(out,
                 "<li><svg width=\"28\" height=\"10\" aria-hidden=\"true\"><line x1=\"1\" "
                 "y1=\"5\" x2=\"27\" y2=\"5\"%s stroke-width=\"3\"/></svg>",
                 stroke_attributes(team).c_str());
    print_html_text(names[team], out);
    std::fputs("</li>\n", out);
  }
  std::fputs("</ul>\n", out);
}

}  // namespace

std::string team_colour(std::size_t i) {
  if (i < kPaletteSize * std::size(kDashes)) return kPalette[i % kPaletteSize];
  return hue_colour(std::fmod(static_cast<double>(i) * 137.508, 360.0));
}

std::string team_dashes(std::size_t i) { return kDashes[i / kPaletteSize % std::size(kDashes)]; }

ChartFrame chart_frame(const RacePoints& points, const ChartSize& size) {
  return frame_of(points, totals_range(points), size);
}

std::vector<std::size_t> race_breaks(const RacePoints& points) { return race_days(points).breaks; }

TieOffsets tie_offsets(const RacePoints& points) {
  TieOffsets ties;
  ties.teams = points.half_points.empty() ? 0 : points.half_points.front().size();
  ties.offsets.assign(points.half_points.size() * ties.teams, 0.0);
  std::vector<std::size_t> order;  // the teams by total, then in the final standings' order
  for (std::size_t d = 0; d < points.half_points.size(); ++d) {
    const std::vector<int>& totals = points.half_points[d];
    // Sorted by insertion, which keeps the order of teams level as a
    // stable sort does, without its buffer a date.
    order = points.final_order;
    for (std::size_t k = 1; k < order.size(); ++k) {
      const std::size_t team = order[k];
      std::size_t at = k;
      for (; at > 0 && totals[order[at - 1]] < totals[team]; --at) order[at] = order[at - 1];
      order[at] = team;
    }
    double* const date_offsets = ties.offsets.data() + d * ties.teams;
    for (std::size_t first = 0; first < order.size();) {
      std::size_t end = first + 1;
      while (end < order.size() && totals[order[end]] == totals[order[first]]) ++end;
      if (end - first > 1) {  // a team alone keeps its offset of 0
        const double middle = static_cast<double>(end - first - 1) / 2;
        for (std::size_t k = first; k < end; ++k) {
          date_offsets[order[k]] = (static_cast<double>(k - first) - middle) * kTieGap;
        }
      }
      first = end;
    }
  }
  return ties;
}

long round_half_away(double value) {
  // Past 2^52 every double is whole; a NaN or an infinity the library's.
  if (!(std::fabs(value) < 0x1p52)) return std::lround(value);
  const long whole = static_cast<long>(value);             // toward zero
  const double rest = value - static_cast<double>(whole);  // exact: the bits below the point
  if (rest >= 0.5) return whole + 1;
  if (rest <= -0.5) return whole - 1;
  return whole;
}

void print_race_chart(const RacePoints& points, const std::vector<std::string>& names,
                      std::FILE* out) {
  if (points.dates.empty() || !points.dates.front()) return;
  std::fputs("<figure class=\"race\">\n", out);
  const TieOffsets offsets = tie_offsets(points);
  const RaceDays race = race_days(points);
  const TotalsRange range = totals_range(points);
  const ChartFrame wide = frame_of(points, range, kWideChart);
  const ChartFrame narrow = frame_of(points, range, kNarrowChart);
  ChartMarks wide_marks;
  ChartMarks narrow_marks;
  chart_marks(race, range, wide, narrow, wide_marks, narrow_marks);
  print_chart(points, names, race, wide_marks, offsets, wide, kWideChart, "chart-wide", out);
  print_chart(points, names, race, narrow_marks, offsets, narrow, kNarrowChart, "chart-narrow",
              out);
  std::fputs("<figcaption>\n", out);
  print_legend(points, names, out);
  std::fputs("</figcaption>\n</figure>\n", out);
}

}  // namespace scorby
