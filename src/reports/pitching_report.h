// The pitching report for the players of the pitching roster file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "registry/registry.h"
#include "reports/report_line.h"
#include "reports/roster.h"

namespace scorby {

struct PitchingRates {
  float era = 0.0f;
  float ratio = 0.0f;
};

// ERA and hits plus walks per inning, in single precision; with no out
// recorded each is 99.0 when its figure is not zero, else 0.0.
PitchingRates pitching_rates(std::int32_t ip_whole, std::int32_t ip_thirds,
                             std::int32_t earned_runs, std::int64_t hits_plus_walks);
// The rates of a pitcher's record, or of a sum of records.
PitchingRates pitching_rates(const Pitcher& p);

// The report of these roster entries, in their order.
void print_pitching_report_for(const Registry& registry, const Roster& roster, std::FILE* out);

// The report of these lines, in their order, the totals their sums.
void print_pitching_lines(const ReportLines<Pitcher>& lines, std::FILE* out);

// The report of a roster file; when the file cannot be opened, only its
// message on `err`.
void print_pitching_report(const Registry& registry, const std::string& roster_path, std::FILE* out,
                           std::FILE* err);

}  // namespace scorby
