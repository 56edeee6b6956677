#include "league_files/settings.h"

#include <algorithm>
#include <iterator>

#include "league_files/lines.h"
#include "text/token_text.h"

namespace scorby {

namespace {

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

void take_categories(std::string_view value, LeagueSettings& settings,
                     std::vector<std::string>& problems) {
  read_categories(value, settings.categories, problems);
}

void take_name(std::string_view value, LeagueSettings& settings,
               std::vector<std::string>& problems) {
  value = trimmed(value);
  if (value.empty()) {
    problems.emplace_back("No name given for the league");
    return;
  }
  settings.name.assign(value);
}

// Each setting and how its value is taken: a wrong value sets nothing.
struct Setting {
  std::string_view name;
  void (*take)(std::string_view value, LeagueSettings& settings,
               std::vector<std::string>& problems);
};

constexpr Setting kSettings[] = {
    {"categories", take_categories},
    {"name", take_name},
};

}  // namespace

bool is_setting_line(std::string_view text) { return text.find(':') != std::string_view::npos; }

void take_setting_line(std::string_view text, SettingsRead& read,
                       std::vector<std::string>& problems) {
  const std::size_t colon = text.find(':');
  const std::string_view name = trimmed(text.substr(0, colon));
  if (name.empty()) {
    problems.emplace_back("No setting name before the :");
    return;
  }
  const auto setting = std::find_if(std::begin(kSettings), std::end(kSettings),
                                    [&](const Setting& s) { return equals_folded(s.name, name); });
  if (setting == std::end(kSettings)) {
    problems.push_back("Unknown setting " + std::string(name));
    return;
  }
  if (std::find(read.given.begin(), read.given.end(), setting->name) != read.given.end()) {
    problems.push_back("Setting " + std::string(setting->name) + " given again");
    return;
  }
  read.given.push_back(setting->name);
  setting->take(text.substr(colon + 1), read.settings, problems);
}

}  // namespace scorby
