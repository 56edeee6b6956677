// A team's batting and pitching reports as HTML tables: every column of
// scorby's reports, a row a roster line (its mark after the name), and the
// totals row, the figures written as the reports write them, the rates as
// baseball prints them. A player without a game shows under his name as
// the roster writes it, with "no game in these dates" across the figures.
// The name column stays in place while the figures scroll sideways.
#pragma once

#include <cstdio>

#include "registry/records.h"
#include "reports/report_line.h"

namespace scorby {

// What a hint says above a table that scrolls sideways; `hint_class`
// names the hint for the rule that shows it where its table is wider than
// the window.
inline constexpr const char* kScrollHint =
    "The table scrolls sideways: swipe or scroll it for every column.";
void print_scroll_hint(const char* hint_class, std::FILE* out);

void print_batting_table(const ReportLines<Batter>& lines, std::FILE* out);
void print_pitching_table(const ReportLines<Pitcher>& lines, std::FILE* out);

}  // namespace scorby
