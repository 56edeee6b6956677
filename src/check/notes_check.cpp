#include "check/notes_check.h"

#include <algorithm>
#include <utility>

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

// More of one figure than any game gives a player.
constexpr long long kMostInAGame = 9;

// What one name of an item counts: "home run".
const char* counts_of(Notes notes, int state) {
  const NoteItem* item = note_item(notes, state);
  return item != nullptr ? item->counts : "figure";
}

const char* counts_of(const NotesStep& entry) { return counts_of(entry.notes, entry.state_before); }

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

std::string entry_name(const NotesStep& entry) {
  return full_name(entry.entry->first, entry.entry->last);
}

// A word as a name: its comma or period off.
std::string_view bare(std::string_view word) {
  while (!word.empty() && (word.back() == ',' || word.back() == '.')) word.remove_suffix(1);
  return word;
}

// The words of tokens `from` to `to` that may be names: no figures, no
// parentheses, no keywords; "Lemon and Hatcher".
std::string names_among(const TokenLine& line, Notes notes, int from, int to) {
  std::string names;
  for (int i = from; i <= to; ++i) {
    const std::string_view word = bare(line.token(i));
    if (word.empty() || digit_led(word) || word.front() == '(' || word.back() == ')' ||
        item_of(notes, word) != kBetweenItems) {
      continue;
    }
    names += (names.empty() ? "" : " and ") + std::string(word);
  }
  return names;
}

// The name words of an entry, counts left out, as a bit mask of tokens.
std::uint32_t name_words(const TokenLine& line, const NotesStep& entry) {
  std::uint32_t words = 0;
  for (int i = entry.from; i <= entry.to; ++i) {
    if ((entry.entry->taken >> i & 1) != 0 && !digit_led(line.token(i))) words |= 1u << i;
  }
  return words;
}

// A keyword can be a player's initial too (S Pennywhistle): read as the
// first name of a player of this game it is his.
bool initial_of_player(const NotesStep& entry, std::string_view token, const GameCast& cast) {
  if (entry.entry->first.data() != token.data()) return false;
  const auto same = [&entry](const auto& record) {
    return equals_folded(cut_name(entry.entry->first), record.first) &&
           equals_folded(cut_name(entry.entry->last), record.last);
  };
  return (entry.batter != nullptr && same(*entry.batter) &&
          cast.batters.side_of(entry.batter) >= 0) ||
         (entry.pitcher != nullptr && same(*entry.pitcher));
}

// The keyword, in capitals or not, among the name words of an entry, and
// the finding on it; an empty finding when there is none.
struct KeywordInEntry {
  std::string finding;
  const char* meant = "";
  bool initial = false;  // it stands as the entry's first name
};

KeywordInEntry keyword_in_entry(const TokenLine& line, const NotesStep& entry,
                                const GameCast& cast) {
  for (int i = entry.from; i <= entry.to; ++i) {
    // The words the entry read as its name or its count.
    if ((entry.entry->taken >> i & 1) == 0) continue;
    const std::string_view token = line.token(i);
    const int state = item_of(entry.notes, token);
    const int lower = state != kBetweenItems ? kBetweenItems : lower_case_item(entry.notes, token);
    if (state == kBetweenItems && lower == kBetweenItems) continue;
    if (initial_of_player(entry, token, cast)) return {};
    // "Ostrander HR--Vintner" read as the name "HR Vintner".
    const std::string as_written(bare(written(line, entry.from, entry.entry->last_at)));
    std::string read = format_text("reads \"%s\" as the name \"%s\" and credits the %s to %s",
                                   as_written.c_str(), entry_name(entry).c_str(),
                                   counts_of(entry), credited_to(entry).c_str());
    // "2B" and "3B" begin with a digit: read as the count.
    if (digit_led(token)) {
      read += format_text(", %d times (\"%.*s\" read as a count)", entry.entry->count,
                          static_cast<int>(token.size()), token.data());
    }
    const std::string item(item_keyword(entry.notes, entry.state_before));
    const std::string word(token);
    KeywordInEntry found;
    found.initial = entry.entry->first.data() == token.data();
    if (state != kBetweenItems) {
      found.meant = counts_of(entry.notes, state);
      found.finding = format_text("%s stands inside the %s item (a period missing before it?): "
                                  "scorby %s",
                                  word.c_str(), item.c_str(), read.c_str());
    } else {
      found.meant = counts_of(entry.notes, lower);
      const std::string meant(item_keyword(entry.notes, lower));
      found.finding = format_text("\"%s\" is written in lower case, so scorby does not read it "
                                  "as %s: it %s, of the %s item",
                                  word.c_str(), meant.c_str(), read.c_str(), item.c_str());
    }
    return found;
  }
  return {};
}

