// The league's figures as one CSV table (RFC 4180: comma-separated cells,
// rows ended by CR LF, a cell holding a comma, a quote, a CR or a LF put in
// quotes with its quotes doubled), in UTF-8 without a byte-order mark: a
// byte of a name that is not part of a UTF-8 character is written as the
// Latin-1 character it would be.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "registry/records.h"
#include "reports/roster.h"

namespace scorby {

// The cell as written: in UTF-8, and quoted when it needs to be.
std::string csv_cell(std::string_view text);

void write_csv_header(std::FILE* out);

// One row of a batting or a pitching record. `team` and `entry` name the
// team and the roster line it was found for (nullptr: a record listed for
// itself, the team and roster cells left empty); `record` is nullptr when
// the roster line names no record, and the figures are then left empty.
void write_batting_row(std::FILE* out, std::string_view team, const RosterEntry* entry,
                       const Batter* record);
void write_pitching_row(std::FILE* out, std::string_view team, const RosterEntry* entry,
                        const Pitcher* record);

}  // namespace scorby
