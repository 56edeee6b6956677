/*
 * Recognises the lines that lead into a game. A heading selects the league's team table, a team
 * line looks up both clubs in it, and the home city's line of the line score opens the batting
 * notes. A line that does not fit leaves `section` as it was, so the same state waits for the next
 * line.
 */
#include "scan/game_header.h"

#include "text/token_text.h"

namespace scorby {

std::uint8_t league_of_heading(const TokenLine& line) {
  const std::string_view first = line.token(1);
  if (equals_folded(first, "NATIONAL")) return kNationalLeague;
  if (equals_folded(first, "American")) return kAmericanLeague;
  return kNoLeague;
}

void parse_league_heading(GameHeader& game, const TokenLine& line, int& section) {
  const std::uint8_t league = league_of_heading(line);
  if (league == kNoLeague) return;
  game.league = league;
  game.teams = &team_table_of(league);
  section = kTeamLine;
}

// `last` is written only on success; a failed match leaves the caller's value.
bool city_at(const TeamEntry& team, const TokenLine& line, int pos, int& last) {
  if (!line.has(pos) || !equals_folded(team.city1, line.token(pos))) return false;
  if (team.city2.empty()) {
    last = pos;
    return true;
  }
  if (line.has(pos + 1) && equals_folded(team.city2, line.token(pos + 1))) {
    last = pos + 1;
    return true;
  }
  return false;
}

int find_city(const TeamTable& table, const TokenLine& line, int pos, int& last) {
  if (!line.has(pos)) return -1;
  for (int row = 0; row < table.size; ++row) {
    if (city_at(table.rows[row], line, pos, last)) return row;
  }
  return -1;
}

void parse_team_line(GameHeader& game, const TokenLine& line, int& section) {
  if (line.count < 5 || game.teams == nullptr) return;
  int last = 0;
  const int visiting = find_city(*game.teams, line, 1, last);
  if (visiting < 0) return;
  // Stored before the home city is known: if that lookup fails, the visiting row has changed while
  // home, serial and section have not.
  game.visiting = visiting;
  // Skips two tokens after the visiting city. In "Kansas City 3 at Boston" the city ends at token
  // 2, so the home city is sought at token 5.
  const int home = find_city(*game.teams, line, last + 3, last);
  if (home < 0) return;
  game.home = home;
  ++game.serial;
  section = kBattingLines;
}

void parse_line_score(const GameHeader& game, const TokenLine& line, int& section) {
  if (game.teams == nullptr || !game.teams->holds(game.home)) return;
  // Only the first word of the city is compared, so clubs that share it both match.
  if (equals_folded(line.token(1), game.teams->rows[game.home].city1)) section = kBattingNotes;
}

}  // namespace scorby
