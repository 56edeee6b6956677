// Every counter of the records, described once: the member, the column
// that shows it in the reports and the league's page ("" where none does)
// and the CSV's column. A counter's place in its table is its slot in the
// league's counts. The sums of the totals lines, the league's dated
// counts, the CSV and the page's team tables all read these tables, so a
// new counter is a member of the record and one row here.
//
// The innings are the one counter outside the tables: two members, whole
// innings and thirds, that the league counts as outs in the slot after
// the pitchers' table, and that the reports print as "IP".
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "registry/counters.h"
#include "registry/records.h"

namespace scorby {

template <class Record>
struct Counter {
  std::int32_t Record::*member;
  std::string_view report;  // the column of the reports and the page, "" when none shows it
  std::string_view csv;     // the column of the CSV
};

// A row a line: a counter is one line.
// clang-format off
inline constexpr Counter<Batter> kBatterCounters[] = {
    {&Batter::ab, "AB", "AB"},
    {&Batter::r, "R", "R"},
    {&Batter::h, "H", "H"},
    {&Batter::bi, "BI", "BI"},
    {&Batter::e, "E", "E"},
    {&Batter::doubles, "2B", "2B"},
    {&Batter::triples, "3B", "3B"},
    {&Batter::hr, "HR", "HR"},
    {&Batter::sac, "", "S"},
    {&Batter::sb, "SB", "SB"},
    {&Batter::sf, "", "SF"},
    {&Batter::cs, "CS", "CS"},
    {&Batter::bb, "BB", "BB"},
    {&Batter::pb, "", "PB"},
    {&Batter::so, "SO", "SO"},
    {&Batter::g, "", "G"},
};

inline constexpr Counter<Pitcher> kPitcherCounters[] = {
    {&Pitcher::w, "W", "W"},
    {&Pitcher::l, "L", "L"},
    {&Pitcher::sv, "Sv", "Sv"},
    {&Pitcher::h, "H", "H"},
    {&Pitcher::r, "R", "R"},
    {&Pitcher::er, "ER", "ER"},
    {&Pitcher::bb, "BB", "BB"},
    {&Pitcher::so, "SO", "SO"},
    {&Pitcher::hr, "HR", "HR"},
    {&Pitcher::wp, "", "WP"},
    {&Pitcher::bk, "", "BK"},
    {&Pitcher::g, "", "G"},
};
// clang-format on

// The innings' slot in the league's counts: after the pitchers' table.
inline constexpr std::size_t kOutsSlot = std::size(kPitcherCounters);

// The counters' slots in the league's counts: the batters' table, or the
// pitchers' and the outs.
inline constexpr std::size_t kBatterSlots = std::size(kBatterCounters);
inline constexpr std::size_t kPitcherSlots = kOutsSlot + 1;

// The table of `Record`'s counters.
template <class Record>
constexpr std::span<const Counter<Record>> counter_table() {
  if constexpr (std::is_same_v<Record, Batter>) {
    return kBatterCounters;
  } else {
    return kPitcherCounters;
  }
}

// Adds every counter of `record` to `sums`, each sticking at the
// counters' bounds; a pitcher's thirds are added as they are, to be
// carried into whole innings (carry_thirds) once the sum is complete.
template <class Record>
void add_counters(Record& sums, const Record& record) {
  for (const Counter<Record>& counter : counter_table<Record>()) {
    add_to(sums.*counter.member, record.*counter.member);
  }
  if constexpr (std::is_same_v<Record, Pitcher>) {
    add_to(sums.ip_whole, record.ip_whole);
    add_to(sums.ip_thirds, record.ip_thirds);
  }
}

}  // namespace scorby
