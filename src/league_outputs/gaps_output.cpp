/*
 * Writes the same gaps three ways: aligned text and CSV for the whole league, and an HTML table
 * for one team. A gap is found by its category's index, and in the league's two forms by its
 * team's index in the standings first, so standings, gaps and categories must agree in order and
 * size. Small helpers turn a gap into cells, which keeps the wording of the text and the page
 * alike; the CSV shares the helpers for points but writes its amounts bare.
 */
#include "league_outputs/gaps_output.h"

#include <string>

#include "league_figures/category_values.h"
#include "league_outputs/csv_writer.h"
#include "league_outputs/html_writer.h"

namespace scorby {

namespace {

constexpr const char* kNone = "-";

// An empty optional alone gives the dash: an amount of 0 is still an amount and is written with
// its unit.
std::string amount_text(const std::optional<std::int64_t>& amount, std::string_view unit) {
  if (!amount) return kNone;
  return std::to_string(*amount) + " " + std::string(unit);
}

// The points a gap gains or risks, none where it has no amount.
std::string points_cell(const std::optional<std::int64_t>& amount, int half_points,
                        const char* none) {
  return amount ? points_text(half_points) : none;
}

// Reaching a minimum has an amount but no points to name, so a gap with to_minimum set gives none
// even when to_pass is filled.
std::string gained_cell(const CategoryGap& gap, const char* none) {
  return gap.to_minimum ? none : points_cell(gap.to_pass, gap.gained_half_points, none);
}

// Header and rows share this format, so their columns line up. The widths are minimums: a longer
// cell isn't cut but pushes the rest of its row to the right.
constexpr const char* kLineFormat = "%-5s %6s %4s  %-27s %5s  %-25s %7s\n";

}  // namespace

std::string pass_text(const CategoryGap& gap) {
  const std::string text = amount_text(gap.to_pass, gap.pass_unit);
  return gap.to_minimum ? text + " to the minimum" : text;
}

std::string margin_text(const CategoryGap& gap) { return amount_text(gap.margin, gap.margin_unit); }

void print_gaps(const LeagueGaps& gaps, const Categories& categories, std::FILE* out) {
  std::fputs("What it takes to gain a point\n", out);
  for (std::size_t i = 0; i < gaps.standings.size(); ++i) {
    const Standing& s = gaps.standings[i];
    std::fprintf(out, "\n%s: rank %d, %s points\n", s.team->name.c_str(), s.rank,
                 points_text(s.total_half_points).c_str());
    // fprintf returns the count of characters written, here 87 columns and the line end, 88 in
    // all. The loop below counts from 1 to leave the line end out, and so draws 87 dashes.
    const int width = std::fprintf(out, kLineFormat, "Cat", "Value", "Pts", "To pass", "Gains",
                                   "Margin", "At risk");
    for (int k = 1; k < width; ++k) std::fputc('-', out);
    std::fputc('\n', out);
    for (std::size_t c = 0; c < categories.size(); ++c) {
      const CategoryGap& gap = gaps.gaps[i][c];
      std::fprintf(out, kLineFormat, std::string(categories[c]->name).c_str(),
                   category_text(*categories[c], *s.team).c_str(),
                   points_text(s.half_points[c]).c_str(), pass_text(gap).c_str(),
                   gained_cell(gap, kNone).c_str(), margin_text(gap).c_str(),
                   points_cell(gap.margin, gap.risked_half_points, kNone).c_str());
    }
  }
  std::fputc('\f', out);
}

void print_gaps_csv(const LeagueGaps& gaps, const Categories& categories, std::FILE* out) {
  const std::string header[] = {"team",    "category",      "value",  "points",
                                "to_pass", "points_gained", "margin", "points_at_risk"};
  write_csv_row(out, header);
  for (std::size_t i = 0; i < gaps.standings.size(); ++i) {
    const Standing& s = gaps.standings[i];
    for (std::size_t c = 0; c < categories.size(); ++c) {
      const CategoryGap& gap = gaps.gaps[i][c];
      // The cells must keep the order of the header above, as nothing else ties the two together.
      // Absent amounts are empty strings here, not the dash, so these columns hold numbers or
      // nothing.
      const std::string cells[] = {s.team->name,
                                   std::string(categories[c]->name),
                                   category_text(*categories[c], *s.team, Rounding::kUnrounded),
                                   points_text(s.half_points[c]),
                                   gap.to_pass ? std::to_string(*gap.to_pass) : "",
                                   gained_cell(gap, ""),
                                   gap.margin ? std::to_string(*gap.margin) : "",
                                   points_cell(gap.margin, gap.risked_half_points, "")};
      write_csv_row(out, cells);
    }
  }
}

void print_gaps_table(const Standing& standing, const std::vector<CategoryGap>& gaps,
                      const Categories& categories, std::FILE* out) {
  std::fputs(
      "<h3>What it takes</h3>\n<div class=\"wide\"><table class=\"gaps\">\n"
      "<thead><tr><th class=\"name\">Category</th><th>Value</th><th>Pts</th><th>To pass</th>"
      "<th>Gains</th><th>Margin</th><th>At risk</th></tr></thead>\n<tbody>\n",
      out);
  for (std::size_t c = 0; c < categories.size(); ++c) {
    const CategoryGap& gap = gaps[c];
    std::string value = category_text(*categories[c], *standing.team);
    // Blanks in front serve aligned text, not a table cell. For a value that is empty or all
    // blanks the search gives npos, and erase then leaves an empty string.
    value.erase(0, value.find_first_not_of(' '));
    std::fputs("<tr>", out);
    print_element("td", categories[c]->name, out, " class=\"name\"");
    print_element("td", value, out);
    print_element("td", points_text(standing.half_points[c]), out);
    print_element("td", pass_text(gap), out);
    print_element("td", gained_cell(gap, kNone), out);
    print_element("td", margin_text(gap), out);
    print_element("td", points_cell(gap.margin, gap.risked_half_points, kNone), out);
    std::fputs("</tr>\n", out);
  }
  std::fputs("</tbody>\n</table></div>\n", out);
}

}  // namespace scorby
