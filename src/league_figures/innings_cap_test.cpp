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

// Pike pitches for T0 all season, Quin for T0 until the trade and for T1
// from it, Reed for T1. The files come in a shuffled order, each pitcher
// gaining some outs and earned runs in each of a date's two files; the tally, letting go every
// `compactions` files, against the sums of every gain kept.
class CapTallyOrder : public ::testing::TestWithParam<std::size_t> {};

void check_order(std::size_t compactions, unsigned seed) {
  SCOPED_TRACE(seed);
  Registry registry;
  DatedRecords<Pitcher> pitchers;
  std::vector<TeamLedger> ledgers(2);
  ledgers[0].members[1] = {{roster_entry("Pike"), {Stint{}}},
                           {roster_entry("Quin"), {Stint{std::nullopt, kTrade, 0}}}};
  ledgers[1].members[1] = {{roster_entry("Quin"), {Stint{kTrade, std::nullopt, 1}}},
                           {roster_entry("Reed"), {Stint{}}}};
  for (const TeamLedger& ledger : ledgers) {
    for (const Member& m : ledger.members[1]) pitchers.want(m.player, std::nullopt);
  }
  std::vector<Pitcher*> records;
  for (const char* name : {"Pike", "Quin", "Reed"}) {
    records.push_back(add_pitcher(registry, "", name, "TOR", kAmericanLeague));
    pitchers.credited(*records.back(), Creation::kCreated);
  }
  CapTally tally(registry, ledgers, kCap, compactions);

  std::vector<int> dates;
  for (int d = 0; d < kDays; ++d) dates.insert(dates.end(), 2, kFirst + d);  // two files a date
  std::mt19937 random(seed);
  std::shuffle(dates.begin(), dates.end(), random);
  // Each record's outs and earned runs by date, as the files gave them.
  std::map<int, std::vector<std::pair<int, int>>> gained;  // both files' of a date summed
  for (const int date : dates) {
    for (Pitcher* const& p : records) {
      const int outs = static_cast<int>(random() % 10);
      const int earned = static_cast<int>(random() % 3);
      const int all_outs = p->ip_whole * 3 + p->ip_thirds + outs;
      p->ip_whole = all_outs / 3;
      p->ip_thirds = all_outs % 3;
      p->er += earned;
      pitchers.credited(*p, Creation::kFound);
      auto& of_date = gained[date];
      of_date.resize(records.size());
      const std::size_t r = static_cast<std::size_t>(&p - records.data());
      of_date[r].first += outs;
      of_date[r].second += earned;
    }
    pitchers.file_ended(date);
    tally.file_read(date, pitchers.gains());
  }
  const std::vector<std::optional<int>> reached = tally.finish();

  // Which records count for a team on a date: Pike and Quin for T0 before
  // the trade, Quin and Reed for T1 from it, Pike for T0 and Reed for T1.
  auto counts_for = [](std::size_t team, std::size_t record, int date) {
    if (record == 1) return team == (date < kTrade ? 0u : 1u);
    return team == (record == 0 ? 0u : 1u);
  };
  for (std::size_t team = 0; team < 2; ++team) {
    std::optional<int> expected;
    long long outs = 0;
    for (const auto& [date, gains] : gained) {
      for (std::size_t r = 0; r < 3; ++r) outs += counts_for(team, r, date) ? gains[r].first : 0;
      if (outs >= 3 * kCap) {
        expected = date;
        break;
      }
    }
    ASSERT_TRUE(expected) << team;  // the sums are made to reach the cap
    EXPECT_EQ(reached[team], expected) << team;
    // What the team's figures ask: each stint's games from its first day
    // through the cap's date, when the stint lasts beyond it.
    for (const Member& m : ledgers[team].members[1]) {
      const std::size_t r = static_cast<std::size_t>(m.player.last[0] == 'P'   ? 0
                                                     : m.player.last[0] == 'Q' ? 1
                                                                               : 2);
      const Stint& stint = m.stints.front();
      if (stint.until && *stint.until <= *expected) continue;
      const int from = stint.from.value_or(kFirst);
      long long want_outs = 0, want_earned = 0;
      for (const auto& [date, gains] : gained) {
        if (date < from || date > *expected) continue;
        want_outs += gains[r].first;
        want_earned += gains[r].second;
      }
      const Counts got = tally.figures(*records[r], stint.from, *expected);
      EXPECT_EQ(got[counts_slot(&Pitcher::ip_whole)], want_outs) << team << " " << r;
      EXPECT_EQ(got[counts_slot(&Pitcher::er)], want_earned) << team << " " << r;
    }
  }
}

TEST_P(CapTallyOrder, GivesTheDatesAndFiguresOfEveryGainKept) {
  for (unsigned seed = 1; seed <= 20; ++seed) check_order(GetParam(), seed);
}

INSTANTIATE_TEST_SUITE_P(LettingGo, CapTallyOrder, ::testing::Values(1, 3, 1000));

}  // namespace
}  // namespace scorby
