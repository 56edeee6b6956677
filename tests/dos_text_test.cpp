// Box files and rosters as DOS programs wrote them, CR LF line ends and a
// byte 26 at the end: the 26 ends the data whether it is the file's very
// last byte, right after its last line feed, or in the middle of a line.
// And as Windows editors write them, a byte-order mark first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/run_program.h"
#include "testing/temp_dir.h"

namespace scorby_test {
namespace {

// A game up to its batting notes, which each case ends.
const std::string kGameBeforeTheNotes =
    "AMERICAN LEAGUE\r\n"
    "Toronto 3 at Boston 5\r\n"
    "Garcia 2b 4 1 2 0 Remy 2b 4 2 2 1\r\n"
    "TOTALS\r\n"
    "Boston 000\r\n";
const std::string kNotesThatEndCleanly = "2B--Garcia, Remy.\r\n";

const std::string kHeader =
    "     Name        Team POS  AB   H  AVG   HR  BI  SB  CS  2B  3B   R   E  SO  BB\n" +
    std::string(79, '-') + "\n";
const std::string kGarciaDouble =
    "     Garcia       TOR  2b   4   2 0.500   0   0   0   0   1   0   1   0   0   0\n";
const std::string kRemyDouble =
    "     Remy         BOS  2b   4   2 0.500   0   1   0   0   1   0   2   0   0   0\n";
const std::string kRemyNoDouble =
    "     Remy         BOS  2b   4   2 0.500   0   1   0   0   0   0   2   0   0   0\n";
const std::string kTotalsHeader =
    std::string(79, '=') + "\n" +
    "                           AB   H  AVG   HR  BI  SB  CS  2B  3B   R   E  SO  BB\n";
const std::string kTotalsTwoDoubles =
    "         TOTALS:            8   4 0.500   0   1   0   0   2   0   3   0   0   0\n";
const std::string kTotalsOneDouble =
    "         TOTALS:            8   4 0.500   0   1   0   0   1   0   3   0   0   0\n";

struct DosCase {
  const char* what;
  std::string box;      // a.box
  std::string batters;  // the batting roster
  std::string out;
  std::string messages;  // what a.box writes after its progress
};

TEST(DosText, AByte26EndsTheData) {
  const std::string both = "Garcia\r\nRemy\r\n";
  const std::string two_doubles =
      kHeader + kGarciaDouble + kRemyDouble + kTotalsHeader + kTotalsTwoDoubles + "\f";
  const std::vector<DosCase> cases = {
      {"box file: the last byte, ending the last line",
       kGameBeforeTheNotes + "2B--Garcia, Remy\x1a", both, two_doubles,
       "More than two names on line 6 in a.box. sp_state = 2.\n"},
      {"box file: the last byte, after the last line feed",
       kGameBeforeTheNotes + "2B--Garcia, Remy,\r\n\x1a", both, two_doubles, ""},
      {"box file: in the middle of a line", kGameBeforeTheNotes + "2B--Garcia\x1a, Remy.\r\n", both,
       kHeader + kGarciaDouble + kRemyNoDouble + kTotalsHeader + kTotalsOneDouble + "\f",
       "More than two names on line 6 in a.box. sp_state = 2.\n"},
      {"roster: the last byte, ending the last line", kGameBeforeTheNotes + kNotesThatEndCleanly,
       "Garcia\r\nRemy\x1a", two_doubles, ""},
      {"roster: the last byte, after the last line feed",
       kGameBeforeTheNotes + kNotesThatEndCleanly, both + "\x1a", two_doubles, ""},
      {"roster: in the middle of a line", kGameBeforeTheNotes + kNotesThatEndCleanly,
       "Garcia\r\nRe\x1amy\r\nRemy\r\n",
       kHeader + kGarciaDouble +
           "     RE           --- ---   -   - -----   -   -   -   -   -   -   -   -   -   -\n" +
           kTotalsHeader +
           "         TOTALS:            4   2 0.500   0   0   0   0   1   0   1   0   0   0\n\f",
       ""},
      // A Windows editor starts its files with a byte-order mark.
      {"box file: a byte-order mark before the league heading",
       "\xEF\xBB\xBF" + kGameBeforeTheNotes + kNotesThatEndCleanly, both, two_doubles, ""},
      {"roster: a byte-order mark before the first name",
       kGameBeforeTheNotes + kNotesThatEndCleanly, "\xEF\xBB\xBF" + both, two_doubles, ""},
  };
  for (const DosCase& c : cases) {
    SCOPED_TRACE(c.what);
    const TempDir dir;
    dir.write("a.box", c.box);
    dir.write("batters", c.batters);
    const RunResult r = run_in(dir.path(), {"-p", "none", "a.box"});
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "Reading " + progress("a.box") + c.messages +
                         "\n\nUnable to open pitcher file none.\n");
    EXPECT_EQ(r.status, 0);
  }
}

}  // namespace
}  // namespace scorby_test
