/*
 * Adds up selected counters over a roster's records and computes the rates from the sums, so
 * players are not averaged one by one. Arrays of member pointers name the counters, which lets
 * add_figures serve both record types. A counter that is missing from its array is not added, so a
 * rate that needs a new counter needs it listed here too.
 */
#include "reports/roster_totals.h"

#include <cstddef>
#include <cstdint>

#include "registry/counters.h"

namespace scorby {

namespace {

// The figures a totals line sums, and the sacrifice flies of the on-base
// average.
constexpr std::int32_t Batter::*kBattingFigures[] = {
    &Batter::ab,      &Batter::r,       &Batter::h,  &Batter::bi, &Batter::e,
    &Batter::doubles, &Batter::triples, &Batter::hr, &Batter::sb, &Batter::cs,
    &Batter::so,      &Batter::bb,      &Batter::sf,
};
constexpr std::int32_t Pitcher::*kPitchingFigures[] = {
    &Pitcher::w,  &Pitcher::l, &Pitcher::sv, &Pitcher::ip_whole, &Pitcher::ip_thirds, &Pitcher::r,
    &Pitcher::er, &Pitcher::h, &Pitcher::bb, &Pitcher::so,       &Pitcher::hr,
};

template <class Record, std::size_t N>
void add_figures(Record& sums, const Record& record, std::int32_t Record::*const (&figures)[N]) {
  for (std::int32_t Record::*figure : figures) add_to(sums.*figure, record.*figure);
}

}  // namespace

BattingTotals batting_totals_of(const std::vector<const Batter*>& figures) {
  BattingTotals totals;
  for (const Batter* b : figures) {
    if (b != nullptr) add_figures(totals.sums, *b, kBattingFigures);
  }
  totals.rates = batting_rates(totals.sums);
  return totals;
}

PitchingTotals pitching_totals_of(const std::vector<const Pitcher*>& figures) {
  PitchingTotals totals;
  Pitcher& sums = totals.sums;
  for (const Pitcher* p : figures) {
    if (p != nullptr) add_figures(sums, *p, kPitchingFigures);
  }
  // Must precede pitching_rates, which reads these sums. Two pitchers with 5 innings and 2 thirds
  // each add up to 10 and 4, which carries to 11 and 1.
  carry_thirds(sums);
  totals.rates = pitching_rates(sums);
  return totals;
}

}  // namespace scorby
