/*
 * Adds up the counters of a report's lines and takes the rates from the finished sums, not from
 * the players' own rates.
 */
#include "reports/roster_totals.h"

#include "registry/counter_table.h"

namespace scorby {

BattingTotals batting_totals_of(const std::vector<const Batter*>& figures) {
  BattingTotals totals;
  for (const Batter* b : figures) {
    if (b != nullptr) add_counters(totals.sums, *b);
  }
  totals.rates = batting_rates(totals.sums);
  return totals;
}

PitchingTotals pitching_totals_of(const std::vector<const Pitcher*>& figures) {
  PitchingTotals totals;
  Pitcher& sums = totals.sums;
  for (const Pitcher* p : figures) {
    if (p != nullptr) add_counters(sums, *p);
  }
  // Thirds of 2 and 2 stand at 4 here; the carry makes them one whole inning and 1 third.
  carry_thirds(sums);
  totals.rates = pitching_rates(sums);
  return totals;
}

}  // namespace scorby
