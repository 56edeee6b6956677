// One line of a batting or pitching report: the roster line, the figures
// it shows, and a mark to stand after it.
#pragma once

#include <cstdio>
#include <vector>

#include "reports/roster.h"

namespace scorby {

template <class Record>
struct ReportLine {
  const RosterEntry* entry = nullptr;
  const Record* figures = nullptr;  // nullptr: the roster line names no record
  const char* mark = "";            // written after a blank, unless empty
};

template <class Record>
using ReportLines = std::vector<ReportLine<Record>>;

// Ends a report's line: its mark after a blank, unless empty, then the
// line feed.
inline void end_report_line(std::FILE* out, const char* mark) {
  if (*mark != '\0') std::fprintf(out, " %s", mark);
  std::fputc('\n', out);
}

}  // namespace scorby
