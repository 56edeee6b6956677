// A team's batting and pitching reports as HTML tables: every column of
// scorby's reports, a row a roster line (its mark after the name), and the
// totals row, the figures written as the reports write them.
#pragma once

#include <cstdio>

#include "registry/records.h"
#include "reports/report_line.h"

namespace scorby {

void print_batting_table(const ReportLines<Batter>& lines, std::FILE* out);
void print_pitching_table(const ReportLines<Pitcher>& lines, std::FILE* out);

}  // namespace scorby
