/*
 * Checks what a caller gets, and what is written to the error stream, when no further record can
 * be made, using a limit on the registry in place of real exhaustion.
 */
#include "scan/scan_context.h"

#include <gtest/gtest.h>

#include "testing/handler_run.h"

namespace scorby {
namespace {

using scorby_test::HandlerRun;

TEST(ScanContext, ExhaustedMemoryIsReportedWithTheLineAndFile) {
  HandlerRun run;
  // Batters and pitchers share this limit: One uses it up, so Two fails, and so does Three, though
  // no pitcher was made.
  run.registry.record_limit = 1;
  run.ctx.file.line_number = 12;
  run.ctx.game.league = kAmericanLeague;
  ASSERT_NE(add_batter_for_line(run.ctx.run, run.ctx.file, run.ctx.game, "", "One", "BOS"),
            nullptr);
  EXPECT_EQ(run.take_errors(), "");
  EXPECT_EQ(add_batter_for_line(run.ctx.run, run.ctx.file, run.ctx.game, "", "Two", "BOS"),
            nullptr);
  EXPECT_EQ(add_pitcher_for_line(run.ctx.run, run.ctx.file, run.ctx.game, "", "Three", "BOS"),
            nullptr);
  EXPECT_EQ(run.take_errors(),
            "No more memory! Doing batters on line 12 in test.box.\n"
            "No More memory! Doing pitchers on line 12 in test.box.\n");
  EXPECT_EQ(run.registry.batters.size, 1u);
  EXPECT_EQ(run.registry.batters.head->league, kAmericanLeague);
}

}  // namespace
}  // namespace scorby
