/*
 * Prints a team's or the free agents' batting and pitching lines as HTML tables. Both public table
 * functions go through print_table, handing it a header and two functions: one turns a record into
 * cells, the other turns the records' totals into the closing row. Cells are placed by looking up
 * their heading's text in the header, so the header alone decides the order of the columns. A line
 * without figures gets its name and a phrase across the other columns instead of cells.
 */
#include "league_outputs/page_reports.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "league_outputs/html_writer.h"
#include "league_outputs/page_rates.h"
#include "league_outputs/text_output.h"
#include "registry/counter_table.h"
#include "reports/rates.h"
#include "reports/roster_totals.h"

namespace scorby {

namespace {

using Cells = std::vector<std::string>;

// These texts are also lookup keys: the counters' report names and the literals in batting_cells
// must match them exactly. Name must stay first, with Team and POS next, because the name and the
// totals row's blanks are set by position.
const Cells kBattingHeader = {"Name", "Team", "POS", "AB", "H", "AVG", "HR", "BI",
                              "SB",   "CS",   "2B",  "3B", "R", "E",   "SO", "BB"};
const Cells kPitchingHeader = {"Name", "Team", "W", "L",  "Sv",    "IP", "R",
                               "ER",   "ERA",  "H", "BB", "Ratio", "SO", "HR"};

std::string number(std::int32_t value) { return std::to_string(value); }

constexpr const char* kNoGame = "no game in these dates";

// The record's name; for a line that names no record, the name as the
// roster line writes it.
template <class Record>
std::string name_of(const ReportLine<Record>& line) {
  std::string name =
      line.figures != nullptr
          ? full_name(field_text(line.figures->first), field_text(line.figures->last))
          : full_name(field_text(line.entry->first), field_text(line.entry->last));
  // An empty mark adds nothing, not even the space.
  if (*line.mark != '\0') name += std::string(" ") + line.mark;
  return name;
}

void print_row_start(const char* row_class, std::FILE* out) {
  // Both formats take the one argument: without a class, %s prints the empty string and the row
  // opens as a plain <tr>.
  std::fprintf(out, *row_class != '\0' ? "<tr class=\"%s\">" : "<tr%s>", row_class);
}

// A row of cells, the first the name's, which stays in place while the
// table scrolls sideways; `tag` "th" or "td".
void print_row(const Cells& cells, const char* tag, const char* row_class, std::FILE* out) {
  print_row_start(row_class, out);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    print_element(tag, cells[i], out, i == 0 ? " class=\"name fixed\"" : "");
  }
  std::fputs("</tr>\n", out);
}

// A player without a game: his name, then the words across the figures.
void print_no_game_row(const std::string& name, std::size_t columns, std::FILE* out) {
  print_row_start("missing", out);
  print_element("td", name, out, " class=\"name fixed\"");
  // The phrase spans all columns but the name's: 15 of batting's 16, 13 of pitching's 14.
  print_element("td", kNoGame, out,
                " class=\"no-game\" colspan=\"" + std::to_string(columns - 1) + "\"");
  std::fputs("</tr>\n", out);
}

// The order of the tests matters: a line without figures is "missing" whatever its mark, and the
// reserve mark is tested by its text before any other mark makes the row "gone".
template <class Record>
const char* row_class(const ReportLine<Record>& line) {
  if (line.figures == nullptr) return "missing";
  if (std::string_view(line.mark) == kReserveMark) return "reserve";
  return *line.mark != '\0' ? "gone" : "";
}

// A name not in the header gives header.size(), one past the last column; counter_cells makes room
// for that index, so other callers must pass a heading that exists.
std::size_t column_of(const Cells& header, std::string_view name) {
  return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) - header.begin());
}

// A row's cells under `header`: each counter under its report column, the
// other cells left to fill.
template <class Record>
Cells counter_cells(const Cells& header, const Record& record) {
  Cells cells(header.size() + 1);  // the last, past the header, takes what it does not show
  for (const Counter<Record>& counter : counter_table<Record>()) {
    cells[column_of(header, counter.report)] = number(record.*counter.member);
  }
  cells.pop_back();
  return cells;
}

