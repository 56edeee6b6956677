/*
 * Feeds lineup lines to parse_batting_line through a HandlerRun and compares the registry it
 * leaves, and the messages, with what is expected. Most cases sit in one table; separate tests
 * cover the totals word, the split by league and counters at their limit. The section variable is
 * passed from call to call as the handler may change it.
 */
#include "batting/batting_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/handler_run.h"

namespace scorby {
namespace {

using scorby_test::HandlerRun;

// One expected record. The four figures stand in the order in which a lineup line gives them.
struct Credit {
  const char* first;
  const char* last;
  const char* team;
  const char* pos;
  int ab, r, h, bi;
};

// Compares the list from its head, so the expected batters must stand in registry order. The
// ASSERT leaves only this function, before want is read past its end.
void expect_batters(const Registry& reg, const std::vector<Credit>& want, const char* what) {
  std::size_t i = 0;
  for (const Batter* b = reg.batters.head; b; b = b->next, ++i) {
    ASSERT_LT(i, want.size()) << what << ": extra batter " << b->last;
    const Credit& c = want[i];
    EXPECT_STREQ(b->first, c.first) << what;
    EXPECT_STREQ(b->last, c.last) << what;
    EXPECT_STREQ(b->team, c.team) << what << " " << c.last;
    EXPECT_STREQ(b->pos, c.pos) << what << " " << c.last;
    EXPECT_EQ(b->ab, c.ab) << what << " " << c.last;
    EXPECT_EQ(b->r, c.r) << what << " " << c.last;
    EXPECT_EQ(b->h, c.h) << what << " " << c.last;
    EXPECT_EQ(b->bi, c.bi) << what << " " << c.last;
  }
  // Catches a registry with fewer batters than expected, which the loop alone would pass.
  EXPECT_EQ(i, want.size()) << what;
}

// Errors holds the exact text of all messages, so an empty string also demands that nothing was
// printed.
struct LineCase {
  const char* what;
  std::vector<const char*> lines;
  std::vector<Credit> batters;
  std::string errors;
};

TEST(BattingLines, CreditsTheEntriesOfEachLine) {
  // The shifted form follows from the one-digit rule: in "Smith ss 10 2 3 1 x" the "10" does not
  // count as at bats, so "2" does. That makes "ss" the last name and "10" the position, and the
  // "x" reads as 0 runs batted in.
  const std::vector<LineCase> cases = {
      {"one-word names",
       {"Smith 2b 4 0 1 0 Jones ss 4 1 1 0"},
       {{"", "Smith", "TOR", "2b", 4, 0, 1, 0}, {"", "Jones", "BOS", "ss", 4, 1, 1, 0}},
       ""},
      {"two-word names",
       {"Bob Smith cf 4 1 2 1 Al Jones rf 3 0 0 0"},
       {{"Bob", "Smith", "TOR", "cf", 4, 1, 2, 1}, {"Al", "Jones", "BOS", "rf", 3, 0, 0, 0}},
       ""},
      {"three words drop the first",
       {"Jose de Leon p 0 0 0 0"},
       {{"de", "Leon", "TOR", "p", 0, 0, 0, 0}},
       ""},
      {"two-digit at bats shift the form",
       {"Smith ss 10 2 3 1 x"},
       {{"Smith", "ss", "TOR", "10", 2, 3, 1, 0}},
       ""},
      {"single entry is the visiting club's",
       {"Lee c 3 0 1 0"},
       {{"", "Lee", "TOR", "c", 3, 0, 1, 0}},
       ""},
      {"short second entry",
       {"Smith 2b 4 0 1 0 Jones ph 1 0"},
       {{"", "Smith", "TOR", "2b", 4, 0, 1, 0}, {"", "Jones", "BOS", "ph", 1, 0, 0, 0}},
       ""},
      {"second entry needs four tokens",
       {"Smith 2b 4 0 1 0 Jones ph 1"},
       {{"", "Smith", "TOR", "2b", 4, 0, 1, 0}},
       ""},
      {"six tokens of a two-word name",
       {"Bob Smith cf 4 1 2"},
       {{"Bob", "Smith", "TOR", "cf", 4, 1, 2, 0}},
       ""},
      {"headings and short lines pass",
       {"Toronto AB R H BI Boston AB R H BI", "x AB", "a b c d e"},
       {},
       ""},
      {"lower-case headings are entries",
       {"Toronto ab r h bi Boston ab r h bi"},
       {},
       "Unknown lineup name on line 1 in test.box: Toronto ab r.\n"},
      {"unknown form keeps the first entry",
       {"Smith 2b 4 0 1 0 Jones Jr Sr III ss 4 1 1 0"},
       {{"", "Smith", "TOR", "2b", 4, 0, 1, 0}},
       "Unknown lineup name on line 1 in test.box: Jones Jr Sr.\n"},
      {"figures and position accumulate",
       {"SMITH 2b 4 0 1 0", "Smith ss 3 1 1 2"},
       {{"", "SMITH", "TOR", "ss", 7, 1, 2, 2}},
       ""},
      {"long position is cut",
       {"Smith dh/ph 1 0 0 0"},
       {{"", "Smith", "TOR", "dh/p", 1, 0, 0, 0}},
       ""},
      {"totals end the lines", {"TOTALS 30 2 5 2 TOTALS 31 3 6 3", "Smith 2b 4 0 1 0"}, {}, ""},
  };
  for (const LineCase& c : cases) {
    // A fresh run for each case, so neither records nor messages carry over to the next one.
    HandlerRun run;
    run.game(kAmericanLeague, 13, 1);  // Toronto at Boston
    int section = kBattingLines;
    for (const char* line : c.lines) {
      // Once the totals line has changed the section, later lines are held back. In the last case
      // the Smith line must therefore leave no batter.
      if (section == kBattingLines) run.feed(parse_batting_line, line, section);
    }
    expect_batters(run.registry, c.batters, c.what);
    EXPECT_EQ(run.take_errors(), c.errors) << c.what;
  }
}

TEST(BattingLines, TotalsOnlyInUpperCase) {
  HandlerRun run;
  run.game(kAmericanLeague, 13, 1);
  int section = kBattingLines;
  // Five tokens are too few for an entry, so this line passes without a message and without ending
  // the section.
  run.feed(parse_batting_line, "Totals 30 2 5 2", section);
  run.feed(parse_batting_line, "totals", section);
  EXPECT_EQ(section, kBattingLines);
  run.feed(parse_batting_line, "TOTALS", section);
  EXPECT_EQ(section, kLineScore);
}

TEST(BattingLines, LeaguesKeepSeparateRecords) {
  HandlerRun run;
  int section = kBattingLines;
  run.game(kAmericanLeague, 13, 1);
  run.feed(parse_batting_line, "Bob Smith cf 4 1 2 1", section);
  run.game(kAmericanLeague, 3, 4);  // another club, same league: same record
  // The lower-case name must find the record made above, which keeps its first spelling and its
  // first club.
  run.feed(parse_batting_line, "bob smith lf 1 1 1 1", section);
  run.game(kNationalLeague, 0, 1);
  run.feed(parse_batting_line, "Bob Smith cf 4 0 0 0", section);
  // The first record holds both American League lines: 4 + 1 at bats, 1 + 1 runs, 2 + 1 hits and 1
  // + 1 batted in. The same name in the other league starts a record of its own.
  expect_batters(
      run.registry,
      {{"Bob", "Smith", "TOR", "lf", 5, 2, 3, 2}, {"Bob", "Smith", "MTL", "cf", 4, 0, 0, 0}},
      "leagues");
}

TEST(BattingLines, CountersSaturate) {
  HandlerRun run;
  run.game(kAmericanLeague, 13, 1);
  int section = kBattingLines;
  run.feed(parse_batting_line, "Smith 2b 1 0 0 99999999999999999999", section);
  // Adding the largest 32-bit value to a counter already above zero must leave it at that value
  // instead of wrapping round.
  run.feed(parse_batting_line, "Smith 2b 1 0 0 2147483647", section);
  EXPECT_EQ(run.registry.batters.head->bi, 2147483647);
  // The at bats of the same two lines still add up as usual, 1 + 1.
  EXPECT_EQ(run.registry.batters.head->ab, 2);
}

}  // namespace
}  // namespace scorby
