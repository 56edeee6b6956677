#include "reports/pitching_report.h"

#include <cstddef>

#include "registry/counters.h"
#include "reports/roster.h"
#include "reports/rule_line.h"

namespace scorby {

namespace {

inline constexpr std::size_t kColumns = 15;

// A line of texts only: the column header, the totals header and the
// line of a roster entry that has no record.
template <std::size_t N>
void print_labels(std::FILE* out, const char* const (&t)[N]) {
  static_assert(N == kColumns, "one text for each column");
  std::fprintf(out, "%4.4s %-11.11s %4s %2s %2s %2s %5s %3s %3s %5s %3s %3s %6s %3s %2s\n", t[0],
               t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9], t[10], t[11], t[12], t[13],
               t[14]);
}

void print_not_found(std::FILE* out, const RosterEntry& entry) {
  const std::string first = upper_cased(field_text(entry.first));
  const std::string last = upper_cased(field_text(entry.last));
  print_labels(out, {first.c_str(), last.c_str(), "---", "-", "-", "-", "-", "-", "-", "-- ", "-",
                     "-", "-- ", "-", "-"});
}

// A pitcher's line, or the totals line under the names given.
void print_figures(std::FILE* out, const char* first, const char* last, const char* team,
                   const Pitcher& p) {
  const PitchingRates rates =
      pitching_rates(p.ip_whole, p.ip_thirds, p.er, static_cast<std::int64_t>(p.h) + p.bb);
  std::fprintf(out, "%4.4s %-11.11s %4s %2d %2d %2d %3d.%1d %3d %3d %5.2f %3d %3d %6.3f %3d %2d\n",
               first, last, team, p.w, p.l, p.sv, p.ip_whole, p.ip_thirds, p.r, p.er,
               static_cast<double>(rates.era), p.h, p.bb, static_cast<double>(rates.ratio), p.so,
               p.hr);
}

void add_figures(Pitcher& sums, const Pitcher& p) {
  add_to(sums.w, p.w);
  add_to(sums.l, p.l);
  add_to(sums.sv, p.sv);
  add_to(sums.ip_whole, p.ip_whole);
  add_to(sums.ip_thirds, p.ip_thirds);
  add_to(sums.r, p.r);
  add_to(sums.er, p.er);
  add_to(sums.h, p.h);
  add_to(sums.bb, p.bb);
  add_to(sums.so, p.so);
  add_to(sums.hr, p.hr);
}

}  // namespace

PitchingRates pitching_rates(std::int32_t ip_whole, std::int32_t ip_thirds,
                             std::int32_t earned_runs, std::int64_t hits_plus_walks) {
  const float outs = static_cast<float>(ip_whole * 3.0 + ip_thirds);
  if (outs < 0.1) {  // no out recorded: nothing to divide by
    return {earned_runs != 0 ? 99.0f : 0.0f, hits_plus_walks != 0 ? 99.0f : 0.0f};
  }
  return {static_cast<float>(earned_runs * 27.0 / outs),
          static_cast<float>(static_cast<double>(hits_plus_walks) * 3.0 / outs)};
}

void print_pitching_report(const Registry& registry, const std::string& roster_path, std::FILE* out,
                           std::FILE* err) {
  std::FILE* roster = open_roster_file(roster_path, "pitcher", err);
  if (roster == nullptr) return;
  Pitcher sums;

  std::fputc('\n', out);
  print_labels(out, {"", "Name", "Team", "W", "L", "Sv", "IP", "R", "ER", "ERA", "H", "BB", "Ratio",
                     "SO", "HR"});
  print_rule(out, '-');
  {
    LineReader reader(roster);
    TokenLine line;
    RosterEntry entry;
    while (read_roster_entry(reader, line, entry)) {
      const Pitcher* p =
          find_pitcher(registry, field_text(entry.first), field_text(entry.last), entry.league);
      if (p == nullptr) {
        print_not_found(out, entry);
        continue;
      }
      print_figures(out, p->first, p->last, p->team, *p);
      add_figures(sums, *p);
    }
  }
  carry_thirds(sums);  // the summed thirds, once, after the last pitcher
  print_rule(out, '=');
  print_labels(
      out, {"", "", "", "W", "L", "Sv", "IP", "R", "ER", "ERA", "H", "BB", "Ratio", "SO", "HR"});
  print_figures(out, "", "TOTALS:", " ", sums);
  std::fclose(roster);
}

}  // namespace scorby
