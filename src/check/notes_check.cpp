#include "check/notes_check.h"

#include "batting/batting_notes.h"
#include "check/closest_names.h"
#include "check/line_layout.h"
#include "check/lower_case_keywords.h"
#include "registry/records.h"
#include "scan/note_entries.h"
#include "scan/note_items.h"
#include "text/token_text.h"

namespace scorby {

namespace {

// What one name of the entry's item counts: "home run".
const char* counts_of(const NotesStep& entry) {
  const NoteItem* item = note_item(entry.notes, entry.state_before);
  return item != nullptr ? item->counts : "figure";
}

// Wild pitches and balks name pitchers.
bool names_pitchers(const NotesStep& entry) {
  const NoteItem* item = note_item(entry.notes, entry.state_before);
  return item != nullptr && item->pitcher_counter != nullptr;
}

// "Jones (TOR)", or "nobody".
std::string credited_to(const NotesStep& entry) {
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
bool names_a_player_of_the_game(const NotesStep& entry, const GameCast& cast) {
  const auto same = [&entry](const auto& record) {
    return equals_folded(cut_name(entry.entry->first), record.first) &&
           equals_folded(cut_name(entry.entry->last), record.last);
  };
  return (entry.batter != nullptr && same(*entry.batter) &&
          cast.batters.side_of(entry.batter) >= 0) ||
         (entry.pitcher != nullptr && same(*entry.pitcher));
}

// A keyword, in capitals or not, among the name words of an entry: found
// when scorby reads it as part of a name.
bool entry_names_keyword(const TokenLine& line, const NotesStep& entry, long long number,
                         const GameCast& cast, FindingLog& log) {
  for (int i = entry.from; i <= entry.to; ++i) {
    // The words the entry read as its name or its count.
    if ((entry.entry->taken >> i & 1) == 0) continue;
    const std::string_view token = line.token(i);
    const bool keyword = item_of(entry.notes, token) != kBetweenItems;
    const int lower = keyword ? kBetweenItems : lower_case_item(entry.notes, token);
    if (!keyword && lower == kBetweenItems) continue;
    if (names_a_player_of_the_game(entry, cast)) return false;
    const std::string name = full_name(entry.entry->first, entry.entry->last);
    const std::string item(item_keyword(entry.notes, entry.state_before));
    const char* what = counts_of(entry);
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

void remember_parenthesis(NotesCheck& notes, const TokenLine& line, const NotesStep& entry,
                          long long number) {
  if (!entry.parenthesis_open) return;
  notes.open_parenthesis = line.token(entry.parenthesis_at);
  notes.open_line = number;
  notes.open_at = entry.parenthesis_at;
}

bool check_note_entry(NotesCheck& notes, const TokenLine& line, const NotesStep& entry,
                      long long number, const GameCast& cast, NotedSums& noted, FindingLog& log) {
  if (entry_names_keyword(line, entry, number, cast, log)) return false;
  const int state = entry.state_before;
  // "\"Lopez\" of the E item ... the error": the start of each finding.
  const auto report = [&](const char* fault, const char* credit_to, const char* rest) {
    const std::string name = full_name(entry.entry->first, entry.entry->last);
    const std::string item(item_keyword(entry.notes, state));
    add_finding(log, number,
                format_text("\"%s\" of the %s item %s: scorby credits the %s to %s%s", name.c_str(),
                            item.c_str(), fault, counts_of(entry), credit_to, rest));
  };
  if (names_pitchers(entry)) {
    if (cast.pitched(entry.pitcher)) return false;
    report("pitched in no line of this game", credited_to(entry).c_str(),
           entry.pitcher != nullptr ? ", a pitcher of another game" : "");
    return false;
  }
  if (entry.batter == nullptr) {
    if (entry.notes == Notes::kBatting && state == kErrorItem) {
      // Pitchers field without batting; they are known after the pitching lines.
      notes.unfound_errors.push_back(
          {number, std::string(entry.entry->first), std::string(entry.entry->last)});
      return false;
    }
    report("is no player of this game", "nobody", "");
    return false;
  }
  const int side = cast.batters.side_of(entry.batter);
  if (side < 0) {
    report("has no lineup entry in this game", credited_to(entry).c_str(),
           ", a player of another game");
    return false;
  }
  const long long count = entry.entry->count;
  if (entry.notes == Notes::kBatting) {
    if (state == kHomeRunItem) noted.hr[side] += count;
  } else if (state == kStrikeoutItem) {
    noted.so[side] += count;
  } else if (state == kWalkItem) {
    noted.bb[side] += count;
  }
  return true;
}

void check_parenthesis_end(NotesCheck& notes, const TokenLine& line, const NotesStep& step,
                           long long number, FindingLog& log) {
  const int from = step.from;
  const int to = step.to;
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
  if (step.parenthesis == ParenthesisEnd::kUnclosed) {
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
    stray = stray || token.starts_with('(') ||
            (i < to && item_of(Notes::kBatting, token) != kBetweenItems);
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