// A parenthesis of an entry that a ")" ends without closing it, so that
// the words after it in the entry are passed over: a remark without its
// comma, or its period before the next keyword.
void check_remark(NotesCheck& notes, const TokenLine& line, const NotesStep& entry,
                  long long number, GameFaults& faults, FindingLog& log) {
  if (entry.parenthesis_at == 0 || entry.parenthesis_open) return;
  int ended = 0;
  for (int i = entry.parenthesis_at; i < entry.to && ended == 0; ++i) {
    if (ends_with_char(line.token(i), ')')) ended = i;
  }
  if (ended == 0) return;
  int keyword = 0;
  for (int i = ended + 1; i <= entry.to && keyword == 0; ++i) {
    if (item_of(entry.notes, line.token(i)) != kBetweenItems) keyword = i;
  }
  const std::string opened(line.token(entry.parenthesis_at));
  const std::string after = entry_name(entry);
  const std::string passed = written(line, ended + 1, entry.to);
  const char* const stays =
      "stays open, since a \")\" closes only with a comma or period after it";
  if (keyword == 0) {
    std::string finding = format_text("the parenthesis at \"%s\" after %s %s: scorby passes over "
                                      "\"%s\" as part of it",
                                      opened.c_str(), after.c_str(), stays, passed.c_str());
    const std::string names = names_among(line, entry.notes, ended + 1, entry.to);
    if (!names.empty()) {
      finding += format_text(" and credits no %s to %s", counts_of(entry), names.c_str());
    }
    note_fault(faults, number, kBothSides, kNotedFigures);
    add_finding(log, number, std::move(finding));
    return;
  }
  const std::string word(line.token(keyword));
  start_swallow(notes.swallowed, number,
                format_text("%s stands inside the parenthesis at \"%s\" after %s, which %s (a "
                            "period missing?): scorby passes over \"%s\"",
                            word.c_str(), opened.c_str(), after.c_str(), stays, passed.c_str()),
                counts_of(entry), counts_of(entry.notes, item_of(entry.notes, line.token(keyword))),
                faults, log);
}

// Name words of an entry before its last that are the last names of other
// batters of the game: two names run together by a lost comma.
void check_run_together(const TokenLine& line, const NotesStep& entry, long long number,
                        const GameCast& cast, GameFaults& faults, FindingLog& log) {
  if (names_pitchers(entry) || entry.entry->first.empty()) return;
  const std::uint32_t words = name_words(line, entry);
  std::string dropped;
  for (int i = entry.from; i <= entry.to; ++i) {
    if ((words >> i & 1) == 0 || i == entry.entry->last_at) continue;
    const std::string_view word = line.token(i);
    const Batter* other = cast.batter_named(word);
    if (other == nullptr || other == entry.batter) continue;
    if (entry.batter != nullptr && equals_folded(cut_name(word), entry.batter->first)) continue;
    dropped += (dropped.empty() ? "" : " and ") + std::string(word);
  }
  if (dropped.empty()) return;
  const std::string item(item_keyword(entry.notes, entry.state_before));
  note_fault(faults, number, kBothSides, kNotedFigures);
  add_finding(log, number,
              format_text("\"%s\" of the %s item runs names together (a comma missing?): scorby "
                          "credits the %s to %s and nothing to %s",
                          written(line, entry.from, entry.entry->last_at).c_str(), item.c_str(),
                          counts_of(entry), credited_to(entry).c_str(), dropped.c_str()));
}

