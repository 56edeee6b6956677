/*
 * Fills a registry through the report fixture, captures the full listing in a temporary file and
 * compares it as one string, which fixes the order of records as well as the spacing.
 */
#include "reports/full_listing.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/report_fixture.h"

namespace scorby {
namespace {

using scorby_test::Printed;
using scorby_test::read_back;
using scorby_test::ReportTest;

using FullListing = ReportTest;

std::string listing(const Registry& registry) {
  std::FILE* out = std::tmpfile();
  print_full_listing(registry, out);
  return read_back(out);
}

TEST_F(FullListing, NoRecordsPrintNothing) { EXPECT_EQ(listing(registry_), ""); }

// The records are expected in the order they are created here, with both leagues mixed and the
// batters ahead of the pitchers.
TEST_F(FullListing, PrintsEveryBatterThenEveryPitcherInListOrder) {
  Batter& winfield = batter("Dave", "Winfield", "NYY");
  set_field(winfield.pos, "RF");
  winfield.ab = 4, winfield.r = 1, winfield.h = 2, winfield.bi = 3;
  winfield.e = 1, winfield.hr = 1, winfield.sb = 1, winfield.bb = 2;  // notes figures: not listed

  Batter& oliver = batter("", "Oliver", "TEX");
  set_field(oliver.pos, "1B");
  oliver.ab = 3;

  // Thirteen and fourteen letters exceed the name columns of twelve, so the names print whole and
  // push the rest of the line to the right.
  Batter& long_names = batter("Maximilianooo", "Abcdefghijklmn", "CAL");
  set_field(long_names.pos, "PHCF");
  long_names.ab = 1000, long_names.r = 10, long_names.h = 300, long_names.bi = 4;

  // A pitcher who also bats has a record in each list.
  Batter& rhoden_bats = batter("Rick", "Rhoden", "PIT", kNationalLeague);
  set_field(rhoden_bats.pos, "P");
  rhoden_bats.ab = 2, rhoden_bats.h = 1;

  // Wild pitches and balks are set to show that they stay out of the line.
  Pitcher& rhoden = pitcher("Rick", "Rhoden", "PIT", kNationalLeague);
  rhoden.w = 1, rhoden.ip_whole = 7, rhoden.ip_thirds = 1, rhoden.r = 3, rhoden.er = 2;
  rhoden.h = 6, rhoden.bb = 1, rhoden.so = 5, rhoden.hr = 1, rhoden.wp = 2, rhoden.bk = 1;

  // The same long names are cut to "Maxi" and "Abcdefghijk" in a pitcher's line, while 123 innings
  // widen their two-place column.
  Pitcher& workhorse = pitcher("Maximilianooo", "Abcdefghijklmn", "CAL");
  workhorse.w = 10, workhorse.l = 9, workhorse.sv = 8, workhorse.ip_whole = 123;
  workhorse.ip_thirds = 2, workhorse.r = 45, workhorse.er = 40, workhorse.h = 130;
  workhorse.bb = 50, workhorse.so = 99, workhorse.hr = 12;

  EXPECT_EQ(listing(registry_),
            "        Dave Winfield      NYY    RF   4   1   2   3\n"
            "             Oliver        TEX    1B   3   0   0   0\n"
            "Maximilianooo Abcdefghijklmn  CAL  PHCF 1000  10 300   4\n"
            "        Rick Rhoden        PIT     P   2   0   1   0\n"
            "Rick Rhoden       PIT  1  0  0  7.1   3   2   6   1   5  1\n"
            "Maxi Abcdefghijk  CAL 10  9  8 123.2  45  40 130  50  99 12\n");
}

}  // namespace
}  // namespace scorby
