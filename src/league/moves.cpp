/*
 * Parses a ledger of player moves, one move to a line: date, team, verb, roster side and player's
 * name. move_of_line peels these off the front of a string_view in that order, each step relying
 * on the one before having left no leading blank. read_moves_file applies it to every line and
 * sorts the results into moves and messages, so a bad line does not stop the file. move_text goes
 * the other way for the last three parts.
 */
#include "league/moves.h"

#include <cstdio>

#include "command_line/file_date.h"
#include "league/league_lines.h"
#include "text/token_text.h"

namespace scorby {

namespace {

constexpr std::size_t kWordsOfAMove = 5;  // date, team, verb, roster, one name

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view skip_blanks(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  return text;
}

// The first word of `text` (which starts with no blank), taken off it.
std::string_view take_word(std::string_view& text) {
  std::size_t end = 0;
  while (end < text.size() && !is_blank(text[end])) ++end;
  // The word is cut before `text` moves on; both are views of the same characters. Skipping the
  // following blanks lets the next call start on a word again.
  const std::string_view word = text.substr(0, end);
  text = skip_blanks(text.substr(end));
  return word;
}

// Works on its own copy of the view, so the caller's text is not consumed.
std::size_t word_count(std::string_view text) {
  std::size_t count = 0;
  for (text = skip_blanks(text); !text.empty(); ++count) take_word(text);
  return count;
}

// The team whose name `text` starts with, followed by a blank or the end;
// the longest, since a team's name may hold blanks. teams.size() if none.
std::size_t team_at(std::string_view text, const std::vector<Team>& teams) {
  std::size_t found = teams.size();
  for (std::size_t t = 0; t < teams.size(); ++t) {
    const std::string& name = teams[t].name;
    if (!text.starts_with(name)) continue;
    if (text.size() > name.size() && !is_blank(text[name.size()])) continue;
    // With teams "Red" and "Red Sox", the text "Red Sox add batter Smith" matches both, and the
    // longer name wins. "Reds add" matches neither, because the character after "Red" is no blank.
    if (found == teams.size() || name.size() > teams[found].name.size()) found = t;
  }
  return found;
}

std::string said(const char* what, const std::string& path, long long line,
                 std::string_view detail = {}) {
  std::string text = std::string(what) + " on line " + std::to_string(line) + " in " + path;
  if (!detail.empty()) text += ": " + std::string(detail);
  return text + ".";
}

}  // namespace

// On false, `message` is set and `move` may be partly filled, so it is usable only on true.
bool move_of_line(const std::string& path, long long line, std::string_view text,
                  const std::vector<Team>& teams, Move& move, std::string& message) {
  if (word_count(text) < kWordsOfAMove) {
    message = said("Too few words for a move", path, line);
    return false;
  }
  std::string_view rest = skip_blanks(text);
  const std::string_view date_word = take_word(rest);
  const std::optional<int> date = date_of_word(date_word);
  if (!date) {
    message = said("No date YYYYMMDD", path, line, date_word);
    return false;
  }
  move.line = line;
  move.date = *date;
  // An index into `teams`, not a copy, so the move has meaning only beside the same vector in the
  // same order.
  move.team = team_at(rest, teams);
  if (move.team == teams.size()) {
    message = said("No team of the league", path, line, take_word(rest));
    return false;
  }
  rest = skip_blanks(rest.substr(teams[move.team].name.size()));
  // The first count took the team for one word. "20240501 Red Sox add batter" has five words and
  // passes it, but only two are left once the two-word team name is gone.
  if (word_count(rest) < 3) {
    message = said("Too few words for a move", path, line);
    return false;
  }
  const std::string_view verb = take_word(rest);
  if (equals_folded(verb, "add") || equals_folded(verb, "drop")) {
    move.verb = equals_folded(verb, "add") ? MoveVerb::kAdd : MoveVerb::kDrop;
  } else {
    message = said("Neither add nor drop", path, line, verb);
    return false;
  }
  const std::string_view side = take_word(rest);
  if (equals_folded(side, "batter") || equals_folded(side, "pitcher")) {
    move.side = equals_folded(side, "batter") ? RosterSide::kBatting : RosterSide::kPitching;
  } else {
    message = said("Neither batter nor pitcher", path, line, side);
    return false;
  }
  // Everything after the side is the name, inner blanks included.
  move.name.assign(rest);
  // Clears anything a reused Move held before the entry is parsed into it.
  move.player = RosterEntry{};
  if (!roster_entry_of_text(rest, move.player)) {
    message = said("No player's name", path, line, rest);
    return false;
  }
  return true;
}

bool read_moves_file(const std::string& path, const std::vector<Team>& teams,
                     std::vector<Move>& moves, std::vector<MoveMessage>& messages, int& error) {
  std::vector<LeagueLine> lines;
  // An unreadable file leaves both `moves` and `messages` untouched.
  if (!read_league_lines(path, lines, error)) return false;
  for (const LeagueLine& line : lines) {
    Move move;
    std::string message;
    if (move_of_line(path, line.number, line.text, teams, move, message)) {
      moves.push_back(std::move(move));
    } else {
      // The line number is kept beside the text, so a message can be placed among the moves, which
      // carry theirs too.
      messages.push_back({line.number, message});
    }
  }
  return true;
}

// Spells verb and side one way however the ledger had them, and leaves out date and team: "add
// batter Smith".
std::string move_text(const Move& move) {
  return std::string(move.verb == MoveVerb::kAdd ? "add" : "drop") +
         (move.side == RosterSide::kBatting ? " batter " : " pitcher ") + move.name;
}

}  // namespace scorby
