#include "league_outputs/page_reports.h"

#include <string>
#include <string_view>
#include <vector>

#include "league_outputs/html_writer.h"
#include "league_outputs/text_output.h"
#include "reports/rates.h"
#include "reports/roster_totals.h"

namespace scorby {

namespace {

using Cells = std::vector<std::string>;

const Cells kBattingHeader = {"Name", "Team", "POS", "AB", "H", "AVG", "HR", "BI",
                              "SB",   "CS",   "2B",  "3B", "R", "E",   "SO", "BB"};
const Cells kPitchingHeader = {"Name", "Team", "W", "L",  "Sv",    "IP", "R",
                               "ER",   "ERA",  "H", "BB", "Ratio", "SO", "HR"};

std::string number(std::int32_t value) { return std::to_string(value); }

std::string fixed(float value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
  return text;
}

// The name as the roster line has it, in capitals as the reports show a
// line that names no record.
std::string not_found_name(const RosterEntry& entry) {
  return upper_cased(full_name(field_text(entry.first), field_text(entry.last)));
}

template <class Record>
std::string name_of(const ReportLine<Record>& line) {
  std::string name = line.figures != nullptr ? full_name(field_text(line.figures->first),
                                                         field_text(line.figures->last))
                                             : not_found_name(*line.entry);
  if (*line.mark != '\0') name += std::string(" ") + line.mark;
  return name;
}

// A row of cells, the first the name's; `tag` "th" or "td".
void print_row(const Cells& cells, const char* tag, const char* row_class, std::FILE* out) {
  std::fprintf(out, *row_class != '\0' ? "<tr class=\"%s\">" : "<tr%s>", row_class);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    print_element(tag, cells[i], out, i == 0 ? " class=\"name\"" : "");
  }
  std::fputs("</tr>\n", out);
}

template <class Record>
const char* row_class(const ReportLine<Record>& line) {
  if (line.figures == nullptr) return "missing";
  if (std::string_view(line.mark) == kReserveMark) return "reserve";
  return *line.mark != '\0' ? "gone" : "";
}

Cells batting_cells(const Batter& b, float average) {
  return {
      "",           b.team,       b.pos,        number(b.ab), number(b.h),       fixed(average, 3),
      number(b.hr), number(b.bi), number(b.sb), number(b.cs), number(b.doubles), number(b.triples),
      number(b.r),  number(b.e),  number(b.so), number(b.bb)};
}

Cells pitching_cells(const Pitcher& p, const PitchingRates& rates) {
  return {"",           p.team,       number(p.w),
          number(p.l),  number(p.sv), innings_text(p),
          number(p.r),  number(p.er), fixed(rates.era, 2),
          number(p.h),  number(p.bb), fixed(rates.ratio, 3),
          number(p.so), number(p.hr)};
}

// The table of a report: the header, a row a line, the totals row.
template <class Record, class LineCells, class TotalsCells>
void print_table(const char* caption, const Cells& header, const ReportLines<Record>& lines,
                 LineCells line_cells, TotalsCells totals_cells, std::FILE* out) {
  std::fputs("<div class=\"wide\"><table class=\"report\">\n", out);
  print_element("caption", caption, out);
  std::fputs("\n<thead>", out);
  print_row(header, "th", "", out);
  std::fputs("</thead>\n<tbody>\n", out);
  std::vector<const Record*> figures;
  for (const ReportLine<Record>& line : lines) {
    Cells cells = line.figures != nullptr ? line_cells(*line.figures) : Cells(header.size(), "-");
    cells[0] = name_of(line);
    print_row(cells, "td", row_class(line), out);
    figures.push_back(line.figures);
  }
  std::fputs("</tbody>\n<tfoot>", out);
  Cells totals = totals_cells(figures);
  totals[0] = "Totals";
  print_row(totals, "td", "", out);
  std::fputs("</tfoot>\n</table></div>\n", out);
}

}  // namespace

void print_batting_table(const ReportLines<Batter>& lines, std::FILE* out) {
  print_table(
      "Batting", kBattingHeader, lines,
      [](const Batter& b) { return batting_cells(b, batting_average(b.h, b.ab)); },
      [](const std::vector<const Batter*>& figures) {
        const BattingTotals totals = batting_totals_of(figures);
        Cells cells = batting_cells(totals.sums, totals.rates.average);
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
        cells[1] = "";
        return cells;
      },
      out);
}

}  // namespace scorby
