/*
 * Checks the rate functions on plain records and numbers, with no registry or report involved.
 * Most results are compared as printed text, because the rounding of the last digit is what single
 * precision changes; a few are compared as exact floats.
 */
#include "reports/rates.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace scorby {
namespace {

// Formats a value with the widths the reports use, so the expected strings include any padding.
std::string printed(const char* format, float value) {
  char text[64];
  std::snprintf(text, sizeof text, format, static_cast<double>(value));
  return text;
}

TEST(BattingAverage, IsTheSinglePrecisionQuotient) {
  struct Case {
    std::int32_t hits, at_bats;
    const char* printed;
  };
  const Case cases[] = {
      {0, 0, "0.000"},
      {3, 0, "0.000"},
      {1, 4, "0.250"},
      {4, 4, "1.000"},
      {1, 3, "0.333"},
      {2, 3, "0.667"},
      {0, 5, "0.000"},
      {21, 80, "0.262"},  // the double quotient would print 0.263
      {3, 80, "0.038"},   // and this one 0.037
      {INT32_MAX, INT32_MAX, "1.000"},
  };
  // A table of cases shares one check, and the streamed fraction names the failing one.
  for (const Case& c : cases) {
    EXPECT_EQ(printed("%4.3f", batting_average(c.hits, c.at_bats)), c.printed)
        << c.hits << "/" << c.at_bats;
  }
  // Exact equality holds because both sides are the same float division.
  EXPECT_EQ(batting_average(1, 3), 1.0f / 3.0f);
}

TEST(BattingRates, OnBaseAndSluggingOfARecordWithoutOverflow) {
  Batter b;
  EXPECT_EQ(batting_rates(b).on_base, 0.0f);  // no divisor at all
  EXPECT_EQ(batting_rates(b).slugging, 0.0f);
  b.bb = 2;  // walks alone: on base every time, no at bat to slug in
  EXPECT_EQ(batting_rates(b).on_base, 1.0f);
  EXPECT_EQ(batting_rates(b).slugging, 0.0f);
  b = Batter{};
  b.ab = 10, b.h = 4, b.doubles = 1, b.triples = 1, b.hr = 1, b.bb = 3, b.sf = 1;
  EXPECT_EQ(batting_rates(b).average, 0.4f);
  EXPECT_EQ(batting_rates(b).on_base, 7.0f / 14.0f);    // (4 + 3) / (10 + 3 + 1)
  EXPECT_EQ(batting_rates(b).slugging, 10.0f / 10.0f);  // 4 + 1 + 2 + 3 bases
  b = Batter{};
  // On base is 2 * INT32_MAX over 3 * INT32_MAX. Slugging adds INT32_MAX hits and three more bases
  // for each home run, four times the at bats.
  b.ab = b.h = b.hr = b.bb = b.sf = INT32_MAX;  // sums past the counters' bounds
  EXPECT_EQ(batting_rates(b).on_base, 2.0f / 3.0f);
  EXPECT_EQ(batting_rates(b).slugging, 4.0f);
}

// The 0.1 innings rows have one out, so the count is multiplied by 27 or 3 and divided by 1. In
// the last row 2 * INT32_MAX * 3 is 12884901882, and the nearest float is 12884901888.
TEST(PitchingRates, AreSinglePrecisionWithTheNoOutRule) {
  struct Case {
    std::int32_t whole, thirds, earned_runs;
    std::int64_t hits_plus_walks;
    const char* era;
    const char* ratio;
  };
  const Case cases[] = {
      {0, 0, 2, 0, "99.00", " 0.000"},
      {0, 0, 0, 0, " 0.00", " 0.000"},
      {0, 0, 0, 1, " 0.00", "99.000"},
      {0, 1, 1, 1, "27.00", " 3.000"},
      {6, 0, 2, 0, " 3.00", " 0.000"},
      {5, 2, 2, 0, " 3.18", " 0.000"},
      {7, 1, 3, 9, " 3.68", " 1.227"},
      {0, 1, 4, 0, "108.00", " 0.000"},  // 99.00 is no cap once an out is made
      {9, 1, 3, 11, " 2.89", " 1.179"},
      {13, 1, 3, 0, " 2.03", " 0.000"},  // the double quotient would print 2.02
      {26, 2, 0, 7, " 0.00", " 0.262"},  // and this one 0.263
      {0, 1, 0, std::int64_t{INT32_MAX} * 2, " 0.00", "12884901888.000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(printed("%5.2f", per_nine_innings(c.whole, c.thirds, c.earned_runs)), c.era)
        << c.whole << "." << c.thirds << " er " << c.earned_runs;
    EXPECT_EQ(printed("%6.3f", per_inning(c.whole, c.thirds, c.hits_plus_walks)), c.ratio)
        << c.whole << "." << c.thirds << " h+bb " << c.hits_plus_walks;
  }
}

TEST(PitchingRates, OfARecord) {
  Pitcher p;
  // 7.1 innings are 22 outs: 3 * 27 / 22 = 3.68, (5 + 4) * 3 / 22 = 1.227 and 11 * 27 / 22 =
  // 13.50.
  p.ip_whole = 7, p.ip_thirds = 1, p.er = 3, p.h = 5, p.bb = 4, p.so = 11;
  const PitchingRates rates = pitching_rates(p);
  EXPECT_EQ(printed("%5.2f", rates.era), " 3.68");
  EXPECT_EQ(printed("%6.3f", rates.ratio), " 1.227");
  EXPECT_EQ(printed("%5.2f", rates.strikeouts_per_nine), "13.50");
  EXPECT_EQ(outs_of(p), 22);
  EXPECT_EQ(innings_text(p), "7.1");
  p = Pitcher{};
  p.so = 1;  // a strikeout without an out: the no-out rule
  EXPECT_EQ(pitching_rates(p).strikeouts_per_nine, 99.0f);
  // Three times this value needs 64 bits, so the product must be widened before it is formed.
  p.ip_whole = INT32_MAX;
  EXPECT_EQ(outs_of(p), std::int64_t{INT32_MAX} * 3);
}

}  // namespace
}  // namespace scorby
