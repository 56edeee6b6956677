/*
 * Turns a roster into a table of pitchers with a totals line. A roster file is read into entries,
 * each entry is paired with its registry record or null, and the pairs are printed in order
 * between two rules. The printing step can also be called directly with ready-made lines. The
 * lines hold pointers to entries and records, so both must outlive the printing.
 */
#include "reports/pitching_report.h"

#include <cstddef>
#include <vector>

#include "reports/rates.h"
#include "reports/roster.h"
#include "reports/roster_totals.h"
#include "reports/rule_line.h"

namespace scorby {

namespace {

inline constexpr std::size_t kColumns = 15;

// A line of texts only: the column header, the totals header and the
// line of a roster entry that has no record.
template <std::size_t N>
void print_labels(std::FILE* out, const char* const (&t)[N], const char* mark = "") {
  // N comes from the braced list at the call, so a list of the wrong length stops the build
  // instead of letting t[14] read past its end.
  static_assert(N == kColumns, "one text for each column");
  std::fprintf(out, "%4.4s %-11.11s %4s %2s %2s %2s %5s %3s %3s %5s %3s %3s %6s %3s %2s", t[0],
               t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9], t[10], t[11], t[12], t[13],
               t[14]);
  end_report_line(out, mark);
}

void print_not_found(std::FILE* out, const RosterEntry& entry, const char* mark) {
  // These strings must stay alive until print_labels returns, because it is handed just their
  // character pointers.
  const std::string first = upper_cased(field_text(entry.first));
  const std::string last = upper_cased(field_text(entry.last));
  print_labels(out,
               {first.c_str(), last.c_str(), "---", "-", "-", "-", "-", "-", "-", "-- ", "-", "-",
                "-- ", "-", "-"},
               mark);
}

// A pitcher's line, or the totals line under the names given.
void print_figures(std::FILE* out, const char* first, const char* last, const char* team,
                   const Pitcher& p, const PitchingRates& rates, const char* mark = "") {
  // Innings take three places, a point and one digit, which matches the five-place text column of
  // the headers. The widths are minimums, so larger figures lengthen the line.
  std::fprintf(out, "%4.4s %-11.11s %4s %2d %2d %2d %3d.%1d %3d %3d %5.2f %3d %3d %6.3f %3d %2d",
               first, last, team, p.w, p.l, p.sv, p.ip_whole, p.ip_thirds, p.r, p.er,
               static_cast<double>(rates.era), p.h, p.bb, static_cast<double>(rates.ratio), p.so,
               p.hr);
  end_report_line(out, mark);
}

}  // namespace

void print_pitching_lines(const ReportLines<Pitcher>& lines, std::FILE* out) {
  std::fputc('\n', out);
  print_labels(out, {"", "Name", "Team", "W", "L", "Sv", "IP", "R", "ER", "ERA", "H", "BB", "Ratio",
                     "SO", "HR"});
  print_rule(out, '-');
  std::vector<const Pitcher*> figures;
  figures.reserve(lines.size());
  for (const ReportLine<Pitcher>& line : lines) {
    const Pitcher* p = line.figures;
    // Null is stored too, before the branch, so the list handed to the totals has one element for
    // each line, found or not.
    figures.push_back(p);
    if (p == nullptr) {
      print_not_found(out, *line.entry, line.mark);
      continue;
    }
    print_figures(out, p->first, p->last, p->team, *p, pitching_rates(*p), line.mark);
  }
  print_rule(out, '=');
  print_labels(
      out, {"", "", "", "W", "L", "Sv", "IP", "R", "ER", "ERA", "H", "BB", "Ratio", "SO", "HR"});
  // The totals' rates come along with the sums; they are not averages of the rates printed above.
  const PitchingTotals totals = pitching_totals_of(figures);
  print_figures(out, "", "TOTALS:", " ", totals.sums, totals.rates);
}

void print_pitching_report_for(const Registry& registry, const Roster& roster, std::FILE* out) {
  ReportLines<Pitcher> lines;
  lines.reserve(roster.size());
  for (const RosterEntry& entry : roster) {
    // The entry's address is kept, not a copy, which is why the loop variable is a reference into
    // the roster. No mark is given, so the line keeps its default one.
    lines.push_back({&entry, rostered_pitcher(registry, entry)});
  }
  print_pitching_lines(lines, out);
}

void print_pitching_report(const Registry& registry, const std::string& roster_path, std::FILE* out,
                           std::FILE* err) {
  Roster roster;
  // Nothing has been written to `out` at this point, so a failed read leaves it untouched, without
  // even the leading blank line.
  if (read_roster_file(roster_path, "pitcher", err, roster)) {
    print_pitching_report_for(registry, roster, out);
  }
}

}  // namespace scorby
