/*
 * Computes batting and pitching rates from counters, with sums widened to 64 bits or double before
 * they can overflow. Batting rates go through one guarded division, pitching rates through another
 * that works in outs. Results are narrowed to float, which can decide the last printed digit.
 */
#include "reports/rates.h"

#include <cstdio>

namespace scorby {

namespace {

// The outs as the rates divide by them; below 0.1 no out was recorded.
float outs_divisor(std::int32_t ip_whole, std::int32_t ip_thirds) {
  // The factor 3.0 makes this a double product, so large innings don't overflow an int.
  return static_cast<float>(ip_whole * 3.0 + ip_thirds);
}

// With 27 outs per unit, 2 runs in 5.2 innings give 2 * 27 / 17 = 3.18.
float per_out(std::int32_t ip_whole, std::int32_t ip_thirds, std::int64_t count,
              double outs_per_unit) {
  const float outs = outs_divisor(ip_whole, ip_thirds);
  if (outs < 0.1) return count != 0 ? 99.0f : 0.0f;  // nothing to divide by
  return static_cast<float>(static_cast<double>(count) * outs_per_unit / outs);
}

}  // namespace

float share(std::int64_t part, std::int64_t whole) {
  // Both operands are narrowed before the division; 21 / 80 then prints as 0.262.
  return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.0f;
}

float batting_average(std::int32_t hits, std::int32_t at_bats) { return share(hits, at_bats); }

BattingRates batting_rates(const Batter& b) {
  // Hits already count one base each, so the others add just their extra bases.
  const std::int64_t bases =
      std::int64_t{b.h} + b.doubles + 2 * std::int64_t{b.triples} + 3 * std::int64_t{b.hr};
  return {batting_average(b.h, b.ab),
          share(std::int64_t{b.h} + b.bb, std::int64_t{b.ab} + b.bb + b.sf), share(bases, b.ab)};
}

std::int64_t outs_of(const Pitcher& p) { return std::int64_t{p.ip_whole} * 3 + p.ip_thirds; }

std::string innings_text(const Pitcher& p) {
  char text[32];
  std::snprintf(text, sizeof text, "%d.%d", p.ip_whole, p.ip_thirds);
  return text;
}

float per_nine_innings(std::int32_t ip_whole, std::int32_t ip_thirds, std::int64_t count) {
  return per_out(ip_whole, ip_thirds, count, 27.0);
}

float per_inning(std::int32_t ip_whole, std::int32_t ip_thirds, std::int64_t count) {
  return per_out(ip_whole, ip_thirds, count, 3.0);
}

PitchingRates pitching_rates(const Pitcher& p) {
  return {per_nine_innings(p.ip_whole, p.ip_thirds, p.er),
          per_inning(p.ip_whole, p.ip_thirds, std::int64_t{p.h} + p.bb),
          per_nine_innings(p.ip_whole, p.ip_thirds, p.so)};
}

}  // namespace scorby