// The average is passed in rather than worked out here, so that the totals row can use the one
// that comes with its sums.
Cells batting_cells(const Batter& b, float average) {
  Cells cells = counter_cells(kBattingHeader, b);
  cells[column_of(kBattingHeader, "Team")] = b.team;
  cells[column_of(kBattingHeader, "POS")] = b.pos;
  cells[column_of(kBattingHeader, "AVG")] = page_rate(average, Shown::kAverage);
  return cells;
}

Cells pitching_cells(const Pitcher& p, const PitchingRates& rates) {
  Cells cells = counter_cells(kPitchingHeader, p);
  cells[column_of(kPitchingHeader, "Team")] = p.team;
  cells[column_of(kPitchingHeader, "IP")] = innings_text(p);
  cells[column_of(kPitchingHeader, "ERA")] = page_rate(rates.era, Shown::kPerNine);
  cells[column_of(kPitchingHeader, "Ratio")] = page_rate(rates.ratio, Shown::kRatio);
  return cells;
}

// The table of a report: the header, a row a line, the totals row.
template <class Record, class LineCells, class TotalsCells>
void print_table(const char* caption, const Cells& header, const ReportLines<Record>& lines,
                 LineCells line_cells, TotalsCells totals_cells, std::FILE* out) {
  print_scroll_hint("report-hint", out);
  std::fputs("<div class=\"wide\"><table class=\"report\">\n", out);
  print_element("caption", caption, out);
  std::fputs("\n<thead>", out);
  print_row(header, "th", "", out);
  std::fputs("</thead>\n<tbody>\n", out);
  std::vector<const Record*> figures;
  for (const ReportLine<Record>& line : lines) {
    // Pushed before the null test, so the totals function receives one pointer a line, null for a
    // player without a game.
    figures.push_back(line.figures);
    if (line.figures == nullptr) {
      print_no_game_row(name_of(line), header.size(), out);
      continue;
    }
    Cells cells = line_cells(*line.figures);
    // Cell 0 is filled here, not by line_cells, because the name and its mark belong to the line
    // and not to the record alone.
    cells[0] = name_of(line);
    print_row(cells, "td", row_class(line), out);
  }
  std::fputs("</tbody>\n<tfoot>", out);
  Cells totals = totals_cells(figures);
  totals[0] = "Totals";
  print_row(totals, "td", "", out);
  std::fputs("</tfoot>\n</table></div>\n", out);
}

}  // namespace

// The page's styles hide the hint until a media query for its class matches; for "report-hint"
// that is a window of at most 720 + 24 = 744 pixels.
void print_scroll_hint(const char* hint_class, std::FILE* out) {
  std::fprintf(out, "<p class=\"scroll-hint %s\">%s</p>\n", hint_class, kScrollHint);
}

void print_batting_table(const ReportLines<Batter>& lines, std::FILE* out) {
  print_table(
      "Batting", kBattingHeader, lines,
      [](const Batter& b) { return batting_cells(b, batting_average(b.h, b.ab)); },
      [](const std::vector<const Batter*>& figures) {
        const BattingTotals totals = batting_totals_of(figures);
        Cells cells = batting_cells(totals.sums, totals.rates.average);
        // Team and POS describe one player, so they stay blank in the totals.
        cells[1] = cells[2] = "";
        return cells;
      },
      out);
}

void print_pitching_table(const ReportLines<Pitcher>& lines, std::FILE* out) {
  print_table(
      "Pitching", kPitchingHeader, lines,
      [](const Pitcher& p) { return pitching_cells(p, pitching_rates(p)); },
      [](const std::vector<const Pitcher*>& figures) {
        const PitchingTotals totals = pitching_totals_of(figures);
        Cells cells = pitching_cells(totals.sums, totals.rates);
        // Only Team is blanked: pitching has no POS column, and cell 2 here holds the wins.
        cells[1] = "";
        return cells;
      },
      out);
}

}  // namespace scorby
