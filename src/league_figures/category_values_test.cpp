#include "league_figures/category_values.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "reports/rates.h"

namespace scorby {
namespace {

// A team of these figures, its rates from them as the totals lines compute
// them.
TeamTotals team(const Batter& sums, const Pitcher& pitching) {
  TeamTotals t;
  t.batting.sums = sums;
  t.batting.rates = batting_rates(sums);
  t.pitching.sums = pitching;
  t.pitching.rates = pitching_rates(pitching);
  return t;
}

// The unrounded text is the one "%.9g" writes, for the rates of single
// precision the CSV holds and for the doubles the race computes.
TEST(CategoryValues, UnroundedAsTheFormatWritesIt) {
  const double values[] = {0.0,        -0.0,         1.0,
                           0.28125,    1.0 / 3.0,    static_cast<float>(1.0 / 3.0),
                           27.0 / 7.0, 1234567890.0, 1e-7,
                           -2.5,       99.999999999, std::numeric_limits<double>::infinity()};
  for (const double value : values) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    EXPECT_EQ(unrounded_text(value), text) << value;
  }
}

TEST(CategoryValues, TextsAndWhoRanksLast) {
  Batter b;
  b.ab = 400, b.h = 130, b.bb = 40, b.sf = 5, b.doubles = 20, b.hr = 10, b.r = 1234, b.sb = 3;
  b.cs = 7;
  Pitcher p;
  p.ip_whole = 123, p.ip_thirds = 2, p.so = 98, p.er = 40, p.h = 110, p.bb = 30;
  const TeamTotals pitched = team(b, p);
  struct Case {
    const char* name;
    const char* text;
  };
  const Case cases[] = {
      {"AVG", "0.325"}, {"OBP", "0.382"}, {"SLG", "0.450"},    {"R", "1234"},   {"NSB", "-4"},
      {"K", "98"},      {"ERA", " 2.91"}, {"Ratio", " 1.132"}, {"K9", " 7.13"}, {"IP", "123.2"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(category_text(*find_category(c.name), pitched), c.text) << c.name;
    EXPECT_FALSE(ranks_last(*find_category(c.name), pitched)) << c.name;
  }
  // Unrounded, the rates as the CSV writes them; counts and innings alike.
  const Case unrounded[] = {
      {"AVG", "0.324999988"}, {"ERA", "2.91105127"}, {"R", "1234"}, {"NSB", "-4"}, {"IP", "123.2"}};
  for (const Case& c : unrounded) {
    EXPECT_EQ(category_text(*find_category(c.name), pitched, Rounding::kUnrounded), c.text)
        << c.name;
  }
  // Strikeouts without an out: K9 shows the no-out rule's 99.00.
  Pitcher no_out;
  no_out.so = 2;
  const TeamTotals idle = team(b, no_out);
  EXPECT_EQ(category_text(*find_category("K9"), idle), "99.00");
  EXPECT_EQ(category_text(*find_category("IP"), idle), "0.0");
  for (const Category& c : every_category()) {
    const bool rate_over_innings = c.name == "ERA" || c.name == "Ratio" || c.name == "K9";
    EXPECT_EQ(ranks_last(c, idle), rate_over_innings) << c.name;
  }
}

// The sums a category reads are all its value and the rule of no outs
// need: a team of only those sums ranks as the whole team does.
TEST(CategoryValues, EachReadsOnlyTheSumsItNames) {
  Batter b;
  b.ab = 401, b.r = 67, b.h = 131, b.bi = 59, b.e = 3, b.doubles = 21, b.triples = 4, b.hr = 11;
  b.sac = 2, b.sb = 17, b.sf = 6, b.cs = 5, b.bb = 41, b.pb = 1, b.so = 77, b.g = 99;
  Pitcher p;
  p.w = 9, p.l = 4, p.sv = 12, p.ip_whole = 88, p.ip_thirds = 1, p.h = 80, p.r = 35, p.er = 31;
  p.bb = 29, p.so = 91, p.hr = 7, p.wp = 2, p.bk = 1, p.g = 40;
  Pitcher no_out = p;
  no_out.ip_whole = 0, no_out.ip_thirds = 0;
  for (const Pitcher& pitching : {p, no_out}) {
    const TeamTotals whole = team(b, pitching);
    for (const Category& c : every_category()) {
      Batter batting_read;
      for (std::int32_t Batter::*sum : c.batting_sums) batting_read.*sum = b.*sum;
      Pitcher pitching_read;
      for (std::int32_t Pitcher::*sum : c.pitching_sums) pitching_read.*sum = pitching.*sum;
      const TeamTotals read = team(batting_read, pitching_read);
      EXPECT_EQ(c.value(read), c.value(whole)) << c.name;
      EXPECT_EQ(ranks_last(c, read), ranks_last(c, whole)) << c.name;
    }
  }
}

}  // namespace
}  // namespace scorby
