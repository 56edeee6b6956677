#include "check/notes_check.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "batting/batting_notes.h"
#include "check/line_layout.h"
#include "check/lower_case_keywords.h"
#include "registry/folded_name.h"
#include "registry/records.h"
#include "scan/note_entries.h"
#include "scan/note_items.h"
#include "text/closest_names.h"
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
  return entry.notes == Notes::kPitching &&
         (entry.state_before == kWildPitchItem || entry.state_before == kBalkItem);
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

std::string entry_name(const TokenLine& line, const NotesStep& entry) {
  return full_name(entry.entry.first(line), entry.entry.last(line));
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

// Whether an entry names the record by its own first and last name.
template <typename Record>
bool names_record(const TokenLine& line, const NotesStep& entry, const Record& record) {
  return equals_folded(cut_name(entry.entry.first(line)), record.first) &&
         equals_folded(cut_name(entry.entry.last(line)), record.last);
}

// A keyword can be a player's initial too (S Pennywhistle): read as the
// first name of a player of this game it is his.
bool initial_of_player(const TokenLine& line, const NotesStep& entry, int at,
                       const GameCast& cast) {
  if (entry.entry.first_at != at) return false;
  return (entry.batter != nullptr && names_record(line, entry, *entry.batter) &&
          cast.batters.side_of(entry.batter) >= 0) ||
         (entry.pitcher != nullptr && names_record(line, entry, *entry.pitcher));
}

// The keyword, in capitals or not, among the name words of an entry, and
// the finding on it; an empty finding when there is none.
struct KeywordInEntry {
  std::string finding;
  const char* meant = "";
  bool initial = false;  // it stands as the entry's first name
  long long line = 0;    // of the missing period
};

// "HR stands inside the 2B item (a period missing before it?)"; a keyword
// that opens its line lacks the period at the end of the item's line before.
std::string swallowed_keyword(const std::string& word, const std::string& item,
                              long long keyword_line, long long period_line) {
  if (keyword_line == period_line) {
    return format_text("%s stands inside the %s item (a period missing before it?)", word.c_str(),
                       item.c_str());
  }
  return format_text(
      "%s, opening line %lld, stands inside the %s item (a period missing at the "
      "end of this line?)",
      word.c_str(), keyword_line, item.c_str());
}

// The line where a period is missing before the keyword at token `at` of
// line `number`.
long long period_line(const NotesCheck& notes, int at, long long number) {
  const bool opens_line = at == 1;
  return opens_line && notes.previous_open && notes.previous_line != 0 ? notes.previous_line
                                                                       : number;
}

// The first token that an entry read as a name word or count and that is
// a keyword, in capitals or not.
struct EntryKeyword {
  int at = 0;                 // 0: none
  int state = kBetweenItems;  // the item it opens as written
  int lower = kBetweenItems;  // the item it would open in capitals
};

EntryKeyword entry_keyword(const TokenLine& line, const NotesStep& entry) {
  // The tokens taken, lowest first: one or two in nearly every entry, and
  // each a token of the line.
  for (std::uint32_t taken = entry.entry.taken; taken != 0; taken &= taken - 1) {
    const int i = std::countr_zero(taken);
    const KeywordReading keyword = read_keyword(entry.notes, line.token(i));
    if (keyword.as_written != kBetweenItems || keyword.in_capitals != kBetweenItems) {
      return {i, keyword.as_written, keyword.in_capitals};
    }
  }
  return {};
}

// The finding on the keyword that an entry read as a name word.
KeywordInEntry keyword_in_entry(const NotesCheck& notes, const TokenLine& line,
                                const NotesStep& entry, long long number, EntryKeyword words) {
  const int i = words.at;
  const std::string_view token = line.token(i);
  // "Ostrander HR--Vintner" read as the name "HR Vintner".
  const std::string as_written(bare(written(line, entry.from, entry.entry.last_at)));
  std::string read =
      format_text("reads \"%s\" as the name \"%s\" and credits the %s to %s", as_written.c_str(),
                  entry_name(line, entry).c_str(), counts_of(entry), credited_to(entry).c_str());
  // "2B" and "3B" begin with a digit: read as the count.
  if (digit_led(token)) {
    read += format_text(", %d times (\"%.*s\" read as a count)", entry.entry.count,
                        static_cast<int>(token.size()), token.data());
  }
  const std::string item(item_keyword(entry.notes, entry.state_before));
  const std::string word(token);
  KeywordInEntry found;
  found.initial = entry.entry.first_at == i;
  found.line = i == entry.from ? period_line(notes, i, number) : number;
  if (words.state != kBetweenItems) {
    found.meant = counts_of(entry.notes, words.state);
    found.finding = swallowed_keyword(word, item, number, found.line) + ": scorby " + read;
  } else {
    found.meant = counts_of(entry.notes, words.lower);
    const std::string meant(item_keyword(entry.notes, words.lower));
    found.finding = format_text(
        "\"%s\" is written in lower case, so scorby does not read it "
        "as %s: it %s, of the %s item",
        word.c_str(), meant.c_str(), read.c_str(), item.c_str());
  }
  return found;
}

// The remark of an entry that a ")" at token `ended` ends without closing
// it, so that the words after it in the entry are passed over: a remark
// without its comma, or its period before the next keyword.
[[gnu::cold, gnu::noinline]] void report_remark(const TokenLine& line, const NotesStep& entry,
                                                int ended, long long number, GameCheck& check) {
  NotesCheck& notes = check.notes;
  GameFaults& faults = check.game.faults;
  FindingLog& log = check.log;
  if (entry.parenthesis_open) {
    // It reads on over the lines after this one, up to a closing token.
    note_fault(faults, number, kBothSides, kNotedFigures);
    add_finding(
        log, FindingKind::kParenthesis, number,
        format_text("the parenthesis at \"%s\" after %s stays open, since a \")\" closes "
                    "only with a comma or period after it: scorby passes over \"%s\" and "
                    "the notes after it up to a closing parenthesis",
                    std::string(line.token(entry.parenthesis_at)).c_str(),
                    entry_name(line, entry).c_str(), written(line, ended + 1, entry.to).c_str()));
    notes.reads_on_from = number;
    return;
  }
  int keyword = 0;
  for (int i = ended + 1; i <= entry.to && keyword == 0; ++i) {
    if (item_of(entry.notes, line.token(i)) != kBetweenItems) keyword = i;
  }
  const std::string opened(line.token(entry.parenthesis_at));
  const std::string after = entry_name(line, entry);
  const std::string passed = written(line, ended + 1, entry.to);
  const char* const stays = "stays open, since a \")\" closes only with a comma or period after it";
  // The names passed over lose what they count, this game and in the season.
  note_lost_words(faults, number, line, ended + 1, entry.to, LostPlayers::kBatters);
  if (keyword == 0) {
    std::string finding = format_text(
        "the parenthesis at \"%s\" after %s %s: scorby passes over "
        "\"%s\" as part of it",
        opened.c_str(), after.c_str(), stays, passed.c_str());
    const std::string names = names_among(line, entry.notes, ended + 1, entry.to);
    if (!names.empty()) {
      finding += format_text(" and credits no %s to %s", counts_of(entry), names.c_str());
    }
    note_fault(faults, number, kBothSides, kNotedFigures);
    add_finding(log, FindingKind::kParenthesis, number, std::move(finding));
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

// A parenthesis of an entry that a ")" ends before the entry's last token.
void check_remark(const TokenLine& line, const NotesStep& entry, long long number,
                  GameCheck& check) {
  // Nearly every remark is the entry's last token: "(7),".
  for (int i = entry.parenthesis_at; i < entry.to; ++i) {
    if (ends_with_char(line.token(i), ')')) {
      report_remark(line, entry, i, number, check);
      return;
    }
  }
}

// The tokens of `taken` (bit i: token i of the line) that are no count.
std::uint32_t name_words(const TokenLine& line, std::uint32_t taken) {
  std::uint32_t names = 0;
  for (std::uint32_t bits = taken; bits != 0; bits &= bits - 1) {
    const int i = std::countr_zero(bits);
    if (!digit_led(line.token(i))) names |= 1u << i;
  }
  return names;
}

// The name words `before_last` (bit i: token i) of an entry that are the
// last names of other batters of the game.
[[gnu::noinline]] void report_run_together(const TokenLine& line, const NotesStep& entry,
                                           std::uint32_t before_last, long long number,
                                           GameCheck& check) {
  const GameCast& cast = check.cast;
  GameFaults& faults = check.game.faults;
  FindingLog& log = check.log;
  std::string dropped;
  for (std::uint32_t bits = before_last; bits != 0; bits &= bits - 1) {
    const std::string_view word = line.token(std::countr_zero(bits));
    const BatterIdentity* other = cast.batter_named(word, GameCast::kNear);
    if (other == nullptr || other == entry.batter) continue;
    if (entry.batter != nullptr && equals_folded(cut_name(word), entry.batter->first)) continue;
    dropped += (dropped.empty() ? "" : " and ") + std::string(word);
  }
  if (dropped.empty()) return;
  const std::string item(item_keyword(entry.notes, entry.state_before));
  note_fault(faults, number, kBothSides, kNotedFigures);
  add_finding(log, FindingKind::kNamesRunTogether, number,
              format_text("\"%s\" of the %s item runs names together (a comma missing?): scorby "
                          "credits the %s to %s and nothing to %s",
                          written(line, entry.from, entry.entry.last_at).c_str(), item.c_str(),
                          counts_of(entry), credited_to(entry).c_str(), dropped.c_str()));
}

// The two name words `before_last` of an entry before its last name: the
// first two of the name of three that its batter's lineup entry writes.
bool three_words_of(const TokenLine& line, const NotesStep& entry, std::uint32_t before_last,
                    const GameCast& cast) {
  const GameCast::Batted* batted = cast.batted(entry.batter);
  const std::string_view dropped = line.token(std::countr_zero(before_last));
  return batted != nullptr && !batted->dropped.empty() && equals_folded(dropped, batted->dropped);
}

// Name words of an entry before its last that are the last names of other
// batters of the game: two names run together by a lost comma.
void check_run_together(const TokenLine& line, const NotesStep& entry, long long number,
                        GameCheck& check) {
  // Most entries take no token before their last name (a count comes
  // after it), and the words before it are names then.
  const std::uint32_t before = entry.entry.taken & ((1u << entry.entry.last_at) - 1);
  if (before == 0) return;
  const std::uint32_t before_last = name_words(line, before);
  if (before_last == 0) return;
  // A first and last name that are the record's own run nothing together,
  // nor does the first word of a name of three as the lineup writes it.
  if (entry.batter != nullptr && fold_name(entry.entry.first(line)) == entry.batter->folded_first) {
    if ((before_last & (before_last - 1)) == 0) return;
    if (std::popcount(before_last) == 2 && three_words_of(line, entry, before_last, check.cast)) {
      return;
    }
  }
  report_run_together(line, entry, before_last, number, check);
}

// The count of an entry, and a record named twice in its item (`tally`:
// his, when he is a batter of the game).
[[gnu::cold, gnu::noinline]] void report_count(const TokenLine& line, const NotesStep& entry,
                                               long long number, GameFaults& faults,
                                               FindingLog& log) {
  const long long count = entry.entry.count;
  const std::string item(item_keyword(entry.notes, entry.state_before));
  note_fault(faults, number, kBothSides, kNotedFigures);
  add_finding(log, FindingKind::kCount, number,
              format_text("the count %lld of %s in the %s item is %s: scorby credits %lld to %s",
                          count, entry_name(line, entry).c_str(), item.c_str(),
                          count == 0 ? "no figure" : "more than a game holds", count,
                          credited_to(entry).c_str()));
}

[[gnu::cold, gnu::noinline]] void report_named_again(const TokenLine& line, const NotesStep& entry,
                                                     long long number, GameFaults& faults,
                                                     FindingLog& log) {
  const std::string item(item_keyword(entry.notes, entry.state_before));
  note_fault(faults, number, kBothSides, kNotedFigures);
  add_finding(log, FindingKind::kNamedTwice, number,
              format_text("%s is named again in the %s item (a line given twice?): scorby "
                          "credits him again",
                          entry_name(line, entry).c_str(), item.c_str()));
}

// Whether a record that is no batter of the game was named before in the
// item being read; it is named now.
[[gnu::noinline]] bool named_before(NotesCheck& notes, const void* record) {
  if (std::find(notes.named.begin(), notes.named.end(), record) != notes.named.end()) return true;
  notes.named.push_back(record);
  return false;
}

void check_count(NotesCheck& notes, const TokenLine& line, const NotesStep& entry,
                 PlayerTally* tally, long long number, GameFaults& faults, FindingLog& log) {
  const long long count = entry.entry.count;
  if (count == 0 || count > kMostInAGame) report_count(line, entry, number, faults, log);
  bool again = false;
  if (tally != nullptr) {
    again = tally->item == notes.item;
    tally->item = notes.item;
  } else if (const void* record = entry.batter != nullptr
                                      ? static_cast<const void*>(entry.batter)
                                      : static_cast<const void*>(entry.pitcher)) {
    again = named_before(notes, record);
  }
  if (again) report_named_again(line, entry, number, faults, log);
}

// A name of the notes that is no batter of the game, and a lineup name of
// the game near it: one of the two is misspelt, and `finding` names the
// other. A lineup name new to the run, where the notes name a player of
// other games, is the one misspelt: the finding on its line explains the
// notes'. Returns the cause of the notes' finding.
long long misspelt_lineup(const TokenLine& line, const NotesStep& entry, long long number,
                          std::string& finding, GameCheck& check) {
  NotesCheck& notes = check.notes;
  const GameCast& cast = check.cast;
  GameFaults& faults = check.game.faults;
  FindingLog& log = check.log;
  long long cause = cause_of_name(faults, entry.entry.last(line), LostPlayers::kBatters);
  const GameCast::Batted* near = cast.batter_near(entry.entry.last(line));
  if (near == nullptr) return cause;
  const std::string name = full_name(near->batter->first, near->batter->last);
  finding += format_text(" (the lineup has %s on line %lld)", name.c_str(), near->line);
  if (cause != 0 || near->creation != Creation::kCreated || entry.batter == nullptr) return cause;
  if (std::find(notes.misspelt.begin(), notes.misspelt.end(), near->line) == notes.misspelt.end()) {
    notes.misspelt.push_back(near->line);
    note_fault(faults, near->line, kBothSides, kNotedFigures);
    add_finding(log, FindingKind::kMisspeltName, near->line,
                format_text("%s is new to the run, and near %s, a player of other games whom the "
                            "notes name on line %lld: scorby counts them as two players",
                            name.c_str(), credited_to(entry).c_str(), number));
  }
  return near->line;
}

[[gnu::cold, gnu::noinline]] void report_extra_base_hits(const NotesCheck& notes,
                                                         const NotesStep& entry, long long number,
                                                         const PlayerTally& tally,
                                                         const GameSums& game, FindingLog& log) {
  add_finding(log, FindingKind::kExtraBaseHits, number,
              format_text("the notes credit %s with %lld doubles, triples and home runs, more "
                          "than his %lld %s: scorby counts them all",
                          credited_to(entry).c_str(), tally.extra_base_hits, tally.hits,
                          tally.hits == 1 ? "hit" : "hits"),
              notes.swallowed.line != 0 ? notes.swallowed.line
                                        : cause_of(game.faults, tally.side, kEntryFigures));
}

// The notes' figures for the side of a batter of the game.
void add_to_sums(const NotesCheck& notes, const NotesStep& entry, long long number,
                 PlayerTally& tally, GameSums& game, FindingLog& log) {
  const int side = tally.side;
  const long long count = entry.entry.count;
  NotedSums& noted = game.noted;
  const int state = entry.state_before;
  if (entry.notes == Notes::kPitching) {
    if (state == kStrikeoutItem) noted.so[side] += count;
    if (state == kWalkItem) noted.bb[side] += count;
    return;
  }
  switch (state) {
    case kErrorItem:
      noted.errors[side] += count;
      return;
    case kSacrificeItem:
    case kSacrificeFlyItem:
      noted.sacrifices[side] += count;
      return;
    case kHomeRunItem:
      noted.hr[side] += count;
      break;
    case kDoubleItem:
    case kTripleItem:
      break;
    default:
      return;
  }
  const bool within = tally.extra_base_hits <= tally.hits;
  tally.extra_base_hits += count;
  if (!within || tally.extra_base_hits <= tally.hits) return;
  report_extra_base_hits(notes, entry, number, tally, game, log);
}

// An entry that read a keyword as a name word, unless the keyword is the
// initial of a player of the game.
[[gnu::cold, gnu::noinline]] bool read_keyword_as_name(const TokenLine& line,
                                                       const NotesStep& entry, long long number,
                                                       EntryKeyword words, GameCheck& check) {
  NotesCheck& notes = check.notes;
  if (initial_of_player(line, entry, words.at, check.cast)) return false;
  const KeywordInEntry keyword = keyword_in_entry(notes, line, entry, number, words);
  if (keyword.initial && entry.notes == Notes::kBatting && entry.state_before == kErrorItem &&
      (entry.batter == nullptr || names_record(line, entry, *entry.batter))) {
    // "E--S Zananworth.": a pitcher's initial, if he pitched in the game
    // (his batting record, if any, is of other games).
    notes.unfound_errors.push_back(
        {keyword.line, std::string(entry.entry.first(line)), std::string(entry.entry.last(line)),
         entry.entry.count, keyword.finding, 0, entry.batter, false, FindingKind::kKeywordInItem});
    return true;
  }
  start_swallow(notes.swallowed, keyword.line, keyword.finding, counts_of(entry), keyword.meant,
                check.game.faults, check.log);
  return true;
}

// A name of the item that the latest keyword swallowed, which moves with it.
[[gnu::cold, gnu::noinline]] void swallow_entry(SwallowedItem& swallowed, const NotesStep& entry) {
  swallow_name(swallowed, credited_to(entry));
}

// "\"Lopez\" of the E item ... the error": the start of each finding on an
// entry credited to no player of the game.
std::string entry_finding(const TokenLine& line, const NotesStep& entry, const char* fault,
                          const char* credit_to, const char* rest) {
  const std::string item(item_keyword(entry.notes, entry.state_before));
  return format_text("\"%s\" of the %s item %s: scorby credits the %s to %s%s",
                     entry_name(line, entry).c_str(), item.c_str(), fault, counts_of(entry),
                     credit_to, rest);
}

void report_entry(long long number, std::string text, long long cause, GameFaults& faults,
                  FindingLog& log) {
  note_fault(faults, number, kBothSides, kNotedFigures);
  add_finding(log, FindingKind::kNoPlayer, number, std::move(text), cause);
}

// A wild pitch or balk credited to no pitcher of the game.
[[gnu::cold, gnu::noinline]] void report_unpitched(const TokenLine& line, const NotesStep& entry,
                                                   long long number, const GameCast& cast,
                                                   GameFaults& faults, FindingLog& log) {
  std::string text =
      entry_finding(line, entry, "pitched in no line of this game", credited_to(entry).c_str(),
                    entry.pitcher != nullptr ? ", a pitcher of another game" : "");
  if (const GameCast::Pitched* near = cast.pitcher_near(entry.entry.last(line))) {
    text += format_text(" (the pitcher lines have %s on line %lld)",
                        full_name(near->pitcher->first, near->pitcher->last).c_str(), near->line);
  }
  report_entry(number, std::move(text),
               cause_of_name(faults, entry.entry.last(line), LostPlayers::kPitchers), faults, log);
}

// A name credited to no batter of the game.
[[gnu::cold, gnu::noinline]] void report_no_player(const TokenLine& line, const NotesStep& entry,
                                                   long long number, GameCheck& check) {
  NotesCheck& notes = check.notes;
  std::string text = entry.batter == nullptr
                         ? entry_finding(line, entry, "is no player of this game", "nobody", "")
                         : entry_finding(line, entry, "has no lineup entry in this game",
                                         credited_to(entry).c_str(), ", a player of another game");
  const long long cause = misspelt_lineup(line, entry, number, text, check);
  if (entry.notes == Notes::kBatting && entry.state_before == kErrorItem) {
    // Pitchers field without batting; they are known after the pitching lines.
    notes.unfound_errors.push_back({number, std::string(entry.entry.first(line)),
                                    std::string(entry.entry.last(line)), entry.entry.count,
                                    std::move(text), cause, entry.batter});
    return;
  }
  report_entry(number, std::move(text), cause, check.game.faults, check.log);
}

// The findings on the keywords in lower case, bit i of `lower_keywords`
// for token i.
[[gnu::cold, gnu::noinline]] void report_lower_case_keywords(const TokenLine& line, Notes notes,
                                                             std::uint32_t lower_keywords,
                                                             long long number, GameFaults& faults,
                                                             FindingLog& log) {
  for (int i = 1; lower_keywords >> i != 0; ++i) {
    if ((lower_keywords >> i & 1) == 0) continue;
    const int state = lower_case_item(notes, line.token(i));
    const std::string token(line.token(i));
    const std::string keyword(item_keyword(notes, state));
    note_fault(faults, number, kBothSides, kNotedFigures);
    add_finding(log, FindingKind::kKeywordCase, number,
                format_text("\"%s\" is written in lower case, so scorby does not read it as "
                            "%s: it passes over the item",
                            token.c_str(), keyword.c_str()));
  }
}

}  // namespace

void start_game_notes(NotesCheck& notes) {
  notes.unfound_errors.clear();
  notes.opened.clear();
  notes.opened_states = {};
  notes.named.clear();
  notes.misspelt.clear();
  notes.reading_past = false;
}

void remember_parenthesis(NotesCheck& notes, const TokenLine& line, const NotesStep& entry,
                          long long number) {
  if (!entry.parenthesis_open) return;
  notes.open_parenthesis = line.token(entry.parenthesis_at);
  notes.open_line = number;
  notes.open_at = entry.parenthesis_at;
}

// An item opened on line `number`, its kind and state perhaps opened
// before in the game.
[[gnu::cold, gnu::noinline]] bool item_again(NotesCheck& notes, const TokenLine& line,
                                             const NotesStep& step, long long number,
                                             GameSums& game, FindingLog& log) {
  const int state = step.state_after;
  const auto opened = std::find_if(
      notes.opened.begin(), notes.opened.end(),
      [&step, state](const auto& o) { return o.notes == step.notes && o.state == state; });
  if (opened == notes.opened.end()) {
    notes.opened.push_back({step.notes, state, number});
    return false;
  }
  const std::string keyword(line.token(step.from));
  note_fault(game.faults, number, kBothSides, kNotedFigures);
  add_finding(log, FindingKind::kItemTwice, number,
              format_text("the %s item stands twice in this game (first on line %lld; a line "
                          "given twice?): scorby counts both",
                          keyword.c_str(), opened->line));
  return true;
}

bool check_keyword(const TokenLine& line, const NotesStep& step, long long number,
                   GameCheck& check) {
  NotesCheck& notes = check.notes;
  ++notes.item;
  notes.named.clear();
  notes.club_words.clear();
  const int state = step.state_after;
  const std::uint64_t bit = std::uint64_t{1} << (state & 63);
  std::uint64_t& states = notes.opened_states[step.notes == Notes::kBatting ? 0 : 1];
  if ((states & bit) != 0) return item_again(notes, line, step, number, check.game, check.log);
  states |= bit;
  notes.opened.push_back({step.notes, state, number});
  return false;
}

void check_note_entry(const TokenLine& line, const NotesStep& entry, long long number,
                      GameCheck& check) {
  NotesCheck& notes = check.notes;
  GameCast& cast = check.cast;
  GameSums& game = check.game;
  GameFaults& faults = game.faults;
  FindingLog& log = check.log;
  const EntryKeyword keyword = entry_keyword(line, entry);
  if (keyword.at != 0 && read_keyword_as_name(line, entry, number, keyword, check)) {
    return;
  }
  if (notes.swallowed.line != 0) swallow_entry(notes.swallowed, entry);
  if (entry.parenthesis_at != 0) check_remark(line, entry, number, check);
  const bool pitchers = names_pitchers(entry);
  if (!pitchers) check_run_together(line, entry, number, check);
  PlayerTally* tally = entry.batter != nullptr ? cast.batters.tally_of(entry.batter) : nullptr;
  check_count(notes, line, entry, tally, number, faults, log);
  if (pitchers) {
    if (!cast.pitched(entry.pitcher)) report_unpitched(line, entry, number, cast, faults, log);
    return;
  }
  if (tally == nullptr) {
    report_no_player(line, entry, number, check);
    return;
  }
  if (entry.state_before == kErrorItem && !entry.entry.first(line).empty() &&
      !names_record(line, entry, *entry.batter)) {
    // Found by his last name: "E--B Stanley." may name a pitcher.
    notes.unfound_errors.push_back({number, std::string(entry.entry.first(line)),
                                    std::string(entry.entry.last(line)), entry.entry.count, "", 0,
                                    entry.batter, true});
  }
  add_to_sums(notes, entry, number, *tally, game, log);
}

namespace {

// "Barry Ralton pitched to 1 batter in the 2nd.": the name before the
// verb is of one to three words.
bool opens_pitched_to(const TokenLine& line, int at) {
  for (int i = at + 1; i <= at + 3 && i < line.count; ++i) {
    if (line.token(i) == "pitched" && line.token(i + 1) == "to") return true;
  }
  return false;
}

}  // namespace

bool read_past(NotesCheck& notes, const TokenLine& line, int at) {
  const std::string_view word = line.token(at);
  if (!notes.reading_past) {
    notes.reading_past = word == "HBP" || opens_pitched_to(line, at);
    if (!notes.reading_past) return false;
  }
  if (ends_with_char(word, '.')) notes.reading_past = false;
  return true;
}

[[gnu::noinline]] bool check_passed_over(const TokenLine& line, const NotesStep& step,
                                         long long number, GameCheck& check) {
  const std::string_view word = bare(line.token(step.from));
  if (word.empty() || digit_led(word) ||
      check.cast.batter_named(word, GameCast::kNear) == nullptr) {
    return false;
  }
  note_fault(check.game.faults, number, kBothSides, kNotedFigures);
  add_finding(check.log, FindingKind::kNameBetweenItems, number,
              format_text("\"%.*s\", a batter of this game, stands between items (a keyword or a "
                          "comma missing before it?): scorby passes it over",
                          static_cast<int>(word.size()), word.data()));
  return true;
}

// A word of a LOB item's city: its words, one blank between each, are
// gathered in a buffer kept from item to item.
[[gnu::noinline]] void add_club_word(NotesCheck& notes, std::string_view word) {
  if (!notes.club_words.empty()) notes.club_words += ' ';
  notes.club_words += bare(word);
}

// The LOB figure `figure` on line `number`, after its club's city.
[[gnu::noinline]] void left_on_base(NotesCheck& notes, std::string_view figure, long long number,
                                    GameSums& game) {
  for (int side = 0; side < 2; ++side) {
    // The city as the team line writes it, nearly always.
    const std::string& club = club_name(game.clubs, side);
    if (notes.club_words == club || equals_folded(notes.club_words, club)) {
      const auto s = static_cast<std::size_t>(side);
      game.noted.left_on_base[s] = number_value(figure);
      game.noted.left_on_base_lines[s] = number;
    }
  }
  notes.club_words.clear();
}

// A keyword that a club item swallows, at token `at` of line `number`.
[[gnu::cold, gnu::noinline]] void swallow_keyword(NotesCheck& notes, const TokenLine& line,
                                                  const NotesStep& step, long long number,
                                                  GameSums& game, FindingLog& log) {
  const std::string item(item_keyword(Notes::kBatting, step.state_before));
  const long long at = period_line(notes, step.from, number);
  start_swallow(notes.swallowed, at,
                swallowed_keyword(std::string(line.token(step.from)), item, number, at) +
                    ": scorby passes over",
                "", "", game.faults, log);
}

void check_club_item(const TokenLine& line, const NotesStep& step, KeywordReading keyword,
                     long long number, GameCheck& check) {
  NotesCheck& notes = check.notes;
  GameSums& game = check.game;
  FindingLog& log = check.log;
  const std::string_view token = line.token(step.from);
  if (notes.swallowed.line == 0 && keyword.as_written != kBetweenItems) {
    swallow_keyword(notes, line, step, number, game, log);
  }
  if (notes.swallowed.line != 0) {
    swallow_word(notes.swallowed, line, number, step.from);
    return;
  }
  if (step.state_before != kLeftOnBaseItem) return;
  if (!digit_led(token)) {
    add_club_word(notes, token);
    return;
  }
  left_on_base(notes, token, number, game);
}

// The finding on a parenthesis that ends at `step`: one that does not
// close on its line, or one whose words passed over hold `keyword`
// (kBetweenItems: none) or a new parenthesis.
[[gnu::cold, gnu::noinline]] void report_parenthesis_end(const TokenLine& line,
                                                         const NotesStep& step, int keyword,
                                                         long long number, GameCheck& check) {
  NotesCheck& notes = check.notes;
  GameFaults& faults = check.game.faults;
  FindingLog& log = check.log;
  // The finding stands where the parenthesis opened, when that is known.
  const bool known = !notes.open_parenthesis.empty();
  const long long at = known ? notes.open_line : number;
  const std::string opened =
      known ? "the parenthesis at \"" + notes.open_parenthesis + "\"" : "a parenthesis";
  const bool closed_in_name = ends_with_char(notes.open_parenthesis, ')');
  // The words passed over, from the one after the parenthesis's start.
  const bool same_line = at == number;
  const int passed_from = same_line && notes.open_at > 0 ? notes.open_at + 1 : step.from;
  const std::string passed = "\"" + written(line, passed_from, step.to) + "\"" +
                             (same_line ? std::string() : format_text(" on line %lld", number));
  note_lost_words(faults, at, line, passed_from, step.to, LostPlayers::kBatters);
  notes.open_parenthesis.clear();
  if (step.parenthesis == ParenthesisEnd::kUnclosed) {
    note_fault(faults, at, kBothSides, kNotedFigures);
    add_finding(log, FindingKind::kParenthesis, at,
                format_text("%s does not close on its line: scorby passes over %s and ends the "
                            "item there",
                            opened.c_str(), passed.c_str()));
    return;
  }
  std::string finding =
      closed_in_name ? format_text(
                           "%s stays open, since a \")\" closes only with a comma or period after "
                           "it: scorby passes over %s",
                           opened.c_str(), passed.c_str())
                     : format_text("%s is not closed: scorby passes over %s as part of it",
                                   opened.c_str(), passed.c_str());
  if (keyword != kBetweenItems && step.state_after != kBetweenItems) {
    // The item reads on with the names after the keyword.
    start_swallow(notes.swallowed, at, std::move(finding),
                  counts_of(Notes::kBatting, step.state_after), counts_of(Notes::kBatting, keyword),
                  faults, log);
    return;
  }
  note_fault(faults, at, kBothSides, kNotedFigures);
  add_finding(log, FindingKind::kParenthesis, at, std::move(finding));
}

[[gnu::noinline]] void check_parenthesis_end(const TokenLine& line, const NotesStep& step,
                                             long long number, GameCheck& check) {
  if (step.parenthesis == ParenthesisEnd::kUnclosed) {
    report_parenthesis_end(line, step, kBetweenItems, number, check);
    return;
  }
  // A new parenthesis or a keyword among the words passed over: the remark
  // should have closed before them. The first keyword is the finding's.
  bool stray = false;
  int keyword = kBetweenItems;
  for (int i = step.from; i <= step.to && keyword == kBetweenItems; ++i) {
    const std::string_view token = line.token(i);
    if (i < step.to) keyword = item_of(Notes::kBatting, token);
    stray = stray || token.starts_with('(') || keyword != kBetweenItems;
  }
  if (stray) {
    report_parenthesis_end(line, step, keyword, number, check);
    return;
  }
  check.notes.open_parenthesis.clear();
}

void end_item(NotesCheck& notes, FindingLog& log) {
  if (notes.swallowed.line != 0) end_swallow(notes.swallowed, log);
  notes.club_words.clear();
}

void check_lower_case_keywords(const TokenLine& line, Notes notes, std::uint32_t lower_keywords,
                               long long number, GameCheck& check) {
  // Nearly every line writes its keywords in capitals.
  if (lower_keywords != 0)
    report_lower_case_keywords(line, notes, lower_keywords, number, check.game.faults, check.log);
}

namespace {

template <typename A, typename B>
bool same_name(const A& a, const B& b) {
  return equals_folded(a.first, b.first) && equals_folded(a.last, b.last);
}

// An E name that is a pitcher of the game, whose error scorby credits to
// the batter it finds by his last name.
[[gnu::cold, gnu::noinline]] void report_moved_error(const NotesCheck::UnfoundError& error,
                                                     const GameCast::Pitched& pitched,
                                                     FindingLog& log) {
  add_finding(log, FindingKind::kErrorMoved, error.line,
              format_text("\"%s\" of the E item is the pitcher of line %lld, but scorby credits "
                          "the error to %s (%s), the batter it finds by that last name",
                          full_name(error.first, error.last).c_str(), pitched.line,
                          full_name(error.credited->first, error.credited->last).c_str(),
                          error.credited->team));
}

}  // namespace

void resolve_errors(GameCheck& check) {
  NotesCheck& notes = check.notes;
  const GameCast& cast = check.cast;
  GameSums& game = check.game;
  FindingLog& log = check.log;
  for (NotesCheck::UnfoundError& error : notes.unfound_errors) {
    if (const GameCast::Pitched* p = cast.pitcher_named(error.first, error.last)) {
      if (!error.counted) game.noted.errors[static_cast<std::size_t>(p->side)] += error.count;
      if (error.credited != nullptr && !same_name(*error.credited, *p->pitcher)) {
        report_moved_error(error, *p, log);
      }
      continue;
    }
    if (error.finding.empty()) continue;
    // No batter of the game, nor one of its pitchers: the lines that lost
    // either explain it.
    const long long cause =
        earlier_cause(error.cause, cause_of_name(game.faults, error.last, LostPlayers::kPitchers));
    add_finding(log, error.kind, error.line, std::move(error.finding), cause);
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
