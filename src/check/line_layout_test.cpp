/*
 * Checks where tokens stand in the raw line, which token a dash comes before, and that words come
 * back as written, quotes and backslashes included.
 */
#include "check/line_layout.h"

#include <gtest/gtest.h>

#include "testing/handler_run.h"

namespace scorby {
namespace {

using scorby_test::HandlerRun;

TEST(LineLayout, TellsColumnsAndDashes) {
  HandlerRun run;
  const TokenLine& line = run.line("Toronto       000 201 01x - 4\r");
  EXPECT_EQ(token_column(line, 2), 14);
  EXPECT_EQ(first_after_dash(line, 2), 5);
  EXPECT_EQ(first_after_dash(line, 6), 0);
  EXPECT_EQ(first_after_dash(run.line("Boston 000 000 001 1"), 2), 0);
  // The hyphen in "2-3" splits it into tokens 4 and 5, so 5 is found before the spaced dash.
  EXPECT_EQ(first_after_dash(run.line("San Diego 5 2-3 1 - 4"), 3), 5);  // any hyphen counts
  EXPECT_EQ(first_after_dash(run.line("'Boston' 000 - 4"), 2), 3);

  EXPECT_EQ(token_column(run.line("                                 Gedman  c  1  0  0  0"), 1),
            33);
  EXPECT_EQ(token_column(run.line("\t\t\t\tGedman c 1 0 0 0"), 1), 32);
  // Two blanks, then the tab moves on to column 8, and one more blank makes 9.
  EXPECT_EQ(token_column(run.line("  \t Lone"), 1), 9);
  EXPECT_EQ(token_column(run.line(" \r Lone"), 1), 2);
}

TEST(LineLayout, WritesWordsAsTheLineHasThem) {
  HandlerRun run;
  EXPECT_EQ(written(run.line("Gura (W 1-0)   6 1-3"), 2, 4), "(W 1-0)");
  EXPECT_EQ(written(run.line("St. Louis 3 at Montreal 5\r"), 1, 2), "St. Louis");
  EXPECT_EQ(written(run.line("O'Neill c 4 0 1 0"), 1, 2), "O'Neill c");
  // The escaped blank keeps "Van Slyke" one token, so "c" is the third.
  EXPECT_EQ(written(run.line("'Ray' Van\\ Slyke  c-3"), 1, 3), "'Ray' Van\\ Slyke  c");
  EXPECT_EQ(written(run.line("a\rb c"), 1, 2), "ab c");
  EXPECT_EQ(written(run.line("a b"), 2, 3), "");
}

}  // namespace
}  // namespace scorby
