#include "league_figures/race_tally.h"

#include <algorithm>
#include <numeric>

#include "league_figures/record_counts.h"
#include "league_figures/team_figures.h"
#include "registry/counters.h"
#include "registry/folded_name.h"
#include "reports/rates.h"

namespace scorby {

namespace {

std::span<std::int32_t Batter::*const> sums_read(const Category& category, const Batter*) {
  return category.batting_sums;
}

std::span<std::int32_t Pitcher::*const> sums_read(const Category& category, const Pitcher*) {
  return category.pitching_sums;
}

// The counts that the categories read of one side, each once.
template <class Record>
std::vector<std::size_t> slots_read(const Categories& categories) {
  std::vector<std::size_t> slots;
  for (const Category* category : categories) {
    for (std::int32_t Record::*sum : sums_read(*category, static_cast<const Record*>(nullptr))) {
      slots.push_back(counts_slot(sum));
    }
  }
  std::sort(slots.begin(), slots.end());
  slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
  return slots;
}

constexpr std::size_t kBlockRows = 1024;  // dates

bool holds(const std::vector<Stint>& stints, int date) {
  return std::any_of(stints.begin(), stints.end(), [&](const Stint& s) { return s.holds(date); });
}

// Every member of one side of every team.
template <class Holder>
std::vector<Holder> holders_of_side(const std::vector<TeamLedger>& ledgers, Side side) {
  std::vector<Holder> holders;
  for (std::size_t t = 0; t < ledgers.size(); ++t) {
    for (const Member& member : ledgers[t].members[side_index(side)]) {
      holders.push_back({t, &member, fold_name(field_text(member.player.first)),
                         fold_name(field_text(member.player.last))});
    }
  }
  return holders;
}

// One side of a team's sums, in place: every other counter 0.
template <class Record>
void set_sums(Record& record, const std::int64_t* sums, const std::vector<std::size_t>& slots) {
  record = Record{};
  for (std::size_t k = 0; k < slots.size(); ++k) set_count(record, slots[k], sums[k]);
}

}  // namespace

RaceTally::RaceTally(const Registry& registry, const std::vector<TeamLedger>& ledgers,
                     const std::vector<std::string>& names, const Categories& categories)
    : registry_(registry), names_(names) {
  batting_.slots = slots_read<Batter>(categories);
  pitching_.slots = slots_read<Pitcher>(categories);
  pitching_.offset = batting_.slots.size();
  team_width_ = batting_.slots.size() + pitching_.slots.size();
  row_width_ = team_width_ * names_.size();
  batting_.holders = holders_of_side<Holder>(ledgers, Side::kBatting);
  pitching_.holders = holders_of_side<Holder>(ledgers, Side::kPitching);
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
void RaceTally::add_gains(SideTally<Record>& side, int date, std::int32_t* row,
                          const std::vector<typename DatedRecords<Record>::Gain>& gains) {
  const std::size_t* slots = side.slots.data();
  const std::size_t count = side.slots.size();
  for (const auto& gain : gains) {
    const TargetSpan span = targets_of(side, *gain.record);
    for (std::uint32_t i = span.begin; i < span.end; ++i) {
      const Target& target = side.targets[i];
      if (!holds(*target.stints, date)) continue;
      std::int32_t* sums = row + target.offset;
      for (std::size_t k = 0; k < count; ++k) {
        sums[k] = saturated(sums[k] + gain.counts[slots[k]]);
      }
    }
  }
}

// A roster line names the first record in list order of its names and
// league, and records are only added: the first time a record gains, the
// lines of its names that name no record yet are looked up, and those
// that name it are its holders for good.
template <class Record>
RaceTally::TargetSpan RaceTally::targets_of(SideTally<Record>& side, const Record& record) {
  if (const std::uint32_t* at = side.holders_of.find(&record)) return side.by_record[*at];
  TargetSpan span{static_cast<std::uint32_t>(side.targets.size()), 0};
  for (Holder& holder : side.holders) {
    if (holder.record == nullptr && holder.first == record.folded_first &&
        holder.last == record.folded_last) {
      holder.record = rostered_record<Record>(registry_, holder.member->player);
    }
    if (holder.record == &record) {
      side.targets.push_back({holder.team * team_width_ + side.offset, &holder.member->stints});
    }
  }
  span.end = static_cast<std::uint32_t>(side.targets.size());
  side.holders_of.insert(&record, static_cast<std::uint32_t>(side.by_record.size()));
  side.by_record.push_back(span);
  return span;
}

// The teams' totals as their totals lines would show them: the race's
// sums are already each team's, so they are the totals' sums as they are.
void RaceTally::totals_of(const std::vector<std::int64_t>& sums,
                          std::vector<TeamTotals>& totals) const {
  totals.resize(names_.size());
  for (std::size_t t = 0; t < names_.size(); ++t) {
    const std::int64_t* team = sums.data() + t * team_width_;
    TeamTotals& totals_of_team = totals[t];
    if (totals_of_team.name != names_[t]) totals_of_team.name = names_[t];
    set_sums(totals_of_team.batting.sums, team, batting_.slots);
    totals_of_team.batting.rates = batting_rates(totals_of_team.batting.sums);
    set_sums(totals_of_team.pitching.sums, team + pitching_.offset, pitching_.slots);
    totals_of_team.pitching.rates = pitching_rates(totals_of_team.pitching.sums);
  }
}

void RaceTally::for_each_date(const RaceDateVisit& visit) const {
  std::vector<std::size_t> order(dates_.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return dates_[a] < dates_[b]; });
  std::vector<std::int64_t> sums(row_width_);
  std::vector<TeamTotals> totals;
  for (const std::size_t row : order) {
    const std::int32_t* gains = row_at(row);
    for (std::size_t i = 0; i < row_width_; ++i) sums[i] += gains[i];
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
