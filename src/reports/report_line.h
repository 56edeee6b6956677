// One line of a batting or pitching report: the roster line, the figures
// it shows, and a mark to stand after it.
#pragma once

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

}  // namespace scorby
