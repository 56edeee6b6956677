// What the reports' totals lines show: the sums of a roster's players that
// have a record, and the rates of those sums. The standings of a league
// rank its teams on these same figures.
#pragma once

#include <vector>

#include "registry/records.h"
#include "reports/rates.h"

namespace scorby {

struct BattingTotals {
  Batter sums;  // the figures only: no names, no club
  BattingRates rates;
};

struct PitchingTotals {
  Pitcher sums;  // the thirds carried into whole innings once, after the last pitcher
  PitchingRates rates;
};

// The totals of a report's lines: a player listed twice counts twice; a
// line without a record (nullptr) counts nothing. The sums stick at the
// counters' bounds.
BattingTotals batting_totals_of(const std::vector<const Batter*>& figures);
PitchingTotals pitching_totals_of(const std::vector<const Pitcher*>& figures);

}  // namespace scorby
