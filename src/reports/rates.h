// The rates that the reports print, the CSV writes and the standings rank:
// each computed once, in single precision, as the reports have always
// printed them.
#pragma once

#include <cstdint>
#include <string>

#include "registry/records.h"

namespace scorby {

// A part over a whole in single precision; 0 when the whole is not above 0.
float share(std::int64_t part, std::int64_t whole);

// Hits over at bats.
float batting_average(std::int32_t hits, std::int32_t at_bats);

struct BattingRates {
  float average = 0.0f;   // H / AB
  float on_base = 0.0f;   // (H + BB) / (AB + BB + SF)
  float slugging = 0.0f;  // total bases / AB
};

// The rates of a batter's record, or of a sum of records.
BattingRates batting_rates(const Batter& b);

// Three outs to a whole inning, plus the thirds.
std::int64_t outs_of(const Pitcher& p);

// The innings as the reports print them, unpadded: "6.2" is 6 2/3.
std::string innings_text(const Pitcher& p);

// A count per nine innings, and per inning; with no out recorded each is
// 99 when the count is not zero, else 0.
float per_nine_innings(std::int32_t ip_whole, std::int32_t ip_thirds, std::int64_t count);
float per_inning(std::int32_t ip_whole, std::int32_t ip_thirds, std::int64_t count);

struct PitchingRates {
  float era = 0.0f;                  // earned runs per nine innings
  float ratio = 0.0f;                // hits plus walks per inning
  float strikeouts_per_nine = 0.0f;  // SO9, the league's K9
};

// The rates of a pitcher's record, or of a sum of records.
PitchingRates pitching_rates(const Pitcher& p);

}  // namespace scorby
