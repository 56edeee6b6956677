#include "league_figures/race_tally.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "registry/league.h"
#include "testing/roster_entry.h"

namespace scorby {
namespace {

using scorby_test::roster_entry;

Member member(const char* text, std::vector<Stint> stints = {Stint{}}) {
  return {roster_entry(text), std::move(stints), {}};
}

constexpr int kJune1 = 19810601;
constexpr int kJune2 = 19810602;
constexpr int kJune5 = 19810605;

// A league ranked on AVG and W, its teams' batters and pitchers given;
// files are read as a scan reads them: each record credited in it gains,
// and the tally is told at the file's end.
class Tally : public ::testing::Test {
 protected:
  void league(std::vector<std::vector<Member>> batting,
              std::vector<std::vector<Member>> pitching = {}) {
    pitching.resize(batting.size());
    for (std::size_t t = 0; t < batting.size(); ++t) {
      TeamLedger ledger;
      ledger.members = {std::move(batting[t]), std::move(pitching[t])};
      ledgers_.push_back(std::move(ledger));
      names_.push_back("T" + std::to_string(t));
    }
    for (const TeamLedger& ledger : ledgers_) {
      for (const Member& m : ledger.members[0]) batters_.want(m.player, std::nullopt);
      for (const Member& m : ledger.members[1]) pitchers_.want(m.player, std::nullopt);
    }
    tally_.emplace(registry_, ledgers_, names_, categories_);
  }
  Batter& batter(const char* last, std::uint8_t league) {
    Batter& b = *add_batter(registry_, "", last, "TOR", league);
    batters_.credited(b, Creation::kCreated);
    return b;
  }
  void bat(Batter& b, int at_bats) {
    b.ab += at_bats;
    batters_.credited(b, Creation::kFound);
  }
  void file_read(std::optional<int> date) {
    batters_.file_ended(date.value_or(0));
    pitchers_.file_ended(date.value_or(0));
    tally_->file_read(date, batters_.gains(), pitchers_.gains());
  }
  // Each team's at bats after each date, one line a date.
  std::vector<std::string> at_bats() const {
    std::vector<std::string> lines;
    tally_->for_each_date([&](std::optional<int> date, const std::vector<TeamTotals>& totals) {
      std::string line = date ? std::to_string(*date) : "-";
      for (const TeamTotals& t : totals) line += " " + std::to_string(t.batting.sums.ab);
      lines.push_back(line);
    });
    return lines;
  }

  Registry registry_;
  DatedRecords<Batter> batters_;
  DatedRecords<Pitcher> pitchers_;
  std::vector<TeamLedger> ledgers_;
  std::vector<std::string> names_;
  const Categories categories_ = {find_category("AVG"), find_category("W")};
  std::optional<RaceTally> tally_;
};

// A line without a tag names the first record of its names, whichever
// league; a line listed twice counts twice; each counts on its team's
// dates only.
TEST_F(Tally, EachGainCountsForTheLinesThatNameItsRecordOnItsDate) {
  league({{member("Smith")},
          {member("Smith NL")},
          {member("Smith"), member("smith")},
          {member("Smith AL", {{kJune2, kJune5, 0}})}});
  Batter& al = batter("Smith", kAmericanLeague);
  Batter& nl = batter("Smith", kNationalLeague);
  bat(al, 1);
  bat(nl, 10);
  file_read(kJune1);
  bat(al, 100);
  bat(nl, 1000);
  file_read(kJune2);
  bat(al, 10000);
  file_read(kJune5);
  EXPECT_EQ(at_bats(), (std::vector<std::string>{
                           "19810601 1 10 2 0",
                           "19810602 101 1010 202 100",
                           "19810605 10101 1010 20202 100",
                       }));
}

// The dates come in order however the files came, a date without a gain
// among them, and the sums build up.
TEST_F(Tally, DatesInOrderEachWithTheSumsUpToIt) {
  league({{member("Abel")}, {member("Bell")}});
  Batter& abel = batter("Abel", kAmericanLeague);
  bat(abel, 1);
  file_read(kJune5);
  Batter& bell = batter("Bell", kAmericanLeague);
  bat(bell, 2);
  file_read(kJune1);
  file_read(kJune2);
  bat(abel, 4);
  file_read(kJune1);
  EXPECT_EQ(at_bats(), (std::vector<std::string>{
                           "19810601 4 2",
                           "19810602 4 2",
                           "19810605 5 2",
                       }));
}

// One undated file makes the race one visit without a date, of every
// file's gains; no file, no visit.
TEST_F(Tally, UndatedFilesMakeOneVisitWithoutADate) {
  league({{member("Abel")}});
  EXPECT_EQ(at_bats(), std::vector<std::string>{});
  Batter& abel = batter("Abel", kAmericanLeague);
  bat(abel, 1);
  file_read(kJune1);
  bat(abel, 2);
  file_read(std::nullopt);
  EXPECT_EQ(at_bats(), std::vector<std::string>{"- 3"});
}

// Only the sums the categories read are kept: a pitcher's wins, not his
// strikeouts, when the league ranks W.
TEST_F(Tally, OnlyTheSumsOfTheCategoriesAreKept) {
  league({{}}, {{member("Pike")}});
  Pitcher& pike = *add_pitcher(registry_, "", "Pike", "TOR", kAmericanLeague);
  pitchers_.credited(pike, Creation::kCreated);
  pike.w = 1;
  pike.so = 9;
  file_read(kJune1);
  tally_->for_each_date([](std::optional<int>, const std::vector<TeamTotals>& totals) {
    EXPECT_EQ(totals[0].pitching.sums.w, 1);
    EXPECT_EQ(totals[0].pitching.sums.so, 0);
    EXPECT_EQ(totals[0].name, "T0");
  });
}

}  // namespace
}  // namespace scorby
