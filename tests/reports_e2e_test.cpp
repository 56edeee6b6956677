// The two reports through the built program: which roster files a run
// reads, and what an unopenable roster leaves on both streams.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "testing/run_program.h"
#include "testing/temp_dir.h"

namespace scorby_test {
namespace {

// Compares the program's whole output, byte for byte, with reports written out as text. Each test
// starts with a new folder holding an empty game file and several rosters of one player, so the
// names printed show which roster was read, and the figures are dashes and zero totals.
const std::string kDashes = std::string(79, '-') + "\n";
const std::string kEquals = std::string(79, '=') + "\n";

// The batting report of a roster whose one player has no record.
std::string batting_report(const std::string& first, const std::string& last) {
  // The caller pads the names to their columns, 4 for the first and 11 for the last; one blank
  // short would shift the rest of the line.
  return "     Name        Team POS  AB   H  AVG   HR  BI  SB  CS  2B  3B   R   E  SO  BB\n" +
         kDashes + first + " " + last +
         "  --- ---   -   - -----   -   -   -   -   -   -   -   -   -   -\n" + kEquals +
         "                           AB   H  AVG   HR  BI  SB  CS  2B  3B   R   E  SO  BB\n"
         "         TOTALS:            0   0 0.000   0   0   0   0   0   0   0   0   0   0\n";
}

std::string pitching_report(const std::string& first, const std::string& last) {
  // The empty line between the reports belongs to this one, so it is printed even when no batting
  // report comes before it.
  return "\n     Name        Team  W  L Sv    IP   R  ER   ERA   H  BB  Ratio  SO HR\n" + kDashes +
         first + " " + last + "  ---  -  -  -     -   -   -   --    -   -    --    -  -\n" +
         kEquals +
         "                       W  L Sv    IP   R  ER   ERA   H  BB  Ratio  SO HR\n"
         "     TOTALS:           0  0  0   0.0   0   0  0.00   0   0  0.000   0  0\n";
}

const std::string kProgress = "Reading           g.box" + std::string(15, '\b') + "\n\n";

class Reports : public ::testing::Test {
 protected:
  void SetUp() override {
    write_file(dir_ + "/g.box", "");
    write_file(dir_ + "/batters", "wade boggs\n");
    write_file(dir_ + "/pitchers", "Nolan Ryan NL\n");
    write_file(dir_ + "/batters.BOS", "Jim Rice AL\n");
    write_file(dir_ + "/pitchers.BOS", "Bob Stanley\n");
    mkdir((dir_ + "/rosters").c_str(), 0755);
    write_file(dir_ + "/rosters/b", "Fred Lynn\n");
  }
  RunResult run(const std::vector<std::string>& args) { return run_in(dir_, args); }
  TempDir temp_;
  // Initialized from temp_, so temp_ has to be declared first.
  std::string dir_ = temp_.path();
};

TEST_F(Reports, RosterFilesByDefaultByTeamAndByName) {
  RunResult r = run({"g.box"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            batting_report("WADE", "BOGGS      ") + pitching_report("NOLA", "RYAN       ") + "\f");
  EXPECT_EQ(r.err, kProgress);

  r = run({"-tBOS", "g.box"});
  EXPECT_EQ(r.out,
            batting_report(" JIM", "RICE       ") + pitching_report(" BOB", "STANLEY    ") + "\f");

  // -b replaces only the batter file; the pitchers still come from the team given with -t.
  r = run({"-t", "BOS", "-b", "rosters/b", "g.box"});  // the later option wins
  EXPECT_EQ(r.out,
            batting_report("FRED", "LYNN       ") + pitching_report(" BOB", "STANLEY    ") + "\f");
  EXPECT_EQ(r.err, kProgress);
}

TEST_F(Reports, UnopenableRosterSaysSoAndTheRunGoesOn) {
  RunResult r = run({"-b", "missing", "g.box"});
  EXPECT_EQ(r.status, 0);
  // The report of the missing roster is left out whole, headers and totals too, and the status
  // stays 0.
  EXPECT_EQ(r.out, pitching_report("NOLA", "RYAN       ") + "\f");
  EXPECT_EQ(r.err, kProgress + "Unable to open batter file missing.\n");

  r = run({"-p", "rosters", "g.box"});  // a directory is no roster file
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, batting_report("WADE", "BOGGS      ") + "\f");
  EXPECT_EQ(r.err, kProgress + "Unable to open pitcher file rosters.\n");

  r = run({"-t", "NYY", "g.box"});
  EXPECT_EQ(r.status, 0);
  // With neither roster the closing form feed is still written, and the batter file's message
  // comes first.
  EXPECT_EQ(r.out, "\f");
  EXPECT_EQ(r.err, kProgress +
                       "Unable to open batter file batters.NYY.\n"
                       "Unable to open pitcher file pitchers.NYY.\n");
}

}  // namespace
}  // namespace scorby_test
