/*
 * Adds up each team's outs by date, finds the date its total reaches the innings cap, and keeps
 * the pitchers' daily counts that can still matter. Gains enter through file_read, which compacts
 * both stores every so many files; finish compacts once more and gives the dates, and figures
 * should be read after it, when days past the cap are gone.
 */
#include "league_figures/innings_cap.h"

#include <algorithm>

#include "registry/counter_table.h"

namespace scorby {

// The cap is held in outs: 10 innings are 30. files_between_compactions divides the file count, so
// it must not be zero.
CapTally::CapTally(const Registry& registry, const std::vector<TeamLedger>& ledgers,
                   long long innings, std::size_t files_between_compactions)
    : holders_(registry, ledgers, Side::kPitching),
      teams_(ledgers.size()),
      outs_(3 * innings),
      files_between_compactions_(files_between_compactions) {}

bool CapTally::counts_for_a_team(const Pitcher& record, int date) {
  for (const std::size_t h : holders_.of(record)) {
    const auto& holder = holders_.holders()[h];
    const std::optional<int>& reached = teams_[holder.team].reached;
    // The date that reaches the cap still counts whole; only later ones are out.
    if (holds(holder.member->stints, date) && (!reached || date <= *reached)) return true;
  }
  return false;
}

void CapTally::file_read(int date, const std::vector<DatedRecords<Pitcher>::Gain>& gains) {
  for (const auto& gain : gains) {
    // A record held by several teams adds its outs to each, but its day is stored once.
    bool counted = false;
    for (const std::size_t h : holders_.of(*gain.record)) {
      const auto& holder = holders_.holders()[h];
      TeamOuts& team = teams_[holder.team];
      if (!holds(holder.member->stints, date) || (team.reached && date > *team.reached)) continue;
      team.by_date.emplace_back(date, gain.counts[kOutsSlot]);
      counted = true;
    }
    if (!counted) continue;
    const std::uint32_t* at = followed_index_.find(gain.record);
    if (at == nullptr) {
      followed_index_.insert(gain.record, static_cast<std::uint32_t>(followed_.size()));
      followed_.push_back({gain.record, {}});
    }
    // After an insert `at` is still null, and the new element is the last.
    std::vector<Day>& days = followed_[at != nullptr ? *at : followed_.size() - 1].days;
    if (days.empty() || days.back().date != date) days.push_back({date, {}});
    Day& day = days.back();
    for (std::size_t i = 0; i < day.counts.size(); ++i) {
      day.counts[i] = static_cast<std::int32_t>(day.counts[i] + gain.counts[i]);
    }
  }
  if (++files_ % files_between_compactions_ == 0) compact();
}

// Each team's outs in date order, one entry a date, up to the date they
// reach the cap (which later games can only bring forward); then each
// pitcher's days that still count for a team.
void CapTally::compact() {
  for (TeamOuts& team : teams_) {
    auto& by_date = team.by_date;
    std::sort(by_date.begin(), by_date.end());
    std::size_t kept = 0;
    for (const auto& entry : by_date) {
      if (kept > 0 && by_date[kept - 1].first == entry.first) {
        by_date[kept - 1].second += entry.second;
      } else {
        by_date[kept++] = entry;
      }
    }
    by_date.resize(kept);
    // Found afresh, as a later file may hold an earlier date: at 30 outs, days of 12, 10 and 9
    // reach the cap on the third; 10 more on the first make 22, then 32, on the second.
    team.reached.reset();
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < by_date.size(); ++i) {
      sum += by_date[i].second;
      if (sum >= outs_) {
        team.reached = by_date[i].first;
        by_date.resize(i + 1);
        break;
      }
    }
  }
  for (Followed& f : followed_) {
    std::erase_if(f.days, [&](const Day& day) { return !counts_for_a_team(*f.record, day.date); });
  }
}

std::vector<std::optional<int>> CapTally::finish() {
  compact();
  std::vector<std::optional<int>> dates;
  dates.reserve(teams_.size());
  for (const TeamOuts& team : teams_) dates.push_back(team.reached);
  return dates;
}

// Sums the days kept for whichever team, both ends included, so the caller's dates must narrow
// them to one team's.
Counts CapTally::figures(const Pitcher& record, std::optional<int> from, int through) const {
  Counts sum{};
  const std::uint32_t* at = followed_index_.find(&record);
  if (at == nullptr) return sum;
  for (const Day& day : followed_[*at].days) {
    if ((from && day.date < *from) || day.date > through) continue;
    for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += day.counts[i];
  }
  return sum;
}

}  // namespace scorby
