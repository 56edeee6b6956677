// The setting lines of a league file: a line holding a ':' (which no team
// name holds) sets NAME: VALUE, the NAME in any case. The settings are
// "categories", "lineups", "minimum" (an innings or an at-bat minimum, each
// on its own line), "cap" (an innings cap) and "name" (the league's, as its
// standings and page are headed).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league_files/categories.h"

namespace scorby {

// When the moves take effect: "lineups: daily" (the default) on their own
// dates, "lineups: weekly DAY" on the first DAY on or after them.
struct Lineups {
  std::optional<int> weekday;  // weekly: 0 for Monday to 6 for Sunday
};

// What a minimum or a cap counts: innings or at bats.
enum class Measure { kInnings, kAtBats };

// "minimum: IP N" or "minimum: AB N": in the final standings a team below
// N ranks below every team that meets it in the categories it governs.
struct Minimum {
  Measure measure = Measure::kInnings;
  long long amount = 0;  // whole innings or at bats
};

struct LeagueSettings {
  Categories categories = classic_categories();
  Lineups lineups;
  std::vector<Minimum> minimums;         // at most one of each measure, in the order given
  std::optional<long long> innings_cap;  // "cap: IP N": whole innings
  std::string name;                      // the league's; empty: none given
};

bool is_setting_line(std::string_view text);

// The settings of a league file as its lines are taken, and which were given.
struct SettingsRead {
  LeagueSettings settings;
  std::vector<std::string> given;
};

// Takes one setting line. What is wrong with it, each a sentence without
// its stop, is appended to `problems`; a wrong line sets nothing.
void take_setting_line(std::string_view text, SettingsRead& read,
                       std::vector<std::string>& problems);

}  // namespace scorby
