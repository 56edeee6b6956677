/*
 * Registers pitchers through the report fixture, prints the pitching report for a roster text and
 * compares the output as whole strings built from the constants below. The cases cover matching by
 * name and league, rates with and without an out, thirds carried into whole innings, sums at the
 * 32-bit limits, a roster without entries and one that cannot be read.
 */
#include "reports/pitching_report.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "testing/report_fixture.h"

namespace scorby {
namespace {

using scorby_test::Printed;
using scorby_test::read_back;
using scorby_test::ReportTest;

// The leading line break is part of the report, which starts with a blank line.
const std::string kHeader =
    "\n     Name        Team  W  L Sv    IP   R  ER   ERA   H  BB  Ratio  SO HR\n";
const std::string kDashes = std::string(79, '-') + "\n";
const std::string kEquals = std::string(79, '=') + "\n";
const std::string kTotalsHeader =
    "                       W  L Sv    IP   R  ER   ERA   H  BB  Ratio  SO HR\n";

// The tests fill this by position, so the order of the fields matters; it is the order of the
// printed columns, with innings split in two.
struct Figures {
  std::int32_t w, l, sv, whole, thirds, r, er, h, bb, so, hr;
};

using PitchingReport = ReportTest;

// Zahn has runs and a hit but no out, so both rates show 99. One out with 4 earned runs gives 4 *
// 27 / 1 = 108.00, above that figure and one place wider than its column.
TEST_F(PitchingReport, PrintsRosterOrderWithNotFoundLinesAndCarriedTotals) {
  const auto set = [](Pitcher& p, const Figures& f) {
    p.w = f.w, p.l = f.l, p.sv = f.sv, p.ip_whole = f.whole, p.ip_thirds = f.thirds;
    p.r = f.r, p.er = f.er, p.h = f.h, p.bb = f.bb, p.so = f.so, p.hr = f.hr;
  };
  Pitcher& eck = pitcher("Dennis", "Eckersley", "BOS");
  set(eck, {1, 0, 0, 5, 2, 3, 2, 6, 1, 4, 1});
  eck.wp = 3, eck.bk = 2;  // shown nowhere
  set(pitcher("Bob", "Stanley", "BOS"), {0, 1, 2, 3, 2, 1, 1, 4, 0, 2, 0});
  set(pitcher("", "Zahn", "CAL"), {0, 0, 0, 0, 0, 2, 2, 1, 0, 0, 0});
  set(pitcher("Nolan", "Ryan", "HOU", kNationalLeague), {1, 0, 0, 7, 1, 3, 3, 7, 2, 11, 0});
  set(pitcher("Christopher", "Abcdefghijklmn", "NYY"), {0, 0, 0, 0, 1, 4, 4, 0, 0, 0, 0});
  set(pitcher("Steve", "Carlton", "PHI", kNationalLeague),
      {100, 50, 0, 1234, 0, 150, 137, 1000, 300, 900, 80});

  // Eckersley is listed twice and counts twice: wins are 1 + 100 + 1 = 102. Ryan's win stays out,
  // since the roster asks for him in the AL and his record is in the NL.
  const Printed p =
      print(print_pitching_report, roster("dennis eckersley\n"
                                          "Bob Stanley AL\n"
                                          "Zahn\n"
                                          "Nolan Ryan AL\n"  // only in the other league
                                          "unknown guy\n"
                                          "Christopher Abcdefghijklmnopq\n"
                                          "\n"
                                          "Steve Carlton NL\n"
                                          "j doe\n"
                                          "Dennis Eckersley\n"));
  // The 7 thirds become 2 innings and 1 third, so 1247 turns into 1249.1, or 3748 outs. The total
  // ERA is 148 * 27 / 3748 = 1.07.
  EXPECT_EQ(p.out,
            kHeader + kDashes +
                "Denn Eckersley    BOS  1  0  0   5.2   3   2  3.18   6   1  1.235   4  1\n"
                " Bob Stanley      BOS  0  1  2   3.2   1   1  2.45   4   0  1.091   2  0\n"
                "     Zahn         CAL  0  0  0   0.0   2   2 99.00   1   0 99.000   0  0\n"
                "NOLA RYAN         ---  -  -  -     -   -   -   --    -   -    --    -  -\n"
                "UNKN GUY          ---  -  -  -     -   -   -   --    -   -    --    -  -\n"
                "Chri Abcdefghijk  NYY  0  0  0   0.1   4   4 108.00   0   0  0.000   0  0\n"
                "Stev Carlton      PHI 100 50  0 1234.0 150 137  1.00 1000 300  1.053 900 80\n"
                "   J DOE          ---  -  -  -     -   -   -   --    -   -    --    -  -\n"
                "Denn Eckersley    BOS  1  0  0   5.2   3   2  3.18   6   1  1.235   4  1\n" +
                kEquals + kTotalsHeader +
                // 1247 whole innings and 7 thirds before the carry.
                "     TOTALS:          102 51  2 1249.1 163 148  1.07 1017 302  1.056 910 82\n");
  EXPECT_EQ(p.err, "");
}

// INT32_MAX thirds divide into 715827882 innings with 1 third left over. Adding that carry to
// INT32_MAX - 1 whole innings would overflow, so the innings stay at the limit.
TEST_F(PitchingReport, TotalsStickAtTheCounterBoundsAndCarryByDivision) {
  Pitcher& a = pitcher("Al", "One", "BOS");
  a.ip_whole = INT32_MAX - 1, a.ip_thirds = 2, a.h = INT32_MAX, a.bb = INT32_MAX;
  Pitcher& b = pitcher("Bo", "Two", "BOS");
  b.ip_thirds = INT32_MAX, b.h = 1;
  const Printed p = print(print_pitching_report, roster("Al One\nBo Two\n"));
  const std::string totals = p.out.substr(p.out.find("TOTALS:"));
  // The summed thirds stick at INT32_MAX, whose carry leaves 1, and the
  // whole innings stick too. Hits plus walks are a 64-bit sum: 2 * INT32_MAX
  // over as many thirds, not a wrapped negative.
  EXPECT_EQ(p.out.substr(p.out.find("TOTALS:")),
            "TOTALS:           0  0  0 2147483647.1   0   0  0.00 "
            "2147483647 2147483647  2.000   0  0\n");
}

// A line holding just "nl" is no entry, in small letters either. The registered pitcher's 3 earned
// runs must not reach the totals, where zero runs over zero outs give 0.00 and not 99.00.
TEST_F(PitchingReport, EmptyRosterPrintsTheFrameAndZeroTotals) {
  pitcher("Dennis", "Eckersley", "BOS").er = 3;
  for (const char* bytes : {"", "\n \t\n\r\nnl\n"}) {
    const Printed p = print(print_pitching_report, roster(bytes));
    EXPECT_EQ(p.out,
              kHeader + kDashes + kEquals + kTotalsHeader +
                  "     TOTALS:           0  0  0   0.0   0   0  0.00   0   0  0.000   0  0\n");
    EXPECT_EQ(p.err, "");
  }
}

TEST_F(PitchingReport, UnopenableRosterPrintsOnlyTheMessage) {
  // The directory has to exist for the second path to differ from the first, hence an assertion
  // that ends the test on failure. Both paths must give the same message and leave the report
  // output empty.
  ASSERT_EQ(mkdir((dir_ + "/pitchers").c_str(), 0755), 0);
  for (const std::string& path : {dir_ + "/no such roster", dir_ + "/pitchers"}) {
    const Printed p = print(print_pitching_report, path);
    EXPECT_EQ(p.out, "");
    EXPECT_EQ(p.err, "Unable to open pitcher file " + path + ".\n");
  }
}

}  // namespace
}  // namespace scorby
