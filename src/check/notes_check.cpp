#include "check/notes_check.h"

#include "batting/batting_notes.h"
#include "check/closest_names.h"
#include "check/note_items.h"
#include "check/raw_layout.h"
#include "registry/records.h"
#include "scan/note_entries.h"
#include "text/token_text.h"

namespace scorby {

namespace {

// "Jones (TOR)", or "nobody".
std::string credited_to(const NoteEntry& entry) {
  if (entry.batter != nullptr) {
    return format_text("%s (%s)", full_name(entry.batter->first, entry.batter->last).c_str(),
                       entry.batter->team);
  }
  if (entry.pitcher != nullptr) {
    return format_text("%s (%s)", full_name(entry.pitcher->first, entry.pitcher->last).c_str(),
                       entry.pitcher->team);
  }
  return "nobody";
}

// A keyword can be a player's initial too (S Pennywhistle): a name read as
// a player of this game has it in his record.
bool names_a_player_of_the_game(const NoteEntry& entry, const GameCast& cast) {
  const auto same = [&entry](const auto& record) {
    return equals_folded(cut_name(entry.name->first), record.first) &&
           equals_folded(cut_name(entry.name->last), record.last);
  };
  return (entry.batter != nullptr && same(*entry.batter) &&
          cast.batters.side_of(entry.batter) >= 0) ||
         (entry.pitcher != nullptr && same(*entry.pitcher));
}

// A keyword, in capitals or not, among the name words of an entry: found
// when scorby reads it as part of a name.
bool entry_names_keyword(const TokenLine& line, const NoteEntry& entry, long long number,
                         const GameCast& cast, FindingLog& log) {
  bool in_parenthesis = false;
  for (int i = entry.from; i <= entry.to; ++i) {
    const std::string_view token = line.token(i);
    if (entry.notes == Notes::kBatting && i > entry.from && !in_parenthesis &&
        token.starts_with('(')) {
      in_parenthesis = true;
    }
    if (in_parenthesis) {
      in_parenthesis = !closes_parenthesis(token);
      continue;
    }
    const bool keyword = item_of(entry.notes, token) != kBetweenItems;
    const int lower = keyword ? kBetweenItems : lower_case_item(entry.notes, token);
    if (!keyword && lower == kBetweenItems) continue;
    if (names_a_player_of_the_game(entry, cast)) return false;
    const std::string name = full_name(entry.name->first, entry.name->last);
    const std::string item(item_keyword(entry.notes, entry.state));
    const char* what = credit_word(entry.notes, entry.state);
    const std::string word(token);
    if (keyword) {
      add_finding(
          log, number,
          format_text("%s stands inside the %s item (a period missing before it?): "
                      "scorby reads \"%s\" as a name and credits the %s to %s",
                      word.c_str(), item.c_str(), name.c_str(), what, credited_to(entry).c_str()));
    } else {
      const std::string meant(item_keyword(entry.notes, lower));
      add_finding(log, number,
                  format_text("\"%s\" is written in lower case, so scorby does not read it as "
                              "%s: it reads \"%s\" as a name of the %s item and credits the %s "
                              "to %s",
                              word.c_str(), meant.c_str(), name.c_str(), item.c_str(), what,
                              credited_to(entry).c_str()));
    }
    return true;
  }
  return false;
}

}  // namespace

void remember_parenthesis(NotesCheck& notes, const TokenLine& line, const NoteEntry& entry,
                          long long number) {
  if (!entry.parenthesis_open) return;
  for (int i = entry.from + 1; i <= entry.to; ++i) {
    if (line.token(i).starts_with('(')) {
      notes.open_parenthesis = line.token(i);
      notes.open_line = number;
      notes.open_at = i;
      return;
    }
  }
}

void check_note_entry(NotesCheck& notes, const TokenLine& line, const NoteEntry& entry,
                      long long number, const GameCast& cast, GameSums& game, FindingLog& log) {
  if (entry_names_keyword(line, entry, number, cast, log)) return;
  // "\"Lopez\" of the E item ... the error": the start of each finding.
  const auto report = [&](const char* fault, const char* credit_to, const char* rest) {
    const std::string name = full_name(entry.name->first, entry.name->last);
    const std::string item(item_keyword(entry.notes, entry.state));
    add_finding(
        log, number,
        format_text("\"%s\" of the %s item %s: scorby credits the %s to %s%s", name.c_str(),
                    item.c_str(), fault, credit_word(entry.notes, entry.state), credit_to, rest));
  };
  if (entry.notes == Notes::kPitching && (entry.state == 'W' || entry.state == 'A')) {
    if (cast.pitched(entry.pitcher)) return;
    report("pitched in no line of this game", credited_to(entry).c_str(),
           entry.pitcher != nullptr ? ", a pitcher of another game" : "");
    return;
  }
  if (entry.batter == nullptr) {
    if (entry.notes == Notes::kBatting && entry.state == 'E') {
      // Pitchers field without batting; they are known after the pitching lines.
      notes.unfound_errors.push_back(
          {number, std::string(entry.name->first), std::string(entry.name->last)});
      return;
    }
    report("is no player of this game", "nobody", "");
    return;
  }
  const int side = cast.batters.side_of(entry.batter);
  if (side < 0) {
    report("has no lineup entry in this game", credited_to(entry).c_str(),
           ", a player of another game");
    return;
  }
  const long long count = entry.name->count;
  if (entry.notes == Notes::kBatting) {
    if (entry.state == 'H') game.noted_hr[side] += count;
  } else if (entry.state == 'K') {
    game.noted_so[side] += count;
  } else if (entry.state == 'B') {
    game.noted_bb[side] += count;
  }
}

void check_parenthesis_end(NotesCheck& notes, const TokenLine& line, int from, int to,
                           ParenthesisEnd end, long long number, FindingLog& log) {
  std::string opened = "a parenthesis";
  const bool same_line = notes.open_line == number;
  if (!notes.open_parenthesis.empty()) {
    opened = "the parenthesis at \"" + notes.open_parenthesis + "\"";
    if (!same_line) opened += format_text(" on line %lld", notes.open_line);
  }
  const bool closed_in_name = ends_with_char(notes.open_parenthesis, ')');
  // The words passed over, from the one after the parenthesis's start.
  const int passed_from = same_line && notes.open_at > 0 ? notes.open_at + 1 : from;
  const std::string passed = written(line, passed_from, to);
  notes.open_parenthesis.clear();
  if (end == ParenthesisEnd::kUnclosed) {
    add_finding(log, number,
                format_text("%s does not close on its line: scorby passes over \"%s\" and ends "
                            "the item there",
                            opened.c_str(), passed.c_str()));
    return;
  }
  // A new parenthesis or a keyword among the words passed over: the remark
  // should have closed before them.
  bool stray = false;
  for (int i = from; i <= to; ++i) {
    const std::string_view token = line.token(i);
    stray = stray || token.starts_with('(') || (i < to && batting_item_of(token) != kBetweenItems);
  }
  if (!stray) return;
  add_finding(log, number,
              closed_in_name
                  ? format_text("%s stays open, since a \")\" closes only with a comma or "
                                "period after it: scorby passes over \"%s\"",
                                opened.c_str(), passed.c_str())
                  : format_text("%s is not closed: scorby passes over \"%s\" as part of it",
                                opened.c_str(), passed.c_str()));
}

void check_lower_case_keywords(const TokenLine& line, Notes notes, std::uint32_t in_entries,
                               long long number, FindingLog& log) {
  for (int i = 1; i <= line.count; ++i) {
    if ((in_entries >> i & 1) != 0) continue;
    const int state = lower_case_item(notes, line.token(i));
    if (state == kBetweenItems) continue;
    const std::string token(line.token(i));
    const std::string keyword(item_keyword(notes, state));
    add_finding(log, number,
                format_text("\"%s\" is written in lower case, so scorby does not read it as "
                            "%s: it passes over the item",
                            token.c_str(), keyword.c_str()));
  }
}

void resolve_errors(NotesCheck& notes, const GameCast& cast, FindingLog& log) {
  for (const NotesCheck::UnfoundError& error : notes.unfound_errors) {
    bool pitched = false;
    for (const GameCast::Pitched& p : cast.pitchers) {
      const bool same_last = equals_folded(cut_name(error.last), p.pitcher->last);
      const bool same_first =
          error.first.empty() || equals_folded(cut_name(error.first), p.pitcher->first);
      pitched = pitched || (same_last && same_first);
    }
    if (pitched) continue;
    add_finding(log, error.line,
                format_text("\"%s\" of the E item is no player of this game: scorby credits the "
                            "error to nobody",
                            full_name(error.first, error.last).c_str()));
  }
  notes.unfound_errors.clear();
}

std::string open_item_message(Notes notes, int state, const char* where, const char* whose) {
  if (notes == Notes::kBatting && state == kInParenthesis) {
    return format_text(
        "a parenthesis of the batting notes is still open %s: scorby passes over "
        "%s batting notes up to a closing parenthesis",
        where, whose);
  }
  const std::string keyword(item_keyword(notes, state));
  return format_text(
      "the %s item is still open %s (a period missing?): scorby reads %s %s notes "
      "as names of it",
      keyword.c_str(), where, whose, notes == Notes::kBatting ? "batting" : "pitching");
}

}  // namespace scorby
