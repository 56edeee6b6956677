// The league's figures as one CSV table (RFC 4180: comma-separated cells,
// rows ended by CR LF, a cell holding a comma, a quote, a CR or a LF put in
// quotes with its quotes doubled), in UTF-8 without a byte-order mark: a
// byte of a name that is not part of a UTF-8 character is written as the
// Latin-1 character it would be.
#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "registry/records.h"
#include "reports/roster.h"

namespace scorby {

// The cell as written: in UTF-8, and quoted when it needs to be.
std::string csv_cell(std::string_view text);

// A row of these cells, ended by CR LF.
void write_csv_row(std::FILE* out, std::span<const std::string> cells);

// The days a row covers, YYYY-MM-DD or empty, in its last two columns,
// "from" and "to"; a table without dates has no such columns.
struct RowDates {
  std::string from;
  std::string to;
};

// The cells of these days, YYYY-MM-DD; empty for a day not known.
RowDates row_dates(std::optional<int> from, std::optional<int> to);

enum class DateColumns { kWithout, kWith };

void write_csv_header(std::FILE* out, DateColumns dates = DateColumns::kWithout);

// One row of a batting or a pitching record. `team` and `entry` name the
// team and the roster line it was found for (nullptr: a record listed for
// itself, the team and roster cells left empty); `record` is nullptr when
// the roster line names no record, and the figures are then left empty.
// `dates`, when given, fill the date columns.
void write_batting_row(std::FILE* out, std::string_view team, const RosterEntry* entry,
                       const Batter* record, const RowDates* dates = nullptr);
void write_pitching_row(std::FILE* out, std::string_view team, const RosterEntry* entry,
                        const Pitcher* record, const RowDates* dates = nullptr);

// The header's names, one a column, "from" and "to" last.
std::span<const char* const> csv_header_names();

// Where a row's cells stand among them: the roster line's name and tag,
// the record's own cells from its first name on, and its figures from G to
// SO9.
struct CsvColumns {
  std::size_t roster_name = 0;
  std::size_t roster_tag = 0;
  std::size_t first = 0;
  std::size_t first_figure = 0;
  std::size_t last_figure = 0;
};
CsvColumns csv_columns();

// A row's cells as the write_..._row functions write them, one for each of
// the header's names: the team and the date cells empty.
std::vector<std::string> batting_row_cells(const RosterEntry* entry, const Batter* record);
std::vector<std::string> pitching_row_cells(const RosterEntry* entry, const Pitcher* record);

}  // namespace scorby
