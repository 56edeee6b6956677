/*
 * Lays out batting and pitching records in one shared set of columns and writes them as CSV. A row
 * starts with its team, roster and name cells, then takes the record's counters, placed by header
 * name, and its computed rates; cells that do not apply stay empty. Encoding and quoting happen
 * only when a row is written, so the functions that return cells give the raw text. The header and
 * the rows of a table must agree on whether there are date columns.
 */
#include "league_outputs/csv_writer.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "calendar/day_count.h"
#include "league_figures/category_values.h"
#include "registry/counter_table.h"
#include "registry/league.h"
#include "reports/rates.h"
#include "text/utf8_text.h"

namespace scorby {

namespace {

// The columns, in the order of the header row.
enum Column : std::size_t {
  // These values index both Row and kHeader, so the two lists must keep the same order. The date
  // columns stay last because a table without dates is simply cut off before kFrom; kColumnCount
  // also serves as "no such column".
  kTeam,
  kReport,
  kRosterName,
  kRosterTag,
  kFound,
  kFirst,
  kLast,
  kLeague,
  kClub,
  kLastClub,
  kG,
  kAB,
  kR,
  kH,
  kBI,
  k2B,
  k3B,
  kHR,
  kSB,
  kCS,
  kSF,
  kS,
  kE,
  kBB,
  kSO,
  kPB,
  kW,
  kL,
  kSv,
  kOuts,
  kIP,
  kER,
  kWP,
  kBK,
  kAVG,
  kOBP,
  kSLG,
  kERA,
  kRatio,
  kSO9,
  kFrom,
  kTo,
  kColumnCount
};

// Counters find their column by these names, while the other cells use the enumerators. A name out
// of step with the enum would put the enumerated cells under wrong headings, and the
// static_asserts below check only that the counters' names exist.
constexpr std::array<const char*, kColumnCount> kHeader = {
    "team",      "report", "roster_name", "roster_tag", "found", "first", "last", "league", "club",
    "last_club", "G",      "AB",          "R",          "H",     "BI",    "2B",   "3B",     "HR",
    "SB",        "CS",     "SF",          "S",          "E",     "BB",    "SO",   "PB",     "W",
    "L",         "Sv",     "outs",        "IP",         "ER",    "WP",    "BK",   "AVG",    "OBP",
    "SLG",       "ERA",    "Ratio",       "SO9",        "from",  "to"};

using Row = std::array<std::string, kColumnCount>;

// The row's cells up to `end`: a table without dates ends before them.
void write_row(std::FILE* out, const Row& row, std::size_t end) {
  write_csv_row(out, std::span<const std::string>(row.data(), end));
}

// The end is exclusive: stopping at kFrom, column 40, leaves out both date columns of the 42.
std::size_t end_of(DateColumns dates) { return dates == DateColumns::kWith ? kColumnCount : kFrom; }

// Writes the row, with the date cells when there are dates.
void finish_row(std::FILE* out, Row& row, const RowDates* dates) {
  if (dates != nullptr) {
    row[kFrom] = dates->from;
    row[kTo] = dates->to;
  }
  write_row(out, row, end_of(dates != nullptr ? DateColumns::kWith : DateColumns::kWithout));
}

std::string number(std::int64_t value) {
  // The longest value, -9223372036854775808, takes 20 characters and the closing NUL, so 24 bytes
  // are enough.
  char text[24];
  std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
  return text;
}

std::string rate(float value) { return unrounded_text(static_cast<double>(value)); }

const char* league_text(std::uint8_t league) {
  if (league == kAmericanLeague) return "AL";
  if (league == kNationalLeague) return "NL";
  // Any other league value gives an empty cell.
  return "";
}

// The team, report and roster cells, and the record's names.
template <class Record>
Row start_row(std::string_view team, const char* report, const RosterEntry* entry,
              const Record* record) {
  // The cells begin as empty strings, and whatever is not set later is written empty rather than
  // as 0.
  Row row;
  row[kTeam] = team;
  row[kReport] = report;
  if (entry != nullptr) {
    row[kRosterName] = full_name(field_text(entry->first), field_text(entry->last));
    row[kRosterTag] = league_text(entry->league);
  }
  // Tells a roster line without a record, 0 and empty figures, from a record whose figures happen
  // to be zero.
  row[kFound] = record != nullptr ? "1" : "0";
  if (record != nullptr) {
    row[kFirst] = record->first;
    row[kLast] = record->last;
    row[kLeague] = league_text(record->league);
    row[kClub] = record->team;
    row[kLastClub] = record->last_team;
  }
  return row;
}

// The column of that header name; kColumnCount when none.
constexpr std::size_t column_named(std::string_view name) {
  std::size_t column = 0;
  while (column < kColumnCount && std::string_view(kHeader[column]) != name) ++column;
  return column;
}

// The columns of a table of counters, in the table's order.
template <class Record>
constexpr auto counter_columns() {
  // The size becomes a template argument below, so the table has to be a compile-time constant.
  constexpr std::span<const Counter<Record>> table = counter_table<Record>();
  std::array<std::size_t, table.size()> columns{};
  for (std::size_t i = 0; i < table.size(); ++i) columns[i] = column_named(table[i].csv);
  return columns;
}

// A counter with no matching header name would get kColumnCount, an index one past the end of a
// Row; the assertions below turn that into a build error.
template <class Record>
constexpr bool every_column_named() {
  for (const std::size_t column : counter_columns<Record>()) {
    if (column == kColumnCount) return false;
  }
  return true;
}
static_assert(every_column_named<Batter>(), "a batter's counter without its CSV column");
static_assert(every_column_named<Pitcher>(), "a pitcher's counter without its CSV column");

// The cells that hold a record's counters as they are.
template <class Record>
void fill_counters(Row& row, const Record& record) {
  // Worked out once for each record type at compile time. It follows the table's order, so the
  // same index picks a counter and its column.
  static constexpr auto kColumns = counter_columns<Record>();
  const std::span<const Counter<Record>> table = counter_table<Record>();
  for (std::size_t i = 0; i < table.size(); ++i) {
    row[kColumns[i]] = number(record.*table[i].member);
  }
}

}  // namespace

namespace {

void append_cell(std::string& row, std::string_view text) {
  // Most cells are numbers: ASCII that needs no quotes.
  const auto bare = [](char c) {
    // The cast matters where char is signed: there a byte such as 0xF1 is negative and would pass
    // as less than 0x80.
    return static_cast<unsigned char>(c) < 0x80 && c != ',' && c != '"' && c != '\r' && c != '\n';
  };
  // An empty text passes too and adds nothing, so an empty cell is written without quotes.
  if (std::all_of(text.begin(), text.end(), bare)) {
    row.append(text);
    return;
  }
  // Converted before the quoting test, as a cell can need one without the other: a name with a
  // lone 0xF1 is converted but stays bare.
  const std::string utf8 = utf8_text(text);
  if (utf8.find_first_of(",\"\r\n") == std::string::npos) {
    row.append(utf8);
    return;
  }
  row.push_back('"');
  for (const char c : utf8) {
    // Doubles each inner quote: O"Neil is written as "O""Neil", enclosing quotes included.
    if (c == '"') row.push_back('"');
    row.push_back(c);
  }
  row.push_back('"');
}

}  // namespace

std::string csv_cell(std::string_view text) {
  std::string cell;
  append_cell(cell, text);
  return cell;
}

// The row in one write.
void write_csv_row(std::FILE* out, std::span<const std::string> cells) {
  std::string row;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // The comma depends on the position, not on the text, so empty cells keep their separators and
    // later columns stay in place.
    if (i > 0) row.push_back(',');
    append_cell(row, cells[i]);
  }
  row += "\r\n";
  std::fwrite(row.data(), 1, row.size(), out);
}

