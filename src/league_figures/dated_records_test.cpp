/*
 * Checks that at bats and innings credited file by file come back right on either side of a cut
 * date. Names are wanted before the records are made, because a name is looked up only at the
 * credit that creates its record. Ending a file then puts what the record gained since its last
 * credited file into the piece for that date.
 */
#include "league_figures/dated_records.h"

#include <gtest/gtest.h>

#include "registry/league.h"
#include "registry/registry.h"
#include "testing/roster_entry.h"

namespace scorby {
namespace {

using scorby_test::roster_entry;

constexpr std::size_t kAtBats = 0;  // the first of a batter's counts
constexpr int kJune5 = 19810605;

// As a scan does it: the record is credited (made by the first credit),
// and each file's end is told with the file's date.
class DatedBatters : public ::testing::Test {
 protected:
  Batter& make(const char* last, std::uint8_t league) {
    Batter& b = *add_batter(registry_, "", last, "TOR", league);
    dated_.credited(b, Creation::kCreated);
    return b;
  }
  void file(int date, Batter& b, std::int32_t at_bats) {
    b.ab += at_bats;
    dated_.credited(b, Creation::kFound);
    dated_.file_ended(date);
  }
  std::int64_t at_bats(const Batter& b, std::optional<int> from, std::optional<int> until) {
    return dated_.figures(b, from, until)[kAtBats];
  }
  Registry registry_;
  DatedRecords<Batter> dated_;
};

TEST_F(DatedBatters, PiecesBetweenCutDatesAddUpWhateverTheOrderOfTheFiles) {
  dated_.want(roster_entry("Abel"), std::nullopt);
  // Both names fold to one key, so Abel is followed once. The want without a date adds no cut, and
  // 5 June alone splits his figures into two pieces.
  dated_.want(roster_entry("abel"), kJune5);
  Batter& abel = make("Abel", kAmericanLeague);
  abel.ab = 1;  // credited in the file of his first entry, dated 1 June
  dated_.file_ended(19810601);
  file(19810610, abel, 4);
  file(19810603, abel, 2);
  // A file dated on the cut itself falls in the later piece.
  file(kJune5, abel, 8);
  file(19810603, abel, 16);
  // Credited twice in one file: counted once.
  abel.ab += 32;
  dated_.credited(abel, Creation::kFound);
  file(19810604, abel, 64);

  // The at bats added are distinct powers of two, so a gain lost, doubled or misplaced changes a
  // sum: 115 before 5 June, 12 from then on, 127 in all.
  EXPECT_EQ(at_bats(abel, std::nullopt, kJune5), 1 + 2 + 16 + 32 + 64);
  EXPECT_EQ(at_bats(abel, kJune5, std::nullopt), 4 + 8);
  EXPECT_EQ(at_bats(abel, std::nullopt, std::nullopt), abel.ab);
}

TEST_F(DatedBatters, OnlyRecordsThatAWantedNameCouldBeAreFollowed) {
  dated_.want(roster_entry("Abel AL"), std::nullopt);
  dated_.want(roster_entry("Bell"), std::nullopt);
  Batter& abel_nl = make("Abel", kNationalLeague);
  Batter& abel_al = make("Abel", kAmericanLeague);
  Batter& bell_nl = make("Bell", kNationalLeague);
  Batter& cole = make("Cole", kAmericanLeague);
  for (Batter* b : {&abel_nl, &abel_al, &bell_nl, &cole}) file(19810601, *b, 3);
  // The name matches, but its one want carries the other league's tag, so this record is not
  // followed.
  EXPECT_EQ(at_bats(abel_nl, std::nullopt, std::nullopt), 0);
  EXPECT_EQ(at_bats(abel_al, std::nullopt, std::nullopt), 3);
  EXPECT_EQ(at_bats(bell_nl, std::nullopt, std::nullopt), 3);
  EXPECT_EQ(at_bats(cole, std::nullopt, std::nullopt), 0);
}

TEST(DatedPitchers, InningsAddUpAsOuts) {
  Registry registry;
  DatedRecords<Pitcher> dated;
  dated.want(roster_entry("Pike"), kJune5);
  Pitcher& pike = *add_pitcher(registry, "", "Pike", "TOR", kAmericanLeague);
  pike.ip_thirds = 2;
  dated.credited(pike, Creation::kCreated);
  dated.file_ended(19810601);
  // Going from 0.2 to 1.1 innings is 2 outs to 4, a gain of 2, though the thirds alone fall from 2
  // to 1.
  pike.ip_whole = 1;
  pike.ip_thirds = 1;
  dated.credited(pike, Creation::kFound);
  dated.file_ended(kJune5);

  const Pitcher before = with_counts(pike, dated.figures(pike, std::nullopt, kJune5));
  const Pitcher after = with_counts(pike, dated.figures(pike, kJune5, std::nullopt));
  EXPECT_EQ(before.ip_whole * 10 + before.ip_thirds, 2);
  EXPECT_EQ(after.ip_whole * 10 + after.ip_thirds, 2);
  const Pitcher whole = with_counts(pike, dated.figures(pike, std::nullopt, std::nullopt));
  EXPECT_EQ(whole.ip_whole * 10 + whole.ip_thirds, 11);
}

}  // namespace
}  // namespace scorby
