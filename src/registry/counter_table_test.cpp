#include "registry/counter_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>

namespace scorby {
namespace {

// Where a member lies in the record, in bytes from its start.
template <class Record>
std::ptrdiff_t place(const Record& record, const std::int32_t& member) {
  return reinterpret_cast<const char*>(&member) - reinterpret_cast<const char*>(&record);
}

// The counters lie together, from the first counter to the game serial;
// the table must name each of them once (the innings aside), or a
// counter added to the record is summed, dated and written by nobody.
template <class Record>
void expect_every_counter(std::int32_t Record::*first, std::size_t outside_table) {
  const Record record;
  const std::ptrdiff_t start = place(record, record.*first);
  const std::ptrdiff_t end = reinterpret_cast<const char*>(&record.counted_game) -
                             reinterpret_cast<const char*>(&record);  // just past `g`
  std::set<std::ptrdiff_t> places;
  for (const Counter<Record>& counter : counter_table<Record>()) {
    const std::ptrdiff_t at = place(record, record.*counter.member);
    EXPECT_GE(at, start);
    EXPECT_LT(at, end);
    places.insert(at);
  }
  EXPECT_EQ(places.size(), counter_table<Record>().size()) << "a counter named twice";
  EXPECT_EQ(static_cast<std::size_t>(end - start),
            (places.size() + outside_table) * sizeof(std::int32_t))
      << "a counter of the record missing from its table";
}

TEST(CounterTable, NamesEveryCounterOfTheRecords) {
  expect_every_counter(&Batter::ab, 0);
  expect_every_counter(&Pitcher::w, 2);  // the whole innings and the thirds
}

// Each counter summed on its own: one counter set to 1 in each of two
// records sums to 2 there and to nothing elsewhere.
TEST(CounterTable, AddCountersSumsEachCounterAlone) {
  for (const Counter<Batter>& counter : kBatterCounters) {
    Batter one;
    one.*counter.member = 1;
    Batter sums;
    add_counters(sums, one);
    add_counters(sums, one);
    for (const Counter<Batter>& other : kBatterCounters) {
      EXPECT_EQ(sums.*other.member, other.member == counter.member ? 2 : 0) << counter.csv;
    }
  }
  Pitcher pitcher;
  pitcher.ip_whole = 5;
  pitcher.ip_thirds = 2;
  pitcher.w = INT32_MAX;
  Pitcher sums;
  add_counters(sums, pitcher);
  add_counters(sums, pitcher);
  EXPECT_EQ(sums.ip_whole, 10);
  EXPECT_EQ(sums.ip_thirds, 4);
  EXPECT_EQ(sums.w, INT32_MAX);
}

TEST(CounterTable, ColumnsAreNamedOnce) {
  const auto distinct = [](auto table) {
    std::set<std::string_view> csv;
    std::set<std::string_view> report;
    std::size_t shown = 0;
    for (const auto& counter : table) {
      csv.insert(counter.csv);
      if (!counter.report.empty()) {
        report.insert(counter.report);
        ++shown;
      }
    }
    return csv.size() == table.size() && report.size() == shown;
  };
  EXPECT_TRUE(distinct(counter_table<Batter>()));
  EXPECT_TRUE(distinct(counter_table<Pitcher>()));
}

}  // namespace
}  // namespace scorby