// The count of an entry, and a record named twice in its item.
void check_count(NotesCheck& notes, const NotesStep& entry, long long number, GameFaults& faults,
                 FindingLog& log) {
  const std::string item(item_keyword(entry.notes, entry.state_before));
  const long long count = entry.entry->count;
  const std::string name = entry_name(entry);
  if (count == 0 || count > kMostInAGame) {
    note_fault(faults, number, kBothSides, kNotedFigures);
    add_finding(log, number,
                format_text("the count %lld of %s in the %s item is %s: scorby credits %lld to %s",
                            count, name.c_str(), item.c_str(),
                            count == 0 ? "no figure" : "more than a game holds", count,
                            credited_to(entry).c_str()));
  }
  const void* record = entry.batter != nullptr ? static_cast<const void*>(entry.batter)
                                               : static_cast<const void*>(entry.pitcher);
  if (record == nullptr) return;
  if (std::find(notes.named.begin(), notes.named.end(), record) != notes.named.end()) {
    note_fault(faults, number, kBothSides, kNotedFigures);
    add_finding(log, number,
                format_text("%s is named again in the %s item (a line given twice?): scorby "
                            "credits him again",
                            name.c_str(), item.c_str()));
    return;
  }
  notes.named.push_back(record);
}

// The notes' figures for the side of a batter of the game.
void add_to_sums(const NotesCheck& notes, const NotesStep& entry, long long number,
                 GameCast& cast, int side, GameSums& game, FindingLog& log) {
  const long long count = entry.entry->count;
  NotedSums& noted = game.noted;
  const int state = entry.state_before;
  if (entry.notes == Notes::kPitching) {
    if (state == kStrikeoutItem) noted.so[side] += count;
    if (state == kWalkItem) noted.bb[side] += count;
    return;
  }
  if (state == kHomeRunItem) noted.hr[side] += count;
  if (state == kSacrificeItem || state == kSacrificeFlyItem) noted.sacrifices[side] += count;
  if (state == kErrorItem) noted.errors[side] += count;
  if (state != kDoubleItem && state != kTripleItem && state != kHomeRunItem) return;
  PlayerTally* tally = cast.batters.tally_of(entry.batter);
  const bool within = tally->extra_base_hits <= tally->hits;
  tally->extra_base_hits += count;
  if (!within || tally->extra_base_hits <= tally->hits) return;
  add_finding(log, number,
              format_text("the notes credit %s with %lld doubles, triples and home runs, more "
                          "than his %lld %s: scorby counts them all",
                          credited_to(entry).c_str(), tally->extra_base_hits, tally->hits,
                          tally->hits == 1 ? "hit" : "hits"),
              notes.swallowed.line != 0 ? notes.swallowed.line
                                        : cause_of(game.faults, side, kEntryFigures));
}

}  // namespace

void start_game_notes(NotesCheck& notes) {
  notes.unfound_errors.clear();
  for (auto& kind : notes.opened_on) kind.fill(0);
  notes.named.clear();
}

void remember_parenthesis(NotesCheck& notes, const TokenLine& line, const NotesStep& entry,
                          long long number) {
  if (!entry.parenthesis_open) return;
  notes.open_parenthesis = line.token(entry.parenthesis_at);
  notes.open_line = number;
  notes.open_at = entry.parenthesis_at;
}

void check_keyword(NotesCheck& notes, const TokenLine& line, const NotesStep& step,
                   long long number, GameSums& game, FindingLog& log) {
  notes.named.clear();
  notes.club_words.clear();
  const int state = step.state_after;
  if (state < 0 || state >= 128) return;
  long long& opened = notes.opened_on[step.notes == Notes::kBatting ? 0 : 1]
                                     [static_cast<std::size_t>(state)];
  if (opened == 0) {
    opened = number;
    return;
  }
  const std::string keyword(line.token(step.from));
  note_fault(game.faults, number, kBothSides, kNotedFigures);
  add_finding(log, number,
              format_text("the %s item stands twice in this game (first on line %lld; a line "
                          "given twice?): scorby counts both",
                          keyword.c_str(), opened));
}

