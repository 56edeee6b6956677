#include "league_figures/innings_cap.h"

#include <cstdint>
#include <map>

#include "league_figures/team_figures.h"

namespace scorby {

namespace {

std::optional<int> cap_date(const Registry& registry, const TeamLedger& ledger,
                            const DatedRecords<Pitcher>& pitchers, long long innings) {
  const std::size_t outs = counts_slot(&Pitcher::ip_whole);
  std::map<int, std::int64_t> outs_by_date;
  for (const Member& member : ledger.members[side_index(Side::kPitching)]) {
    const Pitcher* record = rostered_record<Pitcher>(registry, member.player);
    const auto* days = record != nullptr ? pitchers.days_of(*record) : nullptr;
    if (days == nullptr) continue;
    for (const auto& day : *days) {
      for (const Stint& stint : member.stints) {
        if (stint.holds(day.date)) outs_by_date[day.date] += day.counts[outs];
      }
    }
  }
  std::int64_t sum = 0;
  for (const auto& [date, gained] : outs_by_date) {
    sum += gained;
    if (sum >= 3 * innings) return date;
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::optional<int>> cap_dates(const Registry& registry,
                                          const std::vector<TeamLedger>& ledgers,
                                          const DatedRecords<Pitcher>& pitchers,
                                          long long innings) {
  std::vector<std::optional<int>> dates;
  dates.reserve(ledgers.size());
  for (const TeamLedger& ledger : ledgers) {
    dates.push_back(cap_date(registry, ledger, pitchers, innings));
  }
  return dates;
}

}  // namespace scorby
