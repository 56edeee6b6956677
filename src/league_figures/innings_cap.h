// An innings cap: a team's pitching counts through the date on which its
// innings reach the cap, that whole date included, and none after it.
#pragma once

#include <optional>
#include <vector>

#include "league_figures/dated_records.h"
#include "league_files/ledger.h"
#include "registry/registry.h"

namespace scorby {

// The date each team reached the cap, in the ledgers' order; none for a
// team that did not. Its innings are those of the games read, each
// pitcher's while he was on the team, as the team's figures count them;
// `pitchers` must have been kept by date.
std::vector<std::optional<int>> cap_dates(const Registry& registry,
                                          const std::vector<TeamLedger>& ledgers,
                                          const DatedRecords<Pitcher>& pitchers, long long innings);

}  // namespace scorby