void check_note_entry(NotesCheck& notes, const TokenLine& line, const NotesStep& entry,
                      long long number, GameCast& cast, GameSums& game, FindingLog& log) {
  GameFaults& faults = game.faults;
  if (const KeywordInEntry keyword = keyword_in_entry(line, entry, cast);
      !keyword.finding.empty()) {
    if (keyword.initial && entry.batter == nullptr && entry.notes == Notes::kBatting &&
        entry.state_before == kErrorItem) {
      // "E--S Zananworth.": a pitcher's initial, if he pitched in the game.
      notes.unfound_errors.push_back({number, std::string(entry.entry->first),
                                      std::string(entry.entry->last), entry.entry->count,
                                      keyword.finding, 0});
      return;
    }
    start_swallow(notes.swallowed, number, keyword.finding, counts_of(entry), keyword.meant,
                  faults, log);
    return;
  }
  // A name of the item that the latest keyword swallowed, which moves with it.
  swallow_name(notes.swallowed, credited_to(entry));
  check_remark(notes, line, entry, number, faults, log);
  check_run_together(line, entry, number, cast, faults, log);
  check_count(notes, entry, number, faults, log);
  const int state = entry.state_before;
  // "\"Lopez\" of the E item ... the error": the start of each finding.
  const auto finding = [&](const char* fault, const char* credit_to, const char* rest) {
    const std::string item(item_keyword(entry.notes, state));
    return format_text("\"%s\" of the %s item %s: scorby credits the %s to %s%s",
                       entry_name(entry).c_str(), item.c_str(), fault, counts_of(entry), credit_to,
                       rest);
  };
  const auto report = [&](std::string text, LostPlayers whose) {
    const long long cause = cause_of_name(faults, entry.entry->last, whose);
    note_fault(faults, number, kBothSides, kNotedFigures);
    add_finding(log, number, std::move(text), cause);
  };
  const bool errors = entry.notes == Notes::kBatting && state == kErrorItem;
  // Pitchers field without batting; they are known after the pitching lines.
  const auto defer = [&](std::string text) {
    notes.unfound_errors.push_back(
        {number, std::string(entry.entry->first), std::string(entry.entry->last),
         entry.entry->count, std::move(text), cause_of_name(faults, entry.entry->last,
                                                             LostPlayers::kBatters)});
  };
  if (names_pitchers(entry)) {
    if (cast.pitched(entry.pitcher)) return;
    report(finding("pitched in no line of this game", credited_to(entry).c_str(),
                   entry.pitcher != nullptr ? ", a pitcher of another game" : ""),
           LostPlayers::kPitchers);
    return;
  }
  if (entry.batter == nullptr) {
    if (errors) {
      defer(finding("is no player of this game", "nobody", ""));
    } else {
      report(finding("is no player of this game", "nobody", ""), LostPlayers::kBatters);
    }
    return;
  }
  const int side = cast.batters.side_of(entry.batter);
  if (side < 0) {
    std::string text = finding("has no lineup entry in this game", credited_to(entry).c_str(),
                               ", a player of another game");
    if (errors) {
      defer(std::move(text));
    } else {
      report(std::move(text), LostPlayers::kBatters);
    }
    return;
  }
  add_to_sums(notes, entry, number, cast, side, game, log);
}

void check_passed_over(const TokenLine& line, const NotesStep& step, long long number,
                       const GameCast& cast, GameSums& game, FindingLog& log) {
  const std::string_view word = bare(line.token(step.from));
  if (word.empty() || digit_led(word) || cast.batter_named(word) == nullptr) return;
  note_fault(game.faults, number, kBothSides, kNotedFigures);
  add_finding(log, number,
              format_text("\"%.*s\", a batter of this game, stands between items (a keyword or a "
                          "comma missing before it?): scorby passes it over",
                          static_cast<int>(word.size()), word.data()));
}

