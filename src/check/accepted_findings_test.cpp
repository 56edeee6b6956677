#include "check/accepted_findings.h"

#include <gtest/gtest.h>

#include "testing/temp_dir.h"

namespace scorby {
namespace {

TEST(AcceptedKey, LeavesOutTheLineNumber) {
  struct Case {
    const char* printed;
    const char* key;
  };
  const Case cases[] = {
      {"a.box:15: Gedman stands alone", "a.box\nGedman stands alone"},
      {"a.box:9: Gedman stands alone", "a.box\nGedman stands alone"},
      // The first line number ends the path; a message may hold another.
      {"box/a.box:3: \"T--2:41.\" at 2:41: x", "box/a.box\n\"T--2:41.\" at 2:41: x"},
      {"c:\\a.box:3: m", "c:\\a.box\nm"},
      // No line: the whole finding.
      {"*.bx: matches no file: scorby reads nothing for it",
       "*.bx: matches no file: scorby reads nothing for it"},
      {"a.box:x: m", "a.box:x: m"},
      {"a.box:: m", "a.box:: m"},
      {"a.box:12:m", "a.box:12:m"},
  };
  for (const Case& c : cases) EXPECT_EQ(accepted_key(c.printed), c.key) << c.printed;
}

TEST(AcceptedFindings, EachLineAcceptsOneFinding) {
  scorby_test::TempDir dir;
  const std::string path = dir.write(
      "accepted", "a.box:15: lone\r\n\n  \t\na.box:99: lone\r\nb.box:1: other\n*.bx: none\n");
  AcceptedFindings accepted;
  int error = -1;
  ASSERT_TRUE(read_accepted_findings(path, accepted, error));
  EXPECT_EQ(error, 0);
  EXPECT_EQ(accepted.path, path);

  // Lines without a kind, as findings were printed before kinds: the same
  // path and message, of whatever kind.
  const FindingKind kind = FindingKind::kLoneHomeEntry;
  EXPECT_TRUE(accept_finding(accepted, "a.box:40: lone", kind));
  EXPECT_TRUE(accept_finding(accepted, "a.box:41: lone", FindingKind::kProof));
  EXPECT_FALSE(accept_finding(accepted, "a.box:42: lone", kind));
  EXPECT_FALSE(accept_finding(accepted, "c.box:1: other", kind));
  EXPECT_FALSE(accept_finding(accepted, "b.box:1: other, worded anew", kind));
  EXPECT_TRUE(accept_finding(accepted, "*.bx: none", FindingKind::kNoMatch));
  EXPECT_EQ(accepted.accepted, 3);
  EXPECT_EQ(unused_lines(accepted), std::vector<long long>{5});
}

// A line with its kind accepts a finding of the same path and kind whose
// names and numbers are its own, however the rest is worded.
TEST(AcceptedFindings, ALineWithItsKindMatchesByNamesAndNumbers) {
  scorby_test::TempDir dir;
  const std::string path = dir.write(
      "accepted",
      "a.box:15: Gedman stands alone on his line: it stores KC as his club [lone-home-entry]\n"
      "a.box:20: \"sb\" is written in lower case [keyword-case]\n"
      "a.box:30: a line with a kind no table holds [no-such-kind]\n");
  AcceptedFindings accepted;
  int error = -1;
  ASSERT_TRUE(read_accepted_findings(path, accepted, error));
  const FindingKind lone = FindingKind::kLoneHomeEntry;
  EXPECT_FALSE(accept_finding(accepted, "a.box:15: Lickert stands alone, club KC", lone));
  EXPECT_FALSE(accept_finding(accepted, "a.box:15: Gedman stands alone, club NYY", lone));
  EXPECT_FALSE(accept_finding(accepted, "b.box:15: Gedman stands alone, club KC", lone));
  EXPECT_FALSE(accept_finding(accepted, "a.box:15: Gedman, KC", FindingKind::kProof));
  EXPECT_TRUE(accept_finding(accepted, "a.box:61: Gedman, alone in a new wording, KC", lone));
  // Words in quotes count whatever their case.
  EXPECT_FALSE(
      accept_finding(accepted, "a.box:20: \"cs\" is in lower case", FindingKind::kKeywordCase));
  EXPECT_TRUE(
      accept_finding(accepted, "a.box:20: \"sb\" in lower case", FindingKind::kKeywordCase));
  // A bracket that names no kind is part of the message.
  EXPECT_TRUE(accept_finding(accepted, "a.box:30: a line with a kind no table holds [no-such-kind]",
                             FindingKind::kProof));
  EXPECT_EQ(accepted.accepted, 3);
}

}  // namespace
}  // namespace scorby
