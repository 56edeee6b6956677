/*
 * Reads the "name: value" lines of a league into LeagueSettings. take_setting_line finds the name
 * in kSettings and lets that row's reader work on a copy of the settings. A reader signals failure
 * by adding to `problems`, so the size of that list before and after decides whether the copy is
 * kept. The names already given travel in SettingsRead from line to line, which is how a repeated
 * setting is caught.
 */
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

// A setting's value as read: what it sets, under which name it counts as
// given (a minimum of innings and one of at bats are two settings).
using SettingReader = void (*)(std::string_view value, LeagueSettings& settings, std::string& given,
                               std::vector<std::string>& problems);

void read_categories_setting(std::string_view value, LeagueSettings& settings, std::string&,
                             std::vector<std::string>& problems) {
  read_categories(value, settings.categories, problems);
}

// "daily", or "weekly" and a day's name or its first three letters.
void read_lineups_setting(std::string_view value, LeagueSettings& settings, std::string&,
                          std::vector<std::string>& problems) {
  // The order matters: the index found here becomes the weekday that set_effective_dates subtracts
  // from, with Monday as 0.
  static constexpr std::array<std::string_view, 7> kDays = {
      "monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"};
  const std::vector<std::string_view> words = words_of(value);
  if (words.size() == 1 && equals_folded(words[0], "daily")) {
    settings.lineups.weekday.reset();
    return;
  }
  if (words.size() == 2 && equals_folded(words[0], "weekly")) {
    for (std::size_t d = 0; d < kDays.size(); ++d) {
      // Only the full name or exactly three letters match: "wed" is taken, "weds" is not.
      if (equals_folded(words[1], kDays[d]) || equals_folded(words[1], kDays[d].substr(0, 3))) {
        settings.lineups.weekday = static_cast<int>(d);
        return;
      }
    }
  }
  problems.push_back("Lineups neither daily nor weekly and a day: " + std::string(trimmed(value)));
}

// The largest amount a minimum or a cap takes: its outs stay well inside
// the counts.
constexpr long long kMostInnings = 100'000'000;

// "IP N" or "AB N" (the word in any case); false, said in `problems`, when
// the value is neither or N is no whole number.
bool read_measure(std::string_view setting, std::string_view value, bool at_bats_too,
                  Measure& measure, long long& amount, std::vector<std::string>& problems) {
  const std::vector<std::string_view> words = words_of(value);
  const std::string form =
      std::string(setting) + (at_bats_too ? " takes IP N or AB N" : " takes IP N");
  if (words.size() != 2) {
    problems.push_back(form);
    return false;
  }
  if (equals_folded(words[0], "IP")) {
    measure = Measure::kInnings;
  } else if (at_bats_too && equals_folded(words[0], "AB")) {
    measure = Measure::kAtBats;
  } else {
    problems.push_back(form);
    return false;
  }
  const std::string_view number = words[1];
  // At most nine digits, so std::stoll can neither overflow nor meet a character it does not know.
  // A sign or a comma fails here; 999999999 passes and is stopped by the limit below.
  const bool digits =
      !number.empty() && number.size() <= 9 &&
      std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
  // The -1 stands in for an unreadable number and goes with a false return, so callers must not
  // use it.
  amount = digits ? std::stoll(std::string(number)) : -1;
  if (!digits || amount > kMostInnings) {
    problems.push_back(std::string(setting) + " needs a whole number up to " +
                       std::to_string(kMostInnings) + ": " + std::string(number));
    return false;
  }
  return true;
}

void read_minimum_setting(std::string_view value, LeagueSettings& settings, std::string& given,
                          std::vector<std::string>& problems) {
  Minimum minimum;
  if (!read_measure("minimum", value, true, minimum.measure, minimum.amount, problems)) return;
  // Makes the name "minimum IP" or "minimum AB", so a league may give one of each, but not two of
  // the same measure.
  given += minimum.measure == Measure::kInnings ? " IP" : " AB";
  settings.minimums.push_back(minimum);
}

void read_cap_setting(std::string_view value, LeagueSettings& settings, std::string&,
                      std::vector<std::string>& problems) {
  Measure measure = Measure::kInnings;
  long long amount = 0;
  if (!read_measure("cap", value, false, measure, amount, problems)) return;
  // read_measure lets 0 through, which a minimum may be but a cap may not.
  if (amount == 0) {
    problems.emplace_back("cap needs at least 1 inning");
    return;
  }
  settings.innings_cap = amount;
}

void read_name_setting(std::string_view value, LeagueSettings& settings, std::string&,
                       std::vector<std::string>& problems) {
  value = trimmed(value);
  if (value.empty()) {
    problems.emplace_back("No name given for the league");
    return;
  }
  settings.name.assign(value);
}

struct SettingRow {
  std::string_view name;
  SettingReader read;
};

// The readers share one signature so that they fit this table; a new setting needs a reader and a
// row.
constexpr SettingRow kSettings[] = {
    {"categories", read_categories_setting},
    {"lineups", read_lineups_setting},
    {"minimum", read_minimum_setting},
    {"cap", read_cap_setting},
    {"name", read_name_setting},
};

}  // namespace

bool is_setting_line(std::string_view text) { return text.find(':') != std::string_view::npos; }

void take_setting_line(std::string_view text, SettingsRead& read,
                       std::vector<std::string>& problems) {
  // Expects a text that is_setting_line accepts. The first colon splits it, so "name: A: B" gives
  // the value "A: B".
  const std::size_t colon = text.find(':');
  const std::string_view name = trimmed(text.substr(0, colon));
  if (name.empty()) {
    problems.emplace_back("No setting name before the :");
    return;
  }
  const SettingRow* row =
      std::find_if(std::begin(kSettings), std::end(kSettings),
                   [&](const SettingRow& r) { return equals_folded(name, r.name); });
  if (row == std::end(kSettings)) {
    problems.push_back("Unknown setting " + std::string(name));
    return;
  }
  // Read into a copy, so that a wrong line sets nothing.
  LeagueSettings settings = read.settings;
  // The table's spelling, not the line's, so that "CAP" and "cap" count as one setting.
  std::string given(row->name);
  // The list may already hold problems of earlier lines, so it is the growth that tells, not
  // whether it is empty.
  const std::size_t before = problems.size();
  row->read(text.substr(colon + 1), settings, given, problems);
  if (problems.size() != before) return;
  // Checked only after reading, because the reader may have completed `given`. A line that failed
  // was never recorded, so a right one may follow it; of two right ones the first stands.
  if (std::find(read.given.begin(), read.given.end(), given) != read.given.end()) {
    problems.push_back("Setting " + given + " given again");
    return;
  }
  read.given.push_back(given);
  read.settings = std::move(settings);
}

}  // namespace scorby
