/*
 * Runs page_rate over a table of values and expected texts for averages, per-nine figures and
 * ratios, naming the value when one fails.
 */
#include "league_outputs/page_rates.h"

#include <gtest/gtest.h>

namespace scorby {
namespace {

// 0.9996 rounds to "1.000" before a leading "0." is looked for, so it keeps its 1.
TEST(PageRates, AsBaseballPrintsThem) {
  const struct {
    double value;
    Shown shown;
    const char* text;
  } cases[] = {
      {0.2814, Shown::kAverage, ".281"},  {0.0, Shown::kAverage, ".000"},
      {0.9996, Shown::kAverage, "1.000"}, {1.05, Shown::kAverage, "1.050"},
      {3.456, Shown::kPerNine, "3.46"},   {99, Shown::kPerNine, "99.00"},
      {1.3916, Shown::kRatio, "1.392"},   {0.5, Shown::kRatio, "0.500"},
  };
  for (const auto& c : cases) EXPECT_EQ(page_rate(c.value, c.shown), c.text) << c.value;
}

}  // namespace
}  // namespace scorby
