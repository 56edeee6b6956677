// The setting lines of a league file: a line holding a ':' (which no team
// name holds) sets NAME: VALUE, the NAME in any case: "categories" and
// "name" (the league's, as its standings and page are headed).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "league_files/categories.h"

namespace scorby {

struct LeagueSettings {
  Categories categories = classic_categories();
  std::string name;  // empty: none given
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
