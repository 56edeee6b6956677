#include "check/team_line_check.h"

#include "check/findings.h"
#include "check/line_layout.h"
#include "registry/league.h"
#include "scan/game_header.h"
#include "text/closest_names.h"
#include "text/token_text.h"

namespace scorby {

namespace {

// Cities further from the written words than this are no suggestion.
constexpr int kNearCity = 2;

// The tokens from `from` that stand for a city: up to the first figure or
// "at", at most two.
int city_words_end(const TokenLine& line, int from) {
  int end = from;
  while (end + 1 <= line.count && end + 1 < from + 2 && !digit_led(line.token(end + 1)) &&
         !equals_folded(line.token(end + 1), "at")) {
    ++end;
  }
  return end;
}

// Whether the words name a city of the table, at their position.
bool names_city(const TeamTable& table, const TokenLine& line, int from) {
  int last = 0;
  return find_city(table, line, from, last) >= 0;
}

// What is wrong with the city written at tokens `from` to `to`.
std::string no_city(const TokenLine& line, int from, int to, std::uint8_t league) {
  const std::string written_city = written(line, from, to);
  const std::uint8_t other = league == kNationalLeague ? kAmericanLeague : kNationalLeague;
  if (names_city(team_table_of(other), line, from)) {
    return format_text("\"%s\" is a %s city, not one of the %s", written_city.c_str(),
                       league_name(other), league_name(league));
  }
  std::string message =
      format_text("\"%s\" is no %s city", written_city.c_str(), league_name(league));
  const TeamTable& table = team_table_of(league);
  int best = kNearCity + 1;
  std::string closest;
  for (int row = 0; row < table.size; ++row) {
    const std::string city = city_name(table.rows[row]);
    const int distance = edit_distance(written_city, city);
    if (distance < best) {
      best = distance;
      closest = city;
    }
  }
  if (!closest.empty()) message += " (closest: " + closest + ")";
  return message;
}

}  // namespace

void write_city_name(std::string& name, const TeamEntry& team) {
  name.assign(team.city1);
  if (!team.city2.empty()) {
    name += ' ';
    name += team.city2;
  }
}

std::string city_name(const TeamEntry& team) {
  std::string name;
  write_city_name(name, team);
  return name;
}

std::string unread_team_line(const TokenLine& line, std::uint8_t league) {
  const TeamTable& table = team_table_of(league);
  const char* const skips = ": scorby skips this game";
  int last = 0;
  if (find_city(table, line, 1, last) < 0) {
    return no_city(line, 1, city_words_end(line, 1), league) + skips;
  }
  // The home city stands three tokens after the visiting city's last word;
  // where it stands elsewhere, the score or "at" is missing.
  int at = 0;
  for (int i = last + 1; i <= line.count; ++i) {
    if (equals_folded(line.token(i), "at")) {
      at = i;
      break;
    }
  }
  // A home city elsewhere on the line: the words between are wrong.
  bool city_elsewhere = false;
  for (int i = last + 1; i <= line.count; ++i)
    city_elsewhere = city_elsewhere || names_city(table, line, i);
  const int home_from = at > 0 ? at + 1 : last + 3;
  if (!city_elsewhere) {
    if (home_from > line.count) {
      return std::string("the team line names no home club after the visiting one") + skips;
    }
    return no_city(line, home_from, city_words_end(line, home_from), league) + skips;
  }
  return std::string(
             "the team line needs a score after each city and \"at\" between them, as in "
             "\"Toronto 3 at Boston 5\"") +
         skips;
}

}  // namespace scorby