RowDates row_dates(std::optional<int> from, std::optional<int> to) {
  return {from ? iso_date(*from) : "", to ? iso_date(*to) : ""};
}

void write_csv_header(std::FILE* out, DateColumns dates) {
  Row row;
  for (std::size_t i = 0; i < kColumnCount; ++i) row[i] = kHeader[i];
  write_row(out, row, end_of(dates));
}

namespace {

Row batting_row(std::string_view team, const RosterEntry* entry, const Batter* record) {
  Row row = start_row(team, "batting", entry, record);
  if (record != nullptr) {
    const Batter& b = *record;
    fill_counters(row, b);
    // Rates are computed from the record itself, not from the cells just filled.
    const BattingRates rates = batting_rates(b);
    row[kAVG] = rate(rates.average);
    row[kOBP] = rate(rates.on_base);
    row[kSLG] = rate(rates.slugging);
  }
  return row;
}

Row pitching_row(std::string_view team, const RosterEntry* entry, const Pitcher* record) {
  Row row = start_row(team, "pitching", entry, record);
  if (record != nullptr) {
    const Pitcher& p = *record;
    fill_counters(row, p);
    // Outs and innings come from functions of the record, so they are set here and not through the
    // counter table.
    row[kOuts] = number(outs_of(p));
    row[kIP] = innings_text(p);
    const PitchingRates rates = pitching_rates(p);
    row[kERA] = rate(rates.era);
    row[kRatio] = rate(rates.ratio);
    row[kSO9] = rate(rates.strikeouts_per_nine);
  }
  return row;
}

std::vector<std::string> cells_of(const Row& row) { return {row.begin(), row.end()}; }

}  // namespace

void write_batting_row(std::FILE* out, std::string_view team, const RosterEntry* entry,
                       const Batter* record, const RowDates* dates) {
  Row row = batting_row(team, entry, record);
  finish_row(out, row, dates);
}

void write_pitching_row(std::FILE* out, std::string_view team, const RosterEntry* entry,
                        const Pitcher* record, const RowDates* dates) {
  Row row = pitching_row(team, entry, record);
  finish_row(out, row, dates);
}

// kHeader has static storage, so the span stays valid for the whole run.
std::span<const char* const> csv_header_names() { return kHeader; }

// The values follow the field order of CsvColumns. The last one is the SO9 column itself, not one
// past it, so a loop over the figures must include it.
CsvColumns csv_columns() { return {kRosterName, kRosterTag, kFirst, kG, kSO9}; }

std::vector<std::string> batting_row_cells(const RosterEntry* entry, const Batter* record) {
  // All 42 cells are returned, date cells included, so an index from csv_columns or
  // csv_header_names fits directly.
  return cells_of(batting_row("", entry, record));
}

std::vector<std::string> pitching_row_cells(const RosterEntry* entry, const Pitcher* record) {
  return cells_of(pitching_row("", entry, record));
}

}  // namespace scorby