void check_club_item(NotesCheck& notes, const TokenLine& line, const NotesStep& step,
                     long long number, GameSums& game, FindingLog& log) {
  const std::string_view token = line.token(step.from);
  if (notes.swallowed.line != 0) {
    swallow_word(notes.swallowed, line, number, step.from);
    return;
  }
  if (item_of(Notes::kBatting, token) != kBetweenItems) {
    const std::string item(item_keyword(Notes::kBatting, step.state_before));
    start_swallow(notes.swallowed, number,
                  format_text("%.*s stands inside the %s item (a period missing before it?): "
                              "scorby passes over",
                              static_cast<int>(token.size()), token.data(), item.c_str()),
                  "", "", game.faults, log);
    swallow_word(notes.swallowed, line, number, step.from);
    return;
  }
  if (step.state_before != kLeftOnBaseItem) return;
  if (!digit_led(token)) {
    notes.club_words += (notes.club_words.empty() ? "" : " ") + std::string(bare(token));
    return;
  }
  for (int side = 0; side < 2; ++side) {
    if (equals_folded(notes.club_words, club_name(game.clubs, side))) {
      const auto s = static_cast<std::size_t>(side);
      game.noted.left_on_base[s] = number_value(token);
      game.noted.left_on_base_lines[s] = number;
    }
  }
  notes.club_words.clear();
}

void check_parenthesis_end(NotesCheck& notes, const TokenLine& line, const NotesStep& step,
                           long long number, GameFaults& faults, FindingLog& log) {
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
  int keyword = kBetweenItems;
  for (int i = from; i <= to; ++i) {
    const std::string_view token = line.token(i);
    const int state = i < to ? item_of(Notes::kBatting, token) : kBetweenItems;
    if (keyword == kBetweenItems) keyword = state;
    stray = stray || token.starts_with('(') || state != kBetweenItems;
  }
  if (!stray) return;
  std::string finding =
      closed_in_name
          ? format_text("%s stays open, since a \")\" closes only with a comma or period after "
                        "it: scorby passes over \"%s\"",
                        opened.c_str(), passed.c_str())
          : format_text("%s is not closed: scorby passes over \"%s\" as part of it", opened.c_str(),
                        passed.c_str());
  if (keyword != kBetweenItems && step.state_after != kBetweenItems) {
    // The item reads on with the names after the keyword.
    start_swallow(notes.swallowed, number, std::move(finding),
                  counts_of(Notes::kBatting, step.state_after), counts_of(Notes::kBatting, keyword),
                  faults, log);
    return;
  }
  add_finding(log, number, std::move(finding));
}

void end_item(NotesCheck& notes, FindingLog& log) {
  end_swallow(notes.swallowed, log);
  notes.club_words.clear();
}

void check_lower_case_keywords(const TokenLine& line, Notes notes, std::uint32_t in_entries,
                               long long number, GameFaults& faults, FindingLog& log) {
  for (int i = 1; i <= line.count; ++i) {
    if ((in_entries >> i & 1) != 0) continue;
    const int state = lower_case_item(notes, line.token(i));
    if (state == kBetweenItems) continue;
    const std::string token(line.token(i));
    const std::string keyword(item_keyword(notes, state));
    note_fault(faults, number, kBothSides, kNotedFigures);
    add_finding(log, number,
                format_text("\"%s\" is written in lower case, so scorby does not read it as "
                            "%s: it passes over the item",
                            token.c_str(), keyword.c_str()));
  }
}

void resolve_errors(NotesCheck& notes, const GameCast& cast, GameSums& game, FindingLog& log) {
  for (NotesCheck::UnfoundError& error : notes.unfound_errors) {
    if (const GameCast::Pitched* p = cast.pitcher_named(error.first, error.last)) {
      game.noted.errors[static_cast<std::size_t>(p->side)] += error.count;
      continue;
    }
    // No batter of the game, nor one of its pitchers: the lines that lost
    // either explain it.
    const long long cause = earlier_cause(
        error.cause, cause_of_name(game.faults, error.last, LostPlayers::kPitchers));
    add_finding(log, error.line, std::move(error.finding), cause);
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
