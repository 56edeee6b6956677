// The setting lines of a league file: a line holding a ':' (which no team
// name holds) sets NAME: VALUE, the NAME in any case. The settings are
// "categories", "lineups" and "name" (the league's, as its standings and
// page are headed).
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

struct LeagueSettings {
  Categories categories = classic_categories();
  Lineups lineups;
  std::string name;  // the league's; empty: none given
};

bool is_setting_line(std::string_view text);

// The settings of a league file as its lines are taken, and which were given.
struct SettingsRead {
  LeagueSettings settings;
  std::vector<std::string_view> given;
};

// Takes one setting line. What is wrong with it, each a sentence without
// its stop, is appended to `problems`; a wrong line sets nothing.
void take_setting_line(std::string_view text, SettingsRead& read,
                       std::vector<std::string>& problems);

}  // namespace scorby
