#include "league_files/settings.h"

#include <algorithm>

#include "league_files/lines.h"
#include "text/token_text.h"

namespace scorby {

namespace {

constexpr std::string_view kCategoriesSetting = "categories";

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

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
  if (!equals_folded(name, kCategoriesSetting)) {
    problems.push_back("Unknown setting " + std::string(name));
    return;
  }
  if (std::find(read.given.begin(), read.given.end(), kCategoriesSetting) != read.given.end()) {
    problems.push_back("Setting " + std::string(kCategoriesSetting) + " given again");
    return;
  }
  read.given.push_back(kCategoriesSetting);
  read_categories(text.substr(colon + 1), read.settings.categories, problems);
}

}  // namespace scorby
