/*
 * Keeps one row of sums for each date while the box files are read, and turns the rows into
 * running totals afterwards. The constructor fixes a row's layout: team after team, each with its
 * batting sums and then its pitching sums. A file's gains go into its date's row, for the teams
 * whose stints hold that date; a record's stints are looked up once and kept flat. for_each_date
 * adds the rows up in date order, so dates given to count_pitching_through must be in place before
 * it runs.
 */
#include "league_figures/race_tally.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "league_figures/record_counts.h"
#include "league_figures/team_figures.h"
#include "registry/counter_table.h"
#include "registry/counters.h"
#include "registry/folded_name.h"
#include "reports/rates.h"

namespace scorby {

namespace {

// The second argument is never read: its type alone picks the batting or the pitching overload, so
// slots_read can pass a null pointer.
std::span<std::int32_t Batter::*const> sums_read(const Category& category, const Batter*) {
  return category.batting_sums;
}

std::span<std::int32_t Pitcher::*const> sums_read(const Category& category, const Pitcher*) {
  return category.pitching_sums;
}

// What a minimum reads: the outs, or the at bats.
std::span<std::int32_t Batter::*const> sums_read(const Minimum& minimum, const Batter*) {
  static constexpr std::int32_t Batter::*const kAtBats[] = {&Batter::ab};
  if (minimum.measure == Measure::kAtBats) return kAtBats;
  return {};
}

std::span<std::int32_t Pitcher::*const> sums_read(const Minimum& minimum, const Pitcher*) {
  // counts_slot gives the outs for this counter, so an innings minimum reads outs, not whole
  // innings.
  static constexpr std::int32_t Pitcher::*const kOuts[] = {&Pitcher::ip_whole};
  if (minimum.measure == Measure::kInnings) return kOuts;
  return {};
}

// The counts that the categories and the minimums read of one side, each
// once.
template <class Record>
std::vector<std::size_t> slots_read(const Categories& categories,
                                    const std::vector<Minimum>& minimums) {
  std::vector<std::size_t> slots;
  for (const Category* category : categories) {
    for (std::int32_t Record::*sum : sums_read(*category, static_cast<const Record*>(nullptr))) {
      slots.push_back(counts_slot(sum));
    }
  }
  for (const Minimum& minimum : minimums) {
    for (std::int32_t Record::*sum : sums_read(minimum, static_cast<const Record*>(nullptr))) {
      slots.push_back(counts_slot(sum));
    }
  }
  // A count read by two categories, or by a category and a minimum, is kept once. The ascending
  // order also puts the outs, the pitchers' last slot, at the end, which counters_of and totals_of
  // rely on.
  std::sort(slots.begin(), slots.end());
  slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
  return slots;
}

// The counter of each slot that has one counter.
template <class Record>
std::vector<std::int32_t Record::*> counters_of(const std::vector<std::size_t>& slots) {
  const std::span<const Counter<Record>> table = counter_table<Record>();
  std::vector<std::int32_t Record::*> counters;
  for (const std::size_t slot : slots) {
    // The outs' slot lies past the table's end and is left out. Being last, it shifts nothing:
    // counters[k] still belongs to slots[k].
    if (slot < table.size()) counters.push_back(table[slot].member);
  }
  return counters;
}

constexpr std::size_t kBlockRows = 1024;  // dates

}  // namespace

RaceTally::RaceTally(const Registry& registry, const std::vector<TeamLedger>& ledgers,
                     const std::vector<std::string>& names, const Categories& categories,
                     const std::vector<Minimum>& minimums)
    : names_(names),
      batting_{{}, 0, {registry, ledgers, Side::kBatting}, {}, {}, {}},
      pitching_{{}, 0, {registry, ledgers, Side::kPitching}, {}, {}, {}} {
  batting_.slots = slots_read<Batter>(categories, minimums);
  pitching_.slots = slots_read<Pitcher>(categories, minimums);
  batting_.counters = counters_of<Batter>(batting_.slots);
  pitching_.counters = counters_of<Pitcher>(pitching_.slots);
  // With 3 batting and 4 pitching slots a team takes 7 places, and the pitching of team 2 begins
  // at 2 * 7 + 3 = 17.
  pitching_.offset = batting_.slots.size();
  team_width_ = batting_.slots.size() + pitching_.slots.size();
  row_width_ = team_width_ * names_.size();
}

// Looking the row up also creates it for a new date, so the date has a row of zeros even if its
// files bring no gains.
void RaceTally::file_begun(std::optional<int> date) {
  const std::int32_t* const row = row_of(date.value_or(0));
  const char* const bytes = reinterpret_cast<const char*>(row);
  const std::size_t size = row_width_ * sizeof *row;
  for (std::size_t at = 0; at < size; at += 64) __builtin_prefetch(bytes + at, 1);
  // A row need not begin on a 64-byte boundary, so its last bytes can lie in a cache line the
  // steps above miss.
  if (size > 0) __builtin_prefetch(bytes + size - 1, 1);
}

void RaceTally::file_read(std::optional<int> date,
                          const std::vector<DatedRecords<Batter>::Gain>& batters,
                          const std::vector<DatedRecords<Pitcher>::Gain>& pitchers) {
  // Undated files all count as one date, before any other.
  if (!date) undated_ = true;
  const int day = date.value_or(0);
  std::int32_t* row = row_of(day);
  add_gains(batting_, day, row, batters);
  add_gains(pitching_, day, row, pitchers);
}

std::int32_t* RaceTally::row_of(int date) {
  if (dates_.empty() || dates_[last_row_] != date) {
    const auto [at, added] = row_of_date_.try_emplace(date, dates_.size());
    if (added) {
      // make_unique zeroes a new block, so its rows can be added to at once. Earlier blocks stay
      // where they are: row 1500 is row 476 of block 1.
      if (dates_.size() % kBlockRows == 0) {
        blocks_.push_back(std::make_unique<std::int32_t[]>(kBlockRows * row_width_));
      }
      dates_.push_back(date);
    }
    last_row_ = at->second;
  }
  return blocks_[last_row_ / kBlockRows].get() + last_row_ % kBlockRows * row_width_;
}

const std::int32_t* RaceTally::row_at(std::size_t row) const {
  return blocks_[row / kBlockRows].get() + row % kBlockRows * row_width_;
}

template <class Record>
RaceTally::HeldRun RaceTally::held_by(SideTally<Record>& side,
                                      const typename DatedRecords<Record>::Gain& gain) {
  const std::size_t at = gain.followed;
  if (at >= side.runs.size()) side.runs.resize(at + 1);
  HeldRun& run = side.runs[at];
  // A record that no team holds is remembered too, as a run of no spans, and is not looked up
  // again at its next gain.
  if (run.looked_up) return run;
  run.looked_up = true;
  run.first = static_cast<std::uint32_t>(side.spans.size());
  for (const std::size_t h : side.holders.of(*gain.record)) {
    const auto& holder = side.holders.holders()[h];
    const std::vector<Stint>& stints = holder.member->stints;
    const auto sums = static_cast<std::uint32_t>(holder.team * team_width_ + side.offset);
    for (std::size_t i = 0; i < stints.size(); ++i) {
      // An open start or end becomes the lowest or highest int, so add_gains needs no case for it.
      // For 3 stints, rest is 2, 1 and 0.
      side.spans.push_back({stints[i].from.value_or(std::numeric_limits<int>::min()),
                            stints[i].until.value_or(std::numeric_limits<int>::max()), sums,
                            static_cast<std::uint32_t>(stints.size() - 1 - i)});
    }
  }
  run.count = static_cast<std::uint32_t>(side.spans.size()) - run.first;
  return run;
}

// A holder counts a gain once, in the first of his stints that holds the
// date.
template <class Record>
void RaceTally::add_gains(SideTally<Record>& side, int date, std::int32_t* row,
                          const std::vector<typename DatedRecords<Record>::Gain>& gains) {
  const std::size_t width = side.slots.size();
  for (const auto& gain : gains) {
    const HeldRun run = held_by(side, gain);
    const HeldSpan* const spans = side.spans.data() + run.first;
    for (std::uint32_t i = 0; i < run.count; ++i) {
      const HeldSpan& span = spans[i];
      if (date < span.from || date >= span.until) continue;
      std::int32_t* sums = row + span.sums;
      for (std::size_t k = 0; k < width; ++k) {
        sums[k] = saturated(sums[k] + gain.counts[side.slots[k]]);
      }
      // Skips the holder's other stints: with 3 of them and a match in the first, i goes from 0 to
      // 2, and the loop's own step takes it to 3, the next holder's first span.
      i += span.rest;
    }
  }
}

// The teams' totals as their totals lines would show them: the race's
// sums are already each team's, so they are the totals' sums as they are.
// Only the counters the categories read are set: the others stay 0 from
// the totals' making, since these totals are only ever set here. The names
// are the totals' from their making.
void RaceTally::totals_of(const std::vector<std::int64_t>& sums,
                          std::vector<TeamTotals>& totals) const {
  for (std::size_t t = 0; t < names_.size(); ++t) {
    const std::int64_t* team = sums.data() + t * team_width_;
    TeamTotals& totals_of_team = totals[t];
    Batter& batting = totals_of_team.batting.sums;
    for (std::size_t k = 0; k < batting_.counters.size(); ++k) {
      batting.*batting_.counters[k] = saturated(team[k]);
    }
    totals_of_team.batting.rates = batting_rates(batting);
    Pitcher& pitching = totals_of_team.pitching.sums;
    const std::int64_t* pitched = team + pitching_.offset;
    const std::size_t counted = pitching_.counters.size();
    for (std::size_t k = 0; k < counted; ++k)
      pitching.*pitching_.counters[k] = saturated(pitched[k]);
    // A slot more than there are counters means the outs are kept, and their sum follows the
    // counted ones.
    if (counted < pitching_.slots.size()) set_count(pitching, kOutsSlot, pitched[counted]);
    totals_of_team.pitching.rates = pitching_rates(pitching);
  }
}

void RaceTally::for_each_date(const RaceDateVisit& visit) const {
  std::vector<std::size_t> order(dates_.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return dates_[a] < dates_[b]; });
  // These run on in 64 bits without being clamped; totals_of clamps only what it writes into the
  // totals, so taking gains back out below stays exact.
  std::vector<std::int64_t> sums(row_width_);
  std::vector<TeamTotals> totals(names_.size());
  for (std::size_t t = 0; t < names_.size(); ++t) totals[t].name = names_[t];
  for (const std::size_t row : order) {
    const std::int32_t* gains = row_at(row);
    for (std::size_t i = 0; i < row_width_; ++i) sums[i] += gains[i];
    // A capped team's pitching after its date is taken back out.
    for (std::size_t t = 0; t < pitching_through_.size(); ++t) {
      const std::optional<int>& through = pitching_through_[t];
      // The team's date itself still counts. With a date of 19810612, that day's row stays in, and
      // the pitching part of the row for 19810613 is subtracted again.
      if (!through || dates_[row] <= *through) continue;
      const std::size_t first = t * team_width_ + pitching_.offset;
      for (std::size_t i = first; i < first + pitching_.slots.size(); ++i) sums[i] -= gains[i];
    }
    // Once an undated file has been read, the rows are only summed here, and the single visit
    // after the loop gives the totals of them all.
    if (undated_) continue;
    totals_of(sums, totals);
    visit(dates_[row], totals);
  }
  if (undated_ && !order.empty()) {
    totals_of(sums, totals);
    visit(std::nullopt, totals);
  }
}

}  // namespace scorby
