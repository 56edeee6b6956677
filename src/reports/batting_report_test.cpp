/*
 * Builds batters through the shared report fixture, prints the batting report for a roster given
 * as text, and compares the captured output with whole expected strings, so a shift of one space
 * fails a test. The expected text is assembled from the constants below in the order the report
 * prints: header, dashes, player lines, equals signs, second header, totals. Between them the
 * tests cover name matching, the summed average, totals at the 32-bit limits, a roster without
 * entries and a roster that cannot be read.
 */
#include "reports/batting_report.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "testing/report_fixture.h"

namespace scorby {
namespace {

using scorby_test::Printed;
using scorby_test::read_back;
using scorby_test::ReportTest;

// The name column starts at the sixth place, after a first-name column of four and a space. The
// label "AVG " carries its own trailing space.
const std::string kHeader =
    "     Name        Team POS  AB   H  AVG   HR  BI  SB  CS  2B  3B   R   E  SO  BB\n";
const std::string kDashes = std::string(79, '-') + "\n";
const std::string kEquals = std::string(79, '=') + "\n";
// The same columns as in the header above, with the name, team and position labels blank.
const std::string kTotalsHeader =
    "                           AB   H  AVG   HR  BI  SB  CS  2B  3B   R   E  SO  BB\n";
const std::string kZeroTotals =
    "         TOTALS:            0   0 0.000   0   0   0   0   0   0   0   0   0   0\n";

using BattingReport = ReportTest;

TEST_F(BattingReport, PrintsRosterOrderWithNotFoundLinesAndTotals) {
  // This record is asked for twice in the roster below, in different letter case and once with a
  // league. Both lines print its figures, and both count in the totals.
  Batter& boggs = batter("Wade", "Boggs", "BOS");
  set_field(boggs.pos, "3B");
  boggs.ab = 4, boggs.h = 1, boggs.bi = 1, boggs.cs = 1, boggs.doubles = 1, boggs.r = 2;
  boggs.e = 1, boggs.bb = 1;
  boggs.sac = 5, boggs.sf = 6, boggs.pb = 7;  // shown nowhere

  // The names are longer than their columns and print cut to "Chri" and "Abcdefghijk". The roster
  // spells the last name with three more letters than the record does and still has to find it.
  Batter& long_names = batter("Christopher", "Abcdefghijklmn", "NYY");
  set_field(long_names.pos, "PHCF");
  long_names.ab = 80, long_names.h = 21, long_names.hr = 12, long_names.bi = 30;
  long_names.sb = 3, long_names.cs = 2, long_names.doubles = 4, long_names.triples = 1;
  long_names.r = 11, long_names.so = 15, long_names.bb = 9;

  // The roster asks for this player in the AL, so a not-found line is due. The 500 at bats would
  // show up in the totals if the league were ignored.
  batter("Johnny", "Bench", "CIN", kNationalLeague).ab = 500;

  // A record with an empty first name is what a one-word roster line matches. "Oliver al"
  // therefore finds this one, while "Boggs" does not find Wade Boggs.
  Batter& oliver = batter("", "Oliver", "TEX");
  set_field(oliver.pos, "1B");
  oliver.ab = 3, oliver.so = 2;

  // 1000 at bats need four places in a column of three, so this line comes out one character
  // longer instead of losing a digit.
  Batter& rose = batter("Pete", "Rose", "PHI", kNationalLeague);
  set_field(rose.pos, "1B");
  rose.ab = 1000, rose.h = 333, rose.hr = 1, rose.bi = 40, rose.sb = 5, rose.cs = 4;
  rose.doubles = 30, rose.triples = 3, rose.r = 70, rose.e = 6, rose.so = 20, rose.bb = 50;

  const Printed p =
      print(print_batting_report, roster("wade boggs\n"
                                         "Christopher Abcdefghijklmnopq\n"
                                         "Johnny Bench AL\n"  // only in the other league
                                         "nobody here\n"
                                         "\n"
                                         "Boggs\n"  // no last-name-only match
                                         "x ray NL\n"
                                         "Oliver al\n"
                                         "Pete Rose nl\n"
                                         "Wade Boggs AL\n"));
  // Found players print as their record spells them, the others as the roster does, in capitals.
  // The blank roster line leaves no trace. At bats add up to 4 + 80 + 3 + 1000 + 4 = 1091 and hits
  // to 356, which gives 0.326.
  EXPECT_EQ(
      p.out,
      kHeader + kDashes +
          "Wade Boggs        BOS  3B   4   1 0.250   0   1   0   1   1   0   2   1   0   1\n"
          "Chri Abcdefghijk  NYY PHCF  80  21 0.262  12  30   3   2   4   1  11   0  15   9\n"
          "JOHN BENCH        --- ---   -   - -----   -   -   -   -   -   -   -   -   -   -\n"
          "NOBO HERE         --- ---   -   - -----   -   -   -   -   -   -   -   -   -   -\n"
          "     BOGGS        --- ---   -   - -----   -   -   -   -   -   -   -   -   -   -\n"
          "   X RAY          --- ---   -   - -----   -   -   -   -   -   -   -   -   -   -\n"
          "     Oliver       TEX  1B   3   0 0.000   0   0   0   0   0   0   0   0   2   0\n"
          "Pete Rose         PHI  1B 1000 333 0.333   1  40   5   4  30   3  70   6  20  50\n"
          "Wade Boggs        BOS  3B   4   1 0.250   0   1   0   1   1   0   2   1   0   1\n" +
          kEquals + kTotalsHeader +
          "         TOTALS:          1091 356 0.326  13  72   8   8  36   4  85   8  37  61\n");
  EXPECT_EQ(p.err, "");
}

TEST_F(BattingReport, TotalsAverageIsSummedHitsOverSummedAtBats) {
  Batter& a = batter("Al", "One", "BOS");
  a.ab = 1, a.h = 1;
  Batter& b = batter("Bo", "Three", "BOS");
  b.ab = 3;
  const Printed p = print(print_batting_report, roster("Al One\nBo Three\n"));
  EXPECT_EQ(
      p.out,
      kHeader + kDashes +
          "  Al One          BOS       1   1 1.000   0   0   0   0   0   0   0   0   0   0\n"
          "  Bo Three        BOS       3   0 0.000   0   0   0   0   0   0   0   0   0   0\n" +
          kEquals + kTotalsHeader +
          "         TOTALS:            4   1 0.250   0   0   0   0   0   0   0   0   0   0\n");
}

// At bats would pass INT32_MAX by 5, hits by 1, and strikeouts would fall 1 below INT32_MIN. Each
// sum has to stay at its limit rather than wrap, and equal hits and at bats then give 1.000.
TEST_F(BattingReport, TotalsStickAtTheCounterBounds) {
  Batter& a = batter("Al", "One", "BOS");
  a.ab = INT32_MAX - 5, a.h = INT32_MAX, a.so = INT32_MIN;
  Batter& b = batter("Bo", "Two", "BOS");
  b.ab = 10, b.h = 1, b.so = -1;
  const Printed p = print(print_batting_report, roster("Al One\nBo Two\n"));
  // Cutting the output at the label leaves out the two player lines and the padding before
  // "TOTALS:".
  const std::string totals = p.out.substr(p.out.find("TOTALS:"));
  EXPECT_EQ(totals,
            "TOTALS:          2147483647 2147483647 1.000   0   0   0   0   0   0   0   0 "
            "-2147483648   0\n");
}

// Blank lines, lines of white space and a line with just a league make no roster entry. The
// registered batter is not on the roster, so his at bats must stay out of the totals.
TEST_F(BattingReport, EmptyRosterPrintsTheFrameAndZeroTotals) {
  batter("Wade", "Boggs", "BOS").ab = 4;
  for (const char* bytes : {"", "\n \t\n\r\nAL\n"}) {
    const Printed p = print(print_batting_report, roster(bytes));
    EXPECT_EQ(p.out, kHeader + kDashes + kEquals + kTotalsHeader + kZeroTotals);
    EXPECT_EQ(p.err, "");
  }
}

TEST_F(BattingReport, UnopenableRosterPrintsOnlyTheMessage) {
  const std::string missing = dir_ + "/no such roster";
  // A directory stands in for a path that exists but holds no roster. The assertion ends the test
  // if it can't be created, since the second path would then merely repeat the first case.
  ASSERT_EQ(mkdir((dir_ + "/batters").c_str(), 0755), 0);
  for (const std::string& path : {missing, dir_ + "/batters"}) {
    const Printed p = print(print_batting_report, path);
    EXPECT_EQ(p.out, "");
    EXPECT_EQ(p.err, "Unable to open batter file " + path + ".\n");
  }
}

}  // namespace
}  // namespace scorby
