/*
 * Checks the readers of season counts against tables of tokens, where an empty optional stands for
 * a count that is not read. The last test runs whole games through begin_season_file, count_noted
 * and end_season_game, in that order, with one SeasonCounts and one FindingLog shared by all of
 * them. It expects no finding while the counts follow on, and exactly one when a count does not.
 */
#include "check/season_counts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command_line/file_date.h"
#include "scan/note_items.h"
#include "scan/scan_observer.h"

namespace scorby {
namespace {

TEST(RemarkCount, IsTheNumberThatOpensTheRemark) {
  struct Case {
    const char* token;
    std::optional<std::int32_t> count;
  };
  // The two long numbers mark the limit: nine digits are read, while ten give none, even for
  // 1234567890, which would still fit std::int32_t.
  const Case cases[] = {
      {"(7)", 7},   {"(7),", 7}, {"(12).", 12}, {"(12", 12},          {"(2nd)", {}},
      {"(off", {}}, {"()", {}},  {"7)", {}},    {"(1234567890)", {}}, {"(123456789)", 123456789},
  };
  for (const Case& c : cases) EXPECT_EQ(remark_count(c.token), c.count) << c.token;
}

TEST(DecisionCount, ReadsARecordOrSavesWrittenOut) {
  struct Case {
    std::vector<std::string_view> tokens;  // "(W,4-3)" is "(W,4" and "3)"
    char letter;
    std::optional<std::array<std::int32_t, 2>> record;
    std::optional<std::int32_t> count;
  };
  // The figures may be split over tokens in several ways, but the closing parenthesis must be
  // there, a record needs exactly two numbers and a save, hold or blown save exactly one. The
  // letter in the tokens must also agree with the one passed in.
  const Case cases[] = {
      {{"(W,4", "3)"}, kWinLetter, std::array{4, 3}, {}},
      {{"(L,0", "12)"}, kLossLetter, std::array{0, 12}, {}},
      {{"(W,", "4", "3)"}, kWinLetter, std::array{4, 3}, {}},
      {{"(W", "4", "3)"}, kWinLetter, std::array{4, 3}, {}},
      {{"(W,4", "3", ")"}, kWinLetter, std::array{4, 3}, {}},
      {{"(S,12)"}, kSaveLetter, {}, 12},
      {{"(S", "4)"}, kSaveLetter, {}, 4},
      // Not written out: the decision counts, its season count is not read.
      {{"(W)"}, kWinLetter, {}, {}},
      {{"(W,4", "3"}, kWinLetter, {}, {}},
      {{"(W", "4"}, kWinLetter, {}, {}},
      {{"(S,12"}, kSaveLetter, {}, {}},
      {{"(S,4", "3)"}, kSaveLetter, {}, {}},
      {{"(W,4)"}, kWinLetter, {}, {}},
      {{"(H,3)"}, kHoldLetter, {}, 3},
      {{"(BS,1)"}, kBlownSaveLetter, {}, 1},
      {{"(BS", "1)"}, kBlownSaveLetter, {}, 1},
      {{"(B,1)"}, kBlownSaveLetter, {}, {}},
      {{"(W,4", "3", "2)"}, kWinLetter, {}, {}},
      {{"(W,4a", "3)"}, kWinLetter, {}, {}},
      {{"(L,4", "3)"}, kWinLetter, {}, {}},
      {{}, kWinLetter, {}, {}},
  };
  for (const Case& c : cases) {
    const DecisionCount d = decision_count(c.tokens, c.letter);
    // The last case has no tokens, so there is no first one to show.
    const std::string shown = c.tokens.empty() ? "" : std::string(c.tokens[0]);
    EXPECT_EQ(d.letter, c.letter) << shown;
    EXPECT_EQ(d.record, c.record) << shown;
    EXPECT_EQ(d.count, c.count) << shown;
  }
}

// The counts themselves are followed end to end (tests/check_test.cpp);
// here, what no box file shows: the seasons' records kept apart.
TEST(SeasonCounts, EachYearAndTheUndatedFilesAreASeason) {
  FindingLog log;
  SeasonCounts counts;
  // Tallies are looked up by the record's address, so every game must credit this same object.
  Batter fisk;
  set_field(fisk.last, "Fisk");
  const auto home_run = [&](const char* path, std::int32_t written) {
    begin_season_file(counts, path, file_date(path));
    count_noted(counts, fisk, kHomeRunItem, 1, written, 5);
    end_season_game(counts, GameRead::kFirstTime, log);
  };
  // The three seasons take turns. If they shared a tally, the 1 of 1982 would come after the 1 of
  // 1981, where 2 is due, and the log would not stay empty.
  home_run("al19810410.box", 1);
  home_run("al19820410.box", 1);
  home_run("box/day.box", 1);
  home_run("al19810412.box", 2);
  home_run("al19820412.box", 2);
  home_run("box/next.box", 2);
  EXPECT_TRUE(log.pending.empty());
  // The 1981 season last wrote 2 and this game adds 1, so 3 is due where 2 is written.
  home_run("al19810413.box", 2);
  ASSERT_EQ(log.pending.size(), 1u);
  EXPECT_EQ(log.pending[0].message,
            "Fisk's season HR count 2 should be 3, after 2 on al19810412.box:5 and 1 HR since (a "
            "game missing, read twice or out of order between the two?): scorby adds up the games "
            "as it is given them");
  // The keys are 1981, 1982 and 0.
  EXPECT_EQ(counts.seasons.size(), 3u);
}

}  // namespace
}  // namespace scorby
