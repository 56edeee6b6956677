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
  add_finding(log, FindingKind::kProof, 30, "sum of 30", 27);
  add_finding(log, FindingKind::kProof, 16, "totals", 27);
  add_finding(log, FindingKind::kProof, 12, "lone");
  add_finding(log, FindingKind::kProof, 27, "the fault");
  add_finding(log, FindingKind::kProof, 27, "same line, after the fault", 27);
  add_finding(log, FindingKind::kProof, 40, "follows from a finding that follows", 30);
  add_finding(log, FindingKind::kProof, 50, "cause without a finding", 45);
  add_finding(log, FindingKind::kProof, 35, "another root");
  EXPECT_EQ(printed(log, out),
            "f.box:12: lone [proof]\n"
            "f.box:27: the fault [proof]\n"
            "f.box:27: same line, after the fault [proof]\n"
            "f.box:16: totals (follows from line 27) [proof]\n"
            "f.box:30: sum of 30 (follows from line 27) [proof]\n"
            "f.box:40: follows from a finding that follows (follows from line 27) [proof]\n"
            "f.box:35: another root [proof]\n"
            "f.box:50: cause without a finding (follows from line 45) [proof]\n");
  EXPECT_EQ(log.printed, 8);
  EXPECT_TRUE(log.pending.empty());

  // Causes that explain each other end the chain where they meet.
  add_finding(log, FindingKind::kProof, 5, "a", 6);
  add_finding(log, FindingKind::kProof, 6, "b", 5);
  EXPECT_EQ(printed(log, out),
            "f.box:6: b (follows from line 5) [proof]\nf.box:5: a (follows from line 6) [proof]\n");
}

// The kinds left out are neither printed nor counted; the summary counts
// the others by kind, in the order of their names.
TEST(Findings, CountByKindAndLeaveKindsOut) {
  scorby_test::CapturedStream out;
  FindingLog log;
  EXPECT_EQ(findings_summary(log), "0 findings");
  log.left_out.set(static_cast<std::size_t>(FindingKind::kLoneHomeEntry));
  add_finding(log, FindingKind::kSeasonCount, 9, "count");
  add_finding(log, FindingKind::kLoneHomeEntry, 3, "lone");
  add_finding(log, FindingKind::kProof, 5, "proof");
  add_finding(log, FindingKind::kSeasonCount, 7, "count");
  EXPECT_EQ(printed(log, out),
            "f.box:5: proof [proof]\nf.box:7: count [season-count]\nf.box:9: count "
            "[season-count]\n");
  EXPECT_EQ(findings_summary(log), "3 findings (proof 1, season-count 2)");
  log.out = out.get();
  print_unlined(log, FindingKind::kNoMatch, "*.bx", "matches no file");
  EXPECT_EQ(out.take(), "*.bx: matches no file [no-match]\n");
  EXPECT_EQ(findings_summary(log), "4 findings (no-match 1, proof 1, season-count 2)");
}

TEST(Findings, FormatText) {
  EXPECT_EQ(format_text("%s %d", "line", 7), "line 7");
  EXPECT_EQ(format_text("%s", ""), "");
}

}  // namespace
}  // namespace scorby
