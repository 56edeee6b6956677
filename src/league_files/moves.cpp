/*
 * Parses the lines of a moves file into Move records and words the records as text again.
 * read_moves_file gives each line of read_league_lines to move_of_line, which eats it from the
 * left: date, team, verb, side, and then the player's name, after a trade's other team has been
 * taken off the end. A line that fails leaves a MoveMessage instead of a move, and reading goes
 * on. Effective dates start equal to the written ones, so set_effective_dates must run afterwards
 * for weekly lineups to count.
 */
#include "league_files/moves.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "calendar/day_count.h"
#include "command_line/file_date.h"
#include "league_files/lines.h"
#include "text/closest_names.h"
#include "text/token_text.h"

namespace scorby {

namespace {

constexpr std::size_t kWordsOfAMove = 5;  // date, team, verb, roster, one name

std::string_view skip_blanks(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  return text;
}

// The first word of `text` (which starts with no blank), taken off it.
std::string_view take_word(std::string_view& text) {
  std::size_t end = 0;
  while (end < text.size() && !is_blank(text[end])) ++end;
  const std::string_view word = text.substr(0, end);
  text = skip_blanks(text.substr(end));
  return word;
}

// The team whose name `text` starts with in any letter case, followed by
// a blank or the end; the longest, since a team's name may hold blanks.
// teams.size() if none.
std::size_t team_at(std::string_view text, const std::vector<Team>& teams) {
  std::size_t found = teams.size();
  for (std::size_t t = 0; t < teams.size(); ++t) {
    const std::string& name = teams[t].name;
    if (!equals_folded(text.substr(0, name.size()), name)) continue;
    // Without this test "Owlsx" would pass for the team Owls.
    if (text.size() > name.size() && !is_blank(text[name.size()])) continue;
    // "Owls B add" matches both Owls and Owls B; the longer name wins in whatever order the teams
    // stand.
    if (found == teams.size() || name.size() > teams[found].name.size()) found = t;
  }
  return found;
}

// The team whose name is nearest the start of `text`, each name against
// as many words of it as the name holds; the first of the nearest.
const std::string& closest_team(std::string_view text, const std::vector<Team>& teams) {
  const std::vector<std::string_view> words = words_of(text);
  std::size_t closest = 0;
  int nearest = 0;
  for (std::size_t t = 0; t < teams.size(); ++t) {
    // Limited to the words the text has, so that words[count - 1] below exists. Against a team
    // name of two words, "Larx add batter Smith" is compared as "Larx add".
    const std::size_t count = std::min(words_of(teams[t].name).size(), words.size());
    const std::string_view start =
        count == 0
            ? std::string_view()
            : text.substr(0, static_cast<std::size_t>(words[count - 1].data() +
                                                      words[count - 1].size() - text.data()));
    const int edits = edit_distance(start, teams[t].name);
    // The first team always sets the distance, as the starting 0 is no measured one. The strict
    // comparison keeps the earlier team on a tie.
    if (t == 0 || edits < nearest) {
      closest = t;
      nearest = edits;
    }
  }
  // There must be at least one team; both callers test teams.empty() before they ask.
  return teams[closest].name;
}

// False, with `why` said.
bool passed_over(MoveMessage& why, long long line, const char* what, std::string_view detail = {}) {
  why = {line, what, std::string(detail)};
  return false;
}

}  // namespace

std::string told_in(const MoveMessage& message, const std::string& path) {
  std::string text = message.what + " on line " + std::to_string(message.line) + " in " + path;
  if (!message.detail.empty()) text += ": " + message.detail;
  return text + ".";
}

namespace {

struct VerbWord {
  std::string_view word;
  MoveVerb verb;
};

// Read in both directions: verb_of finds the verb for a word, move_text the word for a verb. A new
// verb needs its row here for both.
constexpr VerbWord kVerbs[] = {
    {"add", MoveVerb::kAdd},           {"drop", MoveVerb::kDrop},   {"reserve", MoveVerb::kReserve},
    {"activate", MoveVerb::kActivate}, {"trade", MoveVerb::kTrade},
};

const VerbWord* verb_of(std::string_view word) {
  for (const VerbWord& v : kVerbs) {
    if (equals_folded(word, v.word)) return &v;
  }
  return nullptr;
}

// A trade's "NAME to OTHER": the team after the last word "to", which is
// taken off `rest`; false, with `why` said, when there is none.
bool take_trade_team(long long line, std::string_view& rest, const std::vector<Team>& teams,
                     Move& move, MoveMessage& why) {
  // The loop goes on after a match, so the last "to" counts: "Smith to Owls to Owls" is split at
  // the second, and the first is then refused below as part of the name.
  std::size_t to = std::string_view::npos;
  for (const std::string_view word : words_of(rest)) {
    if (equals_folded(word, "to")) to = static_cast<std::size_t>(word.data() - rest.data());
  }
  if (to == std::string_view::npos) return passed_over(why, line, "No word to in a trade");
  const std::string_view other = skip_blanks(rest.substr(to + 2));
  move.other = team_at(other, teams);
  // team_at accepts a name with more words after it, so the lengths must agree too: "Owls Bx"
  // finds Owls, but 7 characters are not 4. A trailing blank would fail the same way, so the line
  // must come trimmed.
  if (move.other == teams.size() || other.size() != teams[move.other].name.size()) {
    why = {line, "No team of the league to trade to", std::string(other)};
    if (!teams.empty()) why.what += " (closest: " + closest_team(other, teams) + ")";
    return false;
  }
  rest = rest.substr(0, to);
  while (!rest.empty() && is_blank(rest.back())) rest.remove_suffix(1);
  for (const std::string_view word : words_of(rest)) {
    if (equals_folded(word, "to")) {
      return passed_over(why, line, "A word to in a traded name", rest);
    }
  }
  return true;
}

}  // namespace

bool move_of_line(long long line, std::string_view text, const std::vector<Team>& teams, Move& move,
                  MoveMessage& why) {
  if (words_of(text).size() < kWordsOfAMove)
    return passed_over(why, line, "Too few words for a move");
  std::string_view rest = skip_blanks(text);
  const std::string_view date_word = take_word(rest);
  const std::optional<int> date = date_of_word(date_word);
  if (!date) return passed_over(why, line, "No date YYYYMMDD", date_word);
  // From here on the move is filled step by step, so after a false return it may be half set and
  // only `why` counts.
  move.line = line;
  move.date = *date;
  move.effective = *date;
  move.team = team_at(rest, teams);
  if (move.team == teams.size()) {
    // The whole line is the detail here, since without a known team there is no telling where its
    // name ends.
    why = {line, "No team of the league", std::string(text)};
    if (!teams.empty()) why.what += " (closest: " + closest_team(rest, teams) + ")";
    return false;
  }
  rest = skip_blanks(rest.substr(teams[move.team].name.size()));
  // Counted again because a team's name may hold blanks: "19810601 Owls B add batter" has five
  // words, but only two are left after the team, where verb, side and name need three.
  if (words_of(rest).size() < 3) return passed_over(why, line, "Too few words for a move");
  const std::string_view verb = take_word(rest);
  const VerbWord* known = verb_of(verb);
  if (known == nullptr) {
    return passed_over(why, line, "Neither add, drop, reserve, activate nor trade", verb);
  }
  move.verb = known->verb;
  const std::string_view side = take_word(rest);
  if (equals_folded(side, "batter") || equals_folded(side, "pitcher")) {
    move.side = equals_folded(side, "batter") ? Side::kBatting : Side::kPitching;
  } else {
    return passed_over(why, line, "Neither batter nor pitcher", side);
  }
  // Must come before the name is read: it cuts " to OTHER" off `rest`, which would otherwise end
  // up in the player's name.
  if (move.verb == MoveVerb::kTrade && !take_trade_team(line, rest, teams, move, why)) return false;
  move.name.assign(rest);
  move.player = RosterEntry{};
  if (!roster_entry_of_text(rest, move.player)) {
    return passed_over(why, line, "No player's name", rest);
  }
  return true;
}

bool read_moves_file(const std::string& path, const std::vector<Team>& teams,
                     std::vector<Move>& moves, std::vector<MoveMessage>& messages, int& error) {
  std::vector<LeagueLine> lines;
  // Nothing has been added to either list when this fails. On success both are appended to, not
  // cleared first.
  if (!read_league_lines(path, lines, error)) return false;
  for (const LeagueLine& line : lines) {
    Move move;
    MoveMessage why;
    if (move_of_line(line.number, line.text, teams, move, why)) {
      moves.push_back(std::move(move));
    } else {
      messages.push_back(std::move(why));
    }
  }
  return true;
}

void set_effective_dates(std::vector<Move>& moves, const Lineups& lineups) {
  for (Move& move : moves) {
    // Worked out from the written date each time, so a second call with other lineups does not add
    // to the first.
    move.effective = move.date;
    if (!lineups.weekday) continue;
    // Days until the lineup day, 0 to 6. With Monday (0) as lineup day, a Tuesday move waits (0 -
    // 1 + 7) % 7 = 6 days and a Monday move none; the + 7 keeps the remainder from being negative.
    const int wait = (*lineups.weekday - weekday(move.date) + 7) % 7;
    move.effective = days_after(move.date, wait);
  }
}

std::string move_text(const Move& move, std::size_t team, const std::vector<std::string>& names) {
  std::string text;
  for (const VerbWord& v : kVerbs) {
    if (v.verb == move.verb) text = v.word;
  }
  text += (move.side == Side::kBatting ? " batter " : " pitcher ") + move.name;
  if (move.verb == MoveVerb::kTrade) {
    // Any team but the one giving the player away gets the "from" wording, so `team` should be one
    // of the trade's two.
    text += team == move.team ? " to " + names[move.other] : " from " + names[move.team];
  }
  return text;
}

bool read_moves_for(const char* program, const std::string& path, const std::vector<Team>& teams,
                    std::vector<Move>& moves, std::vector<MoveMessage>& messages, std::FILE* err) {
  int error = 0;
  if (read_moves_file(path, teams, moves, messages, error)) return true;
  std::fprintf(err, "%s: cannot read moves file %s: %s\n", program, path.c_str(),
               std::strerror(error));
  return false;
}

}  // namespace scorby
