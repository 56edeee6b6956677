/*
 * Checks read_league_lines on files written to a temporary directory: a table of byte strings,
 * each with the numbered lines it must give, then two paths that cannot be read as files.
 */
#include "league_files/lines.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "testing/temp_dir.h"

namespace scorby {
namespace {

struct LinesCase {
  const char* what;
  std::string bytes;
  std::vector<std::pair<long long, std::string>> lines;
};

TEST(LeagueLines, ReadLikeTheTextFileReaderWithCommentsAndEveryLineEnd) {
  // Some literals are split because a hex escape takes every hex digit after it: "\x1aBats" would
  // swallow the B and the a.
  const std::vector<LinesCase> cases = {
      {"LF, CR LF and a lone CR each end a line",
       "Aces\nBats\r\nCubs\rDoves",
       {{1, "Aces"}, {2, "Bats"}, {3, "Cubs"}, {4, "Doves"}}},
      {"CR-only line ends", "Aces\rBats\r", {{1, "Aces"}, {2, "Bats"}}},
      {"a byte-order mark first is dropped",
       "\xEF\xBB\xBF"
       "Aces\n",
       {{1, "Aces"}}},
      {"a byte 26 ends the data",
       "Aces\n\x1a"
       "Bats\n",
       {{1, "Aces"}}},
      {"a byte 26 last", "Aces\r\n\x1a", {{1, "Aces"}}},
      {"comments and blanks",
       "  # who plays\n\nBombers   # owner Bob\n\t Owls \t\n",
       {{3, "Bombers"}, {4, "Owls"}}},
      {"a # inside a name is no comment", "Team#1\n#all of it\n", {{1, "Team#1"}}},
      {"a line of blanks only is kept, empty",
       "Aces\n   \nBats\n",
       {{1, "Aces"}, {2, ""}, {3, "Bats"}}},
  };
  for (const LinesCase& c : cases) {
    SCOPED_TRACE(c.what);
    const scorby_test::TempDir dir;
    std::vector<LeagueLine> lines;
    // Starts at -1, so the 0 expected below must have been written by the call.
    int error = -1;
    ASSERT_TRUE(read_league_lines(dir.write("league", c.bytes), lines, error));
    EXPECT_EQ(error, 0);
    // LeagueLine declares no comparison, so the lines are copied into pairs, which EXPECT_EQ can
    // compare.
    std::vector<std::pair<long long, std::string>> got;
    got.reserve(lines.size());
    for (const LeagueLine& line : lines) got.emplace_back(line.number, line.text);
    EXPECT_EQ(got, c.lines);
  }
}

TEST(LeagueLines, AFileThatCannotBeOpenedGivesItsReason) {
  const scorby_test::TempDir dir;
  std::vector<LeagueLine> lines;
  int error = 0;
  EXPECT_FALSE(read_league_lines(dir / "missing", lines, error));
  EXPECT_EQ(error, ENOENT);
  // A directory must fail as well, with a number of its own rather than the ENOENT left from the
  // call before.
  EXPECT_FALSE(read_league_lines(dir.path(), lines, error));
  EXPECT_EQ(error, EISDIR);
}

}  // namespace
}  // namespace scorby
