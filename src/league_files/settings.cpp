#include "league_files/settings.h"

#include <algorithm>
#include <array>

#include "league_files/lines.h"
#include "text/token_text.h"

namespace scorby {

namespace {

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

void read_categories_setting(std::string_view value, LeagueSettings& settings,
                             std::vector<std::string>& problems) {
  read_categories(value, settings.categories, problems);
}

// "daily", or "weekly" and a day's name or its first three letters.
void read_lineups_setting(std::string_view value, LeagueSettings& settings,
                          std::vector<std::string>& problems) {
  static constexpr std::array<std::string_view, 7> kDays = {
      "monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"};
  const std::vector<std::string_view> words = words_of(value);
  if (words.size() == 1 && equals_folded(words[0], "daily")) {
    settings.lineups.weekday.reset();
    return;
  }
  if (words.size() == 2 && equals_folded(words[0], "weekly")) {
    for (std::size_t d = 0; d < kDays.size(); ++d) {
      if (equals_folded(words[1], kDays[d]) || equals_folded(words[1], kDays[d].substr(0, 3))) {
        settings.lineups.weekday = static_cast<int>(d);
        return;
      }
    }
  }
  problems.push_back("Lineups neither daily nor weekly and a day: " + std::string(trimmed(value)));
}

void read_name_setting(std::string_view value, LeagueSettings& settings,
                       std::vector<std::string>& problems) {
  value = trimmed(value);
  if (value.empty()) {
    problems.emplace_back("No name given for the league");
    return;
  }
  settings.name.assign(value);
}

// A setting's name and how its value is read; a value read with a
// problem sets nothing.
struct SettingReader {
  std::string_view name;
  void (*read)(std::string_view value, LeagueSettings& settings,
               std::vector<std::string>& problems);
};

constexpr SettingReader kSettings[] = {
    {"categories", read_categories_setting},
    {"lineups", read_lineups_setting},
    {"name", read_name_setting},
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
  const SettingReader* setting =
      std::find_if(std::begin(kSettings), std::end(kSettings),
                   [&](const SettingReader& s) { return equals_folded(name, s.name); });
  if (setting == std::end(kSettings)) {
    problems.push_back("Unknown setting " + std::string(name));
    return;
  }
  if (std::find(read.given.begin(), read.given.end(), setting->name) != read.given.end()) {
    problems.push_back("Setting " + std::string(setting->name) + " given again");
    return;
  }
  read.given.push_back(setting->name);
  LeagueSettings taken = read.settings;
  const std::size_t before = problems.size();
  setting->read(text.substr(colon + 1), taken, problems);
  if (problems.size() == before) read.settings = std::move(taken);
}

}  // namespace scorby
