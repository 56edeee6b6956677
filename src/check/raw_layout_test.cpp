/*
 * Checks word positions, the dash search, the first column and the quoted text on lines made by
 * HandlerRun. The lines mix blanks, tabs, hyphens, carriage returns, quotes and an escape, so that
 * both the raw text and the fallback to tokens are exercised.
 */
#include "check/raw_layout.h"

#include <gtest/gtest.h>

#include <vector>

#include "testing/handler_run.h"

namespace scorby {
namespace {

using scorby_test::HandlerRun;

TEST(RawLayout, TellsColumnsAndDashes) {
  HandlerRun run;
  std::vector<RawWord> words;
  const TokenLine& line = run.line("Toronto       000 201 01x - 4\r");
  ASSERT_TRUE(raw_words(line, words));
  ASSERT_EQ(words.size(), 5u);
  EXPECT_EQ(words[1].column, 14);
  EXPECT_FALSE(words[3].dash_before);
  EXPECT_TRUE(words[4].dash_before);

  EXPECT_EQ(first_after_dash(line, 2), 5);
  EXPECT_EQ(first_after_dash(run.line("Boston 000 000 001 1"), 2), 0);
  EXPECT_EQ(first_after_dash(run.line("San Diego 5 2-3 1 - 4"), 3), 5);  // any hyphen counts
  // The opening quote ends the search with 0, although a dash does stand before the 4.
  EXPECT_EQ(first_after_dash(run.line("'Boston' 000 - 4"), 2), 0);

  EXPECT_EQ(first_column(run.line("                                 Gedman  c  1  0  0  0")), 33);
  EXPECT_EQ(first_column(run.line("\t\t\t\tGedman c 1 0 0 0")), 32);
  // Two blanks reach column 2, the tab goes on to 8 and the last blank to 9.
  EXPECT_EQ(first_column(run.line("  \t Lone")), 9);
}

TEST(RawLayout, WritesWordsAsTheLineHasThem) {
  HandlerRun run;
  EXPECT_EQ(written(run.line("Gura (W 1-0)   6 1-3"), 2, 4), "(W 1-0)");
  EXPECT_EQ(written(run.line("St. Louis 3 at Montreal 5\r"), 1, 2), "St. Louis");
  EXPECT_EQ(written(run.line("O'Neill c 4 0 1 0"), 1, 2), "O'Neill c");
  // Quotes and escapes make tokens of other bytes: the tokens, with blanks.
  std::vector<RawWord> words;
  const TokenLine& quoted = run.line("'Ray' Van\\ Slyke  c-3");
  EXPECT_FALSE(raw_words(quoted, words));
  EXPECT_EQ(written(quoted, 1, 4), "Ray Van Slyke c 3");
}

}  // namespace
}  // namespace scorby
