/*
 * Turns a batter's or pitcher's counters into 64-bit counts and back, slot i holding the i-th
 * counter of the record's table. A pitcher's innings are the exception: whole innings and thirds
 * join into one number of outs, which set_count splits again. Counts are taken as they stand, and
 * bounds apply only when one is written back.
 */
#include "league_figures/record_counts.h"

#include <cstddef>

#include "registry/counter_table.h"
#include "registry/counters.h"

namespace scorby {

namespace {

static_assert(kBatterSlots <= Counts().size());
static_assert(kPitcherSlots <= Counts().size());

template <class Record>
std::size_t table_slot(std::int32_t Record::*member) {
  const std::span<const Counter<Record>> table = counter_table<Record>();
  // A counter the table lacks gives the table's size, one past its last slot.
  std::size_t slot = 0;
  while (slot < table.size() && table[slot].member != member) ++slot;
  return slot;
}

}  // namespace

std::size_t counts_slot(std::int32_t Batter::*counter) { return table_slot(counter); }

std::size_t counts_slot(std::int32_t Pitcher::*counter) {
  if (counter == &Pitcher::ip_whole || counter == &Pitcher::ip_thirds) return kOutsSlot;
  return table_slot(counter);
}

Counts counts_of(const Batter& batter) {
  Counts counts{};
  for (std::size_t i = 0; i < kBatterSlots; ++i) counts[i] = batter.*kBatterCounters[i].member;
  return counts;
}

Counts counts_of(const Pitcher& pitcher) {
  Counts counts{};
  for (std::size_t i = 0; i < kOutsSlot; ++i) counts[i] = pitcher.*kPitcherCounters[i].member;
  // Widened before the multiplication, so that it cannot overflow 32 bits: 999 innings and 2
  // thirds make 2999 outs.
  counts[kOutsSlot] = std::int64_t{pitcher.ip_whole} * 3 + pitcher.ip_thirds;
  return counts;
}

void set_count(Batter& record, std::size_t slot, std::int64_t count) {
  record.*kBatterCounters[slot].member = saturated(count);
}

void set_count(Pitcher& record, std::size_t slot, std::int64_t count) {
  if (slot != kOutsSlot) {
    record.*kPitcherCounters[slot].member = saturated(count);
    return;
  }
  record.ip_whole = saturated(count / 3);
  // 2999 outs give 999 and 2 back; a remainder stays within -2 to 2, so it needs no bound.
  record.ip_thirds = static_cast<std::int32_t>(count % 3);
}

namespace {

template <class Record>
Record copy_with(const Record& record, const Counts& counts, std::size_t slots) {
  Record copy = record;
  for (std::size_t i = 0; i < slots; ++i) set_count(copy, i, counts[i]);
  return copy;
}

}  // namespace

Batter with_counts(const Batter& record, const Counts& counts) {
  return copy_with(record, counts, kBatterSlots);
}

Pitcher with_counts(const Pitcher& record, const Counts& counts) {
  return copy_with(record, counts, kPitcherSlots);
}

}  // namespace scorby
