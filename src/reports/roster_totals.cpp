#include "reports/roster_totals.h"

#include "registry/counters.h"
#include "reports/batting_report.h"

namespace scorby {

namespace {

void add_figures(Batter& sums, const Batter& b) {
  add_to(sums.ab, b.ab);
  add_to(sums.r, b.r);
  add_to(sums.h, b.h);
  add_to(sums.bi, b.bi);
  add_to(sums.e, b.e);
  add_to(sums.doubles, b.doubles);
  add_to(sums.triples, b.triples);
  add_to(sums.hr, b.hr);
  add_to(sums.sb, b.sb);
  add_to(sums.cs, b.cs);
  add_to(sums.so, b.so);
  add_to(sums.bb, b.bb);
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

BattingTotals batting_totals(const Registry& registry, const Roster& roster) {
  BattingTotals totals;
  for (const RosterEntry& entry : roster) {
    if (const Batter* b = rostered_batter(registry, entry)) add_figures(totals.sums, *b);
  }
  totals.average = batting_average(totals.sums.h, totals.sums.ab);
  return totals;
}

PitchingTotals pitching_totals(const Registry& registry, const Roster& roster) {
  PitchingTotals totals;
  Pitcher& sums = totals.sums;
  for (const RosterEntry& entry : roster) {
    if (const Pitcher* p = rostered_pitcher(registry, entry)) add_figures(sums, *p);
  }
  carry_thirds(sums);
  totals.rates = pitching_rates(sums);
  return totals;
}

}  // namespace scorby
