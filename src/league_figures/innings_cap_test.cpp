#include "league_figures/innings_cap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include "registry/league.h"
#include "testing/roster_entry.h"

namespace scorby {
namespace {

using scorby_test::roster_entry;

constexpr int kDays = 40;  // 1 June on, as the numbers 19810601 to 19810640: only order counts
constexpr int kFirst = 19810601;
constexpr int kTrade = kFirst + 12;
constexpr long long kCap = 60;

// Each record's outs and earned runs by date, both files' of a date
// summed.
using Gained = std::map<int, std::vector<std::pair<int, int>>>;

// Which records count for a team on a date: Pike (0) for T0, Quin (1) for
// T0 before the trade and T1 from it, Reed (2) for T1.
bool counts_for(std::size_t team, std::size_t record, int date) {
  if (record == 1) return team == (date < kTrade ? 0U : 1U);
  return team == (record == 0 ? 0U : 1U);
}

// The date the team's outs reach the cap, by the sums of every gain.
std::optional<int> cap_date_of(const Gained& gained, std::size_t team) {
  long long outs = 0;
  for (const auto& [date, gains] : gained) {
    for (std::size_t r = 0; r < gains.size(); ++r) {
      if (counts_for(team, r, date)) outs += gains[r].first;
    }
    if (outs >= 3 * kCap) return date;
  }
  return std::nullopt;
}

// The record's outs and earned runs from `from` through `through`.
std::pair<long long, long long> sums_of(const Gained& gained, std::size_t record, int from,
                                        int through) {
  std::pair<long long, long long> sums;
  for (const auto& [date, gains] : gained) {
    if (date < from || date > through) continue;
    sums.first += gains[record].first;
    sums.second += gains[record].second;
  }
  return sums;
}

// Pike pitches for T0 all season, Quin for T0 until the trade and for T1
// from it, Reed for T1. The files come in a shuffled order, two a date,
// each pitcher gaining some outs and earned runs in each; the tally,
// letting go every `compactions` files, against the sums of every gain.
class CapTallyOrder : public ::testing::TestWithParam<std::size_t> {
 protected:
  void SetUp() override {
    ledgers_[0].members[1] = {{roster_entry("Pike"), {Stint{}}, {}},
                              {roster_entry("Quin"), {Stint{std::nullopt, kTrade, 0}}, {}}};
    ledgers_[1].members[1] = {{roster_entry("Quin"), {Stint{kTrade, std::nullopt, 1}}, {}},
                              {roster_entry("Reed"), {Stint{}}, {}}};
  }

  // Reads the shuffled files into a new tally; returns every gain.
  Gained read_files(Registry& registry, CapTally& tally, unsigned seed) {
    DatedRecords<Pitcher> pitchers;
    for (const TeamLedger& ledger : ledgers_) {
      for (const Member& m : ledger.members[1]) pitchers.want(m.player, std::nullopt);
    }
    records_.clear();
    for (const char* name : {"Pike", "Quin", "Reed"}) {
      records_.push_back(add_pitcher(registry, "", name, "TOR", kAmericanLeague));
      pitchers.credited(*records_.back(), Creation::kCreated);
    }
    std::vector<int> dates;
    for (int d = 0; d < kDays; ++d) dates.insert(dates.end(), 2, kFirst + d);
    std::mt19937 random(seed);
    std::shuffle(dates.begin(), dates.end(), random);
    Gained gained;
    for (const int date : dates) {
      std::vector<std::pair<int, int>>& of_date = gained[date];
      of_date.resize(records_.size());
      for (std::size_t r = 0; r < records_.size(); ++r) {
        Pitcher& p = *records_[r];
        const int outs = static_cast<int>(random() % 10);
        const int earned = static_cast<int>(random() % 3);
        const int all_outs = p.ip_whole * 3 + p.ip_thirds + outs;
        p.ip_whole = all_outs / 3;
        p.ip_thirds = all_outs % 3;
        p.er += earned;
        pitchers.credited(p, Creation::kFound);
        of_date[r].first += outs;
        of_date[r].second += earned;
      }
      pitchers.file_ended(date);
      tally.file_read(date, pitchers.gains());
    }
    return gained;
  }

  void check_order(unsigned seed) {
    SCOPED_TRACE(seed);
    Registry registry;
    CapTally tally(registry, ledgers_, kCap, GetParam());
    const Gained gained = read_files(registry, tally, seed);
    const std::vector<std::optional<int>> reached = tally.finish();
    for (std::size_t team = 0; team < ledgers_.size(); ++team) {
      const std::optional<int> expected = cap_date_of(gained, team);
      ASSERT_TRUE(expected) << team;  // the gains are made to reach the cap
      EXPECT_EQ(reached[team], expected) << team;
      // What the team's figures ask: each stint's games from its first
      // day through the cap's date, when the stint lasts beyond it.
      for (const Member& m : ledgers_[team].members[1]) {
        const Stint& stint = m.stints.front();
        if (stint.until && *stint.until <= *expected) continue;
        const std::size_t r = record_of(m);
        const auto [outs, earned] = sums_of(gained, r, stint.from.value_or(kFirst), *expected);
        const Counts got = tally.figures(*records_[r], stint.from, *expected);
        EXPECT_EQ(got[counts_slot(&Pitcher::ip_whole)], outs) << team << " " << r;
        EXPECT_EQ(got[counts_slot(&Pitcher::er)], earned) << team << " " << r;
      }
    }
  }

  // Which of Pike, Quin and Reed the member is.
  static std::size_t record_of(const Member& m) {
    const char initial = field_text(m.player.last)[0];
    return initial == 'P' ? 0 : (initial == 'Q' ? 1 : 2);
  }

  std::vector<TeamLedger> ledgers_ = std::vector<TeamLedger>(2);
  std::vector<Pitcher*> records_;
};

TEST_P(CapTallyOrder, GivesTheDatesAndFiguresOfEveryGainKept) {
  for (unsigned seed = 1; seed <= 20; ++seed) check_order(seed);
}

INSTANTIATE_TEST_SUITE_P(LettingGo, CapTallyOrder, ::testing::Values(1, 3, 1000));

}  // namespace
}  // namespace scorby
