#include "league_outputs/race_chart.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "calendar/day_count.h"
#include "league_outputs/html_writer.h"

namespace scorby {

namespace {

constexpr double kWidth = 760;
constexpr double kHeight = 400;
constexpr double kLabelGap = 13;  // between the names at the lines' ends
constexpr double kTickGap = 84;   // between the dates under the axis
constexpr int kMostTicks = 6;     // on the points axis

constexpr const char* kPalette[] = {"#1f77b4", "#d62728", "#2ca02c", "#ff7f0e",
                                    "#9467bd", "#8c564b", "#e377c2", "#17becf",
                                    "#bcbd22", "#393b79", "#e7ba52", "#637939"};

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

void print_axes(const ChartFrame& f, const RacePoints& points, std::FILE* out) {
  std::fprintf(out, "<rect class=\"plot\" x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\"/>\n",
               f.left, f.top, f.right - f.left, f.bottom - f.top);
  for (double tick = f.low; tick <= f.high + f.step / 2; tick += f.step) {
    const double y = y_of(f, static_cast<int>(std::lround(tick * 2)));
    std::fprintf(out, "<line class=\"grid\" x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\"/>\n",
                 f.left, y, f.right, y);
    std::fprintf(out, "<text class=\"tick\" x=\"%.1f\" y=\"%.1f\" text-anchor=\"end\">%g</text>\n",
                 f.left - 6, y + 4, tick);
  }
  // The last date's label first, then each that keeps its distance.
  const double last_x = x_of(f, f.last_day);
  std::vector<std::size_t> labelled = {points.dates.size() - 1};
  double next_x = f.left;
  for (std::size_t d = 0; d + 1 < points.dates.size(); ++d) {
    const double x = x_of(f, day_of(points.dates[d]));
    if (x < next_x || x > last_x - kTickGap) continue;
    labelled.push_back(d);
    next_x = x + kTickGap;
  }
  for (const std::size_t d : labelled) {
    const double x = x_of(f, day_of(points.dates[d]));
    std::fprintf(out, "<line class=\"axis\" x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\"/>\n", x,
                 f.bottom, x, f.bottom + 5);
    std::fprintf(out,
                 "<text class=\"tick\" x=\"%.1f\" y=\"%.1f\" text-anchor=\"middle\">%s</text>\n", x,
                 f.bottom + 19, iso_date(*points.dates[d]).c_str());
  }
  std::fprintf(out, "<polyline class=\"axis\" points=\"%.1f,%.1f %.1f,%.1f %.1f,%.1f\"/>\n", f.left,
               f.top, f.left, f.bottom, f.right, f.bottom);
  std::fprintf(
      out,
      "<text class=\"axis-title\" x=\"%.1f\" y=\"%.1f\" text-anchor=\"middle\">Date</text>\n"
      "<text class=\"axis-title\" transform=\"rotate(-90)\" x=\"%.1f\" y=\"16\" "
      "text-anchor=\"middle\">Points</text>\n",
      (f.left + f.right) / 2, kHeight - 12, -(f.top + f.bottom) / 2);
}

// A coordinate to a tenth, without a floating-point conversion: a line
// has a point a date.
void append_tenths(std::string& text, double value) {
  long tenths = std::lround(value * 10);
  if (tenths < 0) text += '-';
  tenths = std::labs(tenths);
  char digits[24];
  char* end = std::to_chars(digits, digits + sizeof digits, tenths / 10).ptr;
  text.append(digits, static_cast<std::size_t>(end - digits));
  text += '.';
  text += static_cast<char>('0' + tenths % 10);
}

// A team's line, from the first date to the last (`xs` are the dates'),
// and a dot at its end.
void print_line(const ChartFrame& f, const RacePoints& points, const std::vector<double>& xs,
                std::size_t team, const std::string& name, std::FILE* out) {
  const std::string colour = team_colour(team);
  std::string line = "<polyline class=\"team\" data-team=\"" + html_text(name) + "\" stroke=\"" +
                     colour + "\" points=\"";
  for (std::size_t d = 0; d < points.dates.size(); ++d) {
    if (d > 0) line += ' ';
    append_tenths(line, xs[d]);
    line += ',';
    append_tenths(line, y_of(f, points.half_points[d][team]));
  }
  line += "\"/>\n";
  std::fwrite(line.data(), 1, line.size(), out);
  std::fprintf(out, "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"3.5\" fill=\"%s\"/>\n",
               x_of(f, f.last_day), y_of(f, points.half_points.back()[team]), colour.c_str());
}

// Each name beside its line's end, moved apart where lines end close
// together; the leader's at the top.
void print_end_labels(const ChartFrame& f, const RacePoints& points,
                      const std::vector<std::string>& names, std::FILE* out) {
  std::vector<double> ys;
  for (const std::size_t team : points.final_order) {
    ys.push_back(y_of(f, points.half_points.back()[team]) + 4);
  }
  for (std::size_t i = 1; i < ys.size(); ++i) ys[i] = std::max(ys[i], ys[i - 1] + kLabelGap);
  const double overflow = ys.empty() ? 0 : ys.back() - (kHeight - 30);
  for (std::size_t i = 0; i < ys.size(); ++i) {
    const std::size_t team = points.final_order[i];
    char attributes[96];
    std::snprintf(attributes, sizeof attributes, " class=\"end\" x=\"%.1f\" y=\"%.1f\" fill=\"%s\"",
                  f.right + 8, overflow > 0 ? ys[i] - overflow : ys[i], team_colour(team).c_str());
    print_element("text", names[team], out, attributes);
    std::fputs("\n", out);
  }
}

void print_legend(const RacePoints& points, const std::vector<std::string>& names, std::FILE* out) {
  std::fputs("<ul class=\"legend\">\n", out);
  for (const std::size_t team : points.final_order) {
    std::fprintf(out,
                 "<li><svg width=\"24\" height=\"10\" aria-hidden=\"true\"><line x1=\"1\" "
                 "y1=\"5\" x2=\"23\" y2=\"5\" stroke=\"%s\" stroke-width=\"3\"/></svg>",
                 team_colour(team).c_str());
    print_html_text(names[team], out);
    std::fputs("</li>\n", out);
  }
  std::fputs("</ul>\n", out);
}

}  // namespace

std::string team_colour(std::size_t i) {
  if (i < std::size(kPalette)) return kPalette[i];
  return hue_colour(std::fmod(static_cast<double>(i) * 137.508, 360.0));
}

ChartFrame chart_frame(const RacePoints& points) {
  ChartFrame f{56,
               kWidth - 150,
               16,
               kHeight - 56,
               day_of(points.dates.front()),
               day_of(points.dates.back()),
               0,
               0,
               1};
  int low = 0;
  int high = 0;
  bool first = true;
  for (const std::vector<int>& line : points.half_points) {
    for (const int half_points : line) {
      low = first ? half_points : std::min(low, half_points);
      high = first ? half_points : std::max(high, half_points);
      first = false;
    }
  }
  f.step = tick_step((high - low) / 2.0);
  f.low = std::floor(low / 2.0 / f.step) * f.step;
  f.high = std::ceil(high / 2.0 / f.step) * f.step;
  if (f.high <= f.low) f.high = f.low + f.step;
  return f;
}

void print_race_chart(const RacePoints& points, const std::vector<std::string>& names,
                      std::FILE* out) {
  if (points.dates.empty() || !points.dates.front()) return;
  const ChartFrame frame = chart_frame(points);
  std::fprintf(out,
               "<figure class=\"race\">\n"
               "<svg class=\"chart\" viewBox=\"0 0 %.0f %.0f\" width=\"%.0f\" height=\"%.0f\" "
               "role=\"img\" aria-label=\"Total points by date\">\n",
               kWidth, kHeight, kWidth, kHeight);
  print_axes(frame, points, out);
  // Each date's place on the axis, worked once for all the lines.
  std::vector<double> xs;
  xs.reserve(points.dates.size());
  for (const std::optional<int>& date : points.dates) xs.push_back(x_of(frame, day_of(date)));
  // The leader's line drawn last, over the others.
  for (auto team = points.final_order.rbegin(); team != points.final_order.rend(); ++team) {
    print_line(frame, points, xs, *team, names[*team], out);
  }
  print_end_labels(frame, points, names, out);
  std::fputs("</svg>\n<figcaption>\n", out);
  print_legend(points, names, out);
  std::fputs("</figcaption>\n</figure>\n", out);
}

}  // namespace scorby
