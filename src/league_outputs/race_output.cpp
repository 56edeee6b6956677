/*
 * Writes how a league's standings moved from date to date, as a fixed-width text table or as CSV
 * rows. The table starts from points already gathered: one pass over the dates sizes the columns,
 * a second writes the lines, and both follow final_order, so column i is the same team throughout.
 * The CSV is fed a day at a time by for_each_race_day and carries just the last day's totals
 * forward, so its change column relies on the days arriving in date order.
 */
#include "league_outputs/race_output.h"

#include <algorithm>
#include <optional>

#include "calendar/day_count.h"
#include "league_figures/category_values.h"
#include "league_figures/standings.h"
#include "league_outputs/csv_writer.h"
#include "text/utf8_text.h"

namespace scorby {

namespace {

constexpr int kDateWidth = 10;  // YYYY-MM-DD

std::string date_text(const std::optional<int>& date) { return date ? iso_date(*date) : ""; }

// Each column as wide as its team's name and its widest total: the
// largest, since no total is below 0.
std::vector<int> column_widths(const RacePoints& points, const std::vector<std::string>& names) {
  std::vector<int> widths;
  // Widths are pushed in final_order, so widths[i] belongs to team final_order[i], not to team i.
  for (const std::size_t team : points.final_order) {
    int most = 0;
    for (const std::vector<int>& line : points.half_points) most = std::max(most, line[team]);
    widths.push_back(std::max(static_cast<int>(text_columns(names[team])),
                              static_cast<int>(points_text(most).size())));
  }
  return widths;
}

}  // namespace

void print_race_table(const RacePoints& points, const std::vector<std::string>& names,
                      std::FILE* out) {
  const std::vector<int> widths = column_widths(points, names);
  std::fputs("Standings by date\n", out);
  std::fprintf(out, "%-*s", kDateWidth, "Date");
  int width = kDateWidth;
  for (std::size_t i = 0; i < widths.size(); ++i) {
    std::fprintf(
        out, " %s",
        padded(names[points.final_order[i]], static_cast<std::size_t>(widths[i]), Align::kRight)
            .c_str());
    // The rule has to span the header: two columns 4 and 5 wide make 10 + 5 + 6 = 21 dashes.
    width += 1 + widths[i];
  }
  std::fputc('\n', out);
  for (int i = 0; i < width; ++i) std::fputc('-', out);
  std::fputc('\n', out);
  // A line in one write, made in place: a league's race has a line for
  // every date and a total for every team on it.
  std::string line;
  char total[kPointsTextSize];
  for (std::size_t d = 0; d < points.dates.size(); ++d) {
    line = date_text(points.dates[d]);
    // An undated line starts empty and becomes ten blanks here, which keeps its totals under their
    // names.
    line.resize(kDateWidth, ' ');
    const std::vector<int>& half_points = points.half_points[d];
    for (std::size_t i = 0; i < widths.size(); ++i) {
      const std::size_t length = write_points_text(half_points[points.final_order[i]], total);
      const auto column = static_cast<std::size_t>(widths[i]);
      // One blank separates the columns and the rest aligns right: "12.5" in a column of 6 gets 1
      // + 6 - 4 = 3 blanks. The min keeps the unsigned subtraction from wrapping.
      line.append(1 + column - std::min(length, column), ' ');
      line.append(total, length);
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), out);
  }
  std::fputc('\f', out);
}

void print_race_csv(const RaceTally& tally, const std::vector<std::size_t>& ranked,
                    const Categories& categories, const std::vector<Minimum>& minimums,
                    std::FILE* out) {
  std::vector<std::string> cells = {"date", "rank", "team", "total", "change"};
  for (const Category* c : categories) {
    cells.emplace_back(c->name);
    cells.push_back(std::string(c->name) + "_pts");
  }
  write_csv_row(out, cells);
  std::vector<std::optional<int>> before(ranked.size());  // each team's total on the date before
  for_each_race_day(
      tally, ranked, categories,
      [&](const RaceDay& day) {
        std::vector<std::optional<int>> totals(ranked.size());
        for (const Standing& s : day.standings) {
          // Rows come in rank order but before and totals go by place in ranked, so the place is
          // looked up for each row.
          const std::size_t team = ranked_team_of(day, s);
          const std::optional<int> earlier = before[team];
          cells = {date_text(day.date), std::to_string(s.rank), s.team->name,
                   points_text(s.total_half_points),
                   earlier ? points_text(s.total_half_points - *earlier) : ""};
          for (std::size_t c = 0; c < categories.size(); ++c) {
            cells.push_back(category_text(*categories[c], *s.team, Rounding::kUnrounded));
            cells.push_back(points_text(s.half_points[c]));
          }
          write_csv_row(out, cells);
          totals[team] = s.total_half_points;
        }
        // Replaced whole after the day's rows, so a team without a standing on this day would have
        // an empty change on the next.
        before = std::move(totals);
      },
      minimums);
}

}  // namespace scorby
