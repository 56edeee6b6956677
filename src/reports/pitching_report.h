// The pitching report for the players of the pitching roster file.
#pragma once

#include <cstdio>
#include <string>

#include "registry/registry.h"
#include "reports/report_line.h"
#include "reports/roster.h"

namespace scorby {

// The report of these roster entries, in their order.
void print_pitching_report_for(const Registry& registry, const Roster& roster, std::FILE* out);

// The report of these lines, in their order, the totals their sums.
void print_pitching_lines(const ReportLines<Pitcher>& lines, std::FILE* out);

// The report of a roster file; when the file cannot be opened, only its
// message on `err`.
void print_pitching_report(const Registry& registry, const std::string& roster_path, std::FILE* out,
                           std::FILE* err);

}  // namespace scorby
