// A record's counters as numbers that add up and subtract, so that its
// figures can be taken apart by date and summed again: the innings as
// outs, so that pieces add up as the reports' thirds do.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "registry/records.h"

namespace scorby {

// Room for the slots of either table of counters (registry/counter_table.h).
using Counts = std::array<std::int64_t, 16>;

Counts counts_of(const Batter& batter);
Counts counts_of(const Pitcher& pitcher);

// `record` with these counters instead of its own, each stopping at the
// counters' bounds as a record's do; its names, club and position kept.
Batter with_counts(const Batter& record, const Counts& counts);
Pitcher with_counts(const Pitcher& record, const Counts& counts);

// One counter of `record` set from the count in `slot` of the counts,
// stopping at the counters' bounds as with_counts does; the outs set the
// whole innings and the thirds.
void set_count(Batter& record, std::size_t slot, std::int64_t count);
void set_count(Pitcher& record, std::size_t slot, std::int64_t count);

// Where a counter stands in the counts; a pitcher's whole innings and
// thirds both stand in the outs.
std::size_t counts_slot(std::int32_t Batter::*counter);
std::size_t counts_slot(std::int32_t Pitcher::*counter);

inline void add_counts(Counts& sum, const Counts& more) {
  for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += more[i];
}

inline Counts counts_difference(const Counts& now, const Counts& before) {
  Counts difference{};
  for (std::size_t i = 0; i < now.size(); ++i) difference[i] = now[i] - before[i];
  return difference;
}

}  // namespace scorby
