#include "check/findings.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/stream_capture.h"

namespace scorby {
namespace {

// The stream is a new one after each take.
std::string printed(FindingLog& log, scorby_test::CapturedStream& out) {
  log.out = out.get();
  print_pending(log, "f.box");
  return out.take();
}

// Line order, but a finding with a cause comes after the findings of the
// line it follows from, named there; chains are followed back to the line
// that nothing explains.
TEST(Findings, PrintEachCauseBeforeWhatFollowsFromIt) {
  scorby_test::CapturedStream out;
  FindingLog log;
  add_finding(log, 30, "sum of 30", 27);
  add_finding(log, 16, "totals", 27);
  add_finding(log, 12, "lone");
  add_finding(log, 27, "the fault");
  add_finding(log, 27, "same line, after the fault", 27);
  add_finding(log, 40, "follows from a finding that follows", 30);
  add_finding(log, 50, "cause without a finding", 45);
  add_finding(log, 35, "another root");
  EXPECT_EQ(printed(log, out),
            "f.box:12: lone\n"
            "f.box:27: the fault\n"
            "f.box:27: same line, after the fault\n"
            "f.box:16: totals (follows from line 27)\n"
            "f.box:30: sum of 30 (follows from line 27)\n"
            "f.box:40: follows from a finding that follows (follows from line 27)\n"
            "f.box:35: another root\n"
            "f.box:50: cause without a finding (follows from line 45)\n");
  EXPECT_EQ(log.printed, 8);
  EXPECT_TRUE(log.pending.empty());

  // Causes that explain each other end the chain where they meet.
  add_finding(log, 5, "a", 6);
  add_finding(log, 6, "b", 5);
  EXPECT_EQ(printed(log, out),
            "f.box:6: b (follows from line 5)\nf.box:5: a (follows from line 6)\n");
}

TEST(Findings, FormatText) {
  EXPECT_EQ(format_text("%s %d", "line", 7), "line 7");
  EXPECT_EQ(format_text("%s", ""), "");
}

}  // namespace
}  // namespace scorby
