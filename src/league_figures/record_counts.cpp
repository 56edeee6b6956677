#include "league_figures/record_counts.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "registry/counters.h"

namespace scorby {

namespace {

constexpr std::int32_t Batter::*kBatterCounters[] = {
    &Batter::ab,      &Batter::r,  &Batter::h,   &Batter::bi, &Batter::e,  &Batter::doubles,
    &Batter::triples, &Batter::hr, &Batter::sac, &Batter::sb, &Batter::sf, &Batter::cs,
    &Batter::bb,      &Batter::pb, &Batter::so,  &Batter::g,
};
static_assert(std::size(kBatterCounters) == Counts().size());

// Every counter but the innings, which take the last place as outs.
constexpr std::int32_t Pitcher::*kPitcherCounters[] = {
    &Pitcher::w,  &Pitcher::l,  &Pitcher::sv, &Pitcher::h,  &Pitcher::r,  &Pitcher::er,
    &Pitcher::bb, &Pitcher::so, &Pitcher::hr, &Pitcher::wp, &Pitcher::bk, &Pitcher::g,
};
constexpr std::size_t kOuts = std::size(kPitcherCounters);
static_assert(kOuts < Counts().size());

}  // namespace

std::size_t counts_slot(std::int32_t Batter::*counter) {
  return static_cast<std::size_t>(
      std::find(std::begin(kBatterCounters), std::end(kBatterCounters), counter) -
      std::begin(kBatterCounters));
}

std::size_t counts_slot(std::int32_t Pitcher::*counter) {
  if (counter == &Pitcher::ip_whole || counter == &Pitcher::ip_thirds) return kOuts;
  return static_cast<std::size_t>(
      std::find(std::begin(kPitcherCounters), std::end(kPitcherCounters), counter) -
      std::begin(kPitcherCounters));
}

Counts counts_of(const Batter& batter) {
  Counts counts{};
  for (std::size_t i = 0; i < std::size(kBatterCounters); ++i) {
    counts[i] = batter.*kBatterCounters[i];
  }
  return counts;
}

Counts counts_of(const Pitcher& pitcher) {
  Counts counts{};
  for (std::size_t i = 0; i < kOuts; ++i) counts[i] = pitcher.*kPitcherCounters[i];
  counts[kOuts] = std::int64_t{pitcher.ip_whole} * 3 + pitcher.ip_thirds;
  return counts;
}

void set_count(Batter& record, std::size_t slot, std::int64_t count) {
  record.*kBatterCounters[slot] = saturated(count);
}

void set_count(Pitcher& record, std::size_t slot, std::int64_t count) {
  if (slot != kOuts) {
    record.*kPitcherCounters[slot] = saturated(count);
    return;
  }
  record.ip_whole = saturated(count / 3);
  record.ip_thirds = static_cast<std::int32_t>(count % 3);
}

Batter with_counts(const Batter& record, const Counts& counts) {
  Batter batter = record;
  for (std::size_t i = 0; i < std::size(kBatterCounters); ++i) {
    batter.*kBatterCounters[i] = saturated(counts[i]);
  }
  return batter;
}

Pitcher with_counts(const Pitcher& record, const Counts& counts) {
  Pitcher pitcher = record;
  for (std::size_t i = 0; i < kOuts; ++i) pitcher.*kPitcherCounters[i] = saturated(counts[i]);
  pitcher.ip_whole = saturated(counts[kOuts] / 3);
  pitcher.ip_thirds = static_cast<std::int32_t>(counts[kOuts] % 3);
  return pitcher;
}

}  // namespace scorby
