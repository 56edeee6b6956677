#include "reports/batting_report.h"

#include <cstddef>
#include <vector>

#include "reports/rates.h"
#include "reports/roster.h"
#include "reports/roster_totals.h"
#include "reports/rule_line.h"

namespace scorby {

namespace {

// Every line of the report has 17 columns, written in two pieces: the
// first nine columns, then the last eight with the line end.
inline constexpr std::size_t kColumns = 17;

// A line of texts only: the column header, the totals header and the
// line of a roster entry that has no record.
template <std::size_t N>
void print_labels(std::FILE* out, const char* const (&t)[N], const char* mark = "") {
  static_assert(N == kColumns, "one text for each column");
  std::fprintf(out, "%4.4s %-11.11s %4s %3s %3s %3s %5s %3s %3s ", t[0], t[1], t[2], t[3], t[4],
               t[5], t[6], t[7], t[8]);
  std::fprintf(out, "%3s %3s %3s %3s %3s %3s %3s %3s", t[9], t[10], t[11], t[12], t[13], t[14],
               t[15], t[16]);
  end_report_line(out, mark);
}

// The last eight columns of a data or totals line, then its mark.
void print_trailing_figures(std::FILE* out, const Batter& b, const char* mark = "") {
  std::fprintf(out, "%3d %3d %3d %3d %3d %3d %3d %3d", b.sb, b.cs, b.doubles, b.triples, b.r, b.e,
               b.so, b.bb);
  end_report_line(out, mark);
}

void print_not_found(std::FILE* out, const RosterEntry& entry, const char* mark) {
  const std::string first = upper_cased(field_text(entry.first));
  const std::string last = upper_cased(field_text(entry.last));
  print_labels(out,
               {first.c_str(), last.c_str(), "---", "---", "-", "-", "-----", "-", "-", "-", "-",
                "-", "-", "-", "-", "-", "-"},
               mark);
}

void print_batter(std::FILE* out, const Batter& b, const char* mark) {
  std::fprintf(out, "%4.4s %-11.11s %4s %3s %3d %3d %4.3f %3d %3d ", b.first, b.last, b.team, b.pos,
               b.ab, b.h, static_cast<double>(batting_average(b.h, b.ab)), b.hr, b.bi);
  print_trailing_figures(out, b, mark);
}

// The totals line stands "TOTALS:" right-aligned where the names go.
void print_totals(std::FILE* out, const BattingTotals& totals) {
  const Batter& sums = totals.sums;
  std::fprintf(out, "%4.4s %11.11s %4s %3s %3d %3d %4.3f %3d %3d ", "", "TOTALS:", "", "", sums.ab,
               sums.h, static_cast<double>(totals.rates.average), sums.hr, sums.bi);
  print_trailing_figures(out, sums);
}

}  // namespace

void print_batting_lines(const ReportLines<Batter>& lines, std::FILE* out) {
  print_labels(out, {"", "Name", "Team", "POS", "AB", "H", "AVG ", "HR", "BI", "SB", "CS", "2B",
                     "3B", "R", "E", "SO", "BB"});
  print_rule(out, '-');
  std::vector<const Batter*> figures;
  figures.reserve(lines.size());
  for (const ReportLine<Batter>& line : lines) {
    if (line.figures != nullptr) {
      print_batter(out, *line.figures, line.mark);
    } else {
      print_not_found(out, *line.entry, line.mark);
    }
    figures.push_back(line.figures);
  }
  print_rule(out, '=');
  print_labels(out, {"", "", "", "", "AB", "H", "AVG ", "HR", "BI", "SB", "CS", "2B", "3B", "R",
                     "E", "SO", "BB"});
  print_totals(out, batting_totals_of(figures));
}

void print_batting_report_for(const Registry& registry, const Roster& roster, std::FILE* out) {
  ReportLines<Batter> lines;
  lines.reserve(roster.size());
  for (const RosterEntry& entry : roster)
    lines.push_back({&entry, rostered_batter(registry, entry)});
  print_batting_lines(lines, out);
}

void print_batting_report(const Registry& registry, const std::string& roster_path, std::FILE* out,
                          std::FILE* err) {
  Roster roster;
  if (read_roster_file(roster_path, "batter", err, roster)) {
    print_batting_report_for(registry, roster, out);
  }
}

}  // namespace scorby
