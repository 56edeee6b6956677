#include "batting/batting_notes.h"

#include <cstdint>
#include <cstdio>
#include <string_view>

#include "registry/registry.h"
#include "scan/note_entries.h"
#include "scan/note_items.h"
#include "scan/scan_observer.h"
#include "text/token_text.h"

namespace scorby {

namespace {

// What the walk over one line needs, and the step it tells the observer of.
struct Walk {
  const RunSettings& run;
  const FileCursor& at;
  const GameHeader& game;
  NotesState& notes;
  const TokenLine& line;

  bool observed;  // an observer is to be told of each step

  // Tells the observer that tokens `from` to `to` were taken by `rule`,
  // the state being `before` when the step began.
  void tell(NotesRule rule, int from, int to, int before, NotesStep step = {}) const {
    step.notes = Notes::kBatting;
    step.rule = rule;
    step.from = from;
    step.to = to;
    step.state_before = before;
    step.state_after = notes.sp_state;
    run.observer->notes_step(at, line, step);
  }
};

// Between items: a keyword opens its item; any other token is passed over.
int start_item(Walk& w, int at) {
  const int state = item_of(Notes::kBatting, w.line.token(at));
  if (state != kBetweenItems) w.notes.sp_state = state;
  if (w.observed) {
    w.tell(state != kBetweenItems ? NotesRule::kKeyword : NotesRule::kPassedOver, at, at,
           kBetweenItems);
  }
  return at + 1;
}

// A parenthesis left open by a name: consumes up to the token that closes
// it. Returns the position of the next token to handle.
int finish_parenthesis(Walk& w, int at) {
  for (int i = at; i <= w.line.count; ++i) {
    const std::string_view token = w.line.token(i);
    if (closes_parenthesis(token)) {
      w.notes.sp_state = ends_with_char(token, '.') ? kBetweenItems : w.notes.saved_sp_state;
      if (w.observed) w.tell(NotesRule::kParenthesis, at, i, kInParenthesis);
      return i + 1;
    }
  }
  std::fprintf(w.run.err, "Multi line '()' on line %lld in %s!", w.at.line_number,
               w.at.path.c_str());
  w.notes.sp_state = kBetweenItems;
  if (w.observed) {
    NotesStep step;
    step.parenthesis = ParenthesisEnd::kUnclosed;
    w.tell(NotesRule::kParenthesis, at, w.line.count, kInParenthesis, step);
  }
  return w.line.count + 1;
}

// DP and LOB name clubs: passed over up to the item's period.
int skip_club(Walk& w, int at) {
  const int before = w.notes.sp_state;
  if (ends_with_char(w.line.token(at), '.')) w.notes.sp_state = kBetweenItems;
  if (w.observed) w.tell(NotesRule::kSkipped, at, at, before);
  return at + 1;
}

// Returns the batter credited, or nullptr.
const Batter* credit(const Walk& w, const NameEntry& entry) {
  Batter* batter = find_batter(*w.run.registry, entry.first, entry.last, w.game.league,
                               NameMatch::kExactOrLastName);
  const int state = w.notes.sp_state;
  if (batter == nullptr) {
    // Errors name fielders who may never bat, such as pitchers.
    if (state != kErrorItem) report_unfound(w.run, w.at, entry.first, entry.last);
    return nullptr;
  }
  if (const NoteItem* item = note_item(Notes::kBatting, state);
      item != nullptr && item->batter_counter != nullptr) {
    add_to(batter->*item->batter_counter, entry.count);
    return batter;
  }
  report_unknown_state(w.run, w.at, "sp_state", state);
  return nullptr;
}

// Reads and credits the name entry that starts at token `at`. Returns the
// position of the next token to handle.
int read_name_entry(Walk& w, int at) {
  const TokenLine& line = w.line;
  NameEntry entry;
  entry.start(line, at);
  bool in_parenthesis = false;
  int parenthesis_at = 0;
  int end = at;
  bool ended_at_token = ends_entry(line.token(at));
  while (!ended_at_token && end < line.count) {
    const std::string_view token = line.token(++end);
    if (!in_parenthesis) {
      if (!token.empty() && token.front() == '(') {
        in_parenthesis = true;
        parenthesis_at = end;
      } else {
        entry.take(line, end);
      }
    }
    if (in_parenthesis && closes_parenthesis(token)) in_parenthesis = false;
    ended_at_token = ends_entry(token);
  }

  char terminator = '\0';
  if (ended_at_token && !in_parenthesis) {
    terminator = line.token(end).back();
    entry.drop_terminator(end);
  }
  const int before = w.notes.sp_state;
  const Batter* credited = credit(w, entry);
  if (in_parenthesis) {
    w.notes.saved_sp_state = before;
    w.notes.sp_state = kInParenthesis;
  } else if (terminator == '.') {
    w.notes.sp_state = kBetweenItems;
  } else if (terminator != ',') {
    report_open_entry(w.run, w.at, "More than two names", "sp_state", before);
  }
  if (w.observed) {
    NotesStep step;
    step.entry = &entry;
    step.terminator = terminator;
    step.parenthesis_at = parenthesis_at;
    step.parenthesis_open = in_parenthesis;
    step.batter = credited;
    w.tell(NotesRule::kNameEntry, at, end, before, step);
  }
  return end + 1;
}

}  // namespace

void parse_batting_notes(const RunSettings& run, const FileCursor& at, const GameHeader& game,
                         NotesState& notes, const TokenLine& line, int& section) {
  if (line.token(1) == "IP") {
    section = kPitchingLines;
    return;
  }
  Walk w{run, at, game, notes, line, run.observer != nullptr};
  for (int i = 1; i <= line.count;) {
    const int state = notes.sp_state;
    if (state == kBetweenItems) {
      i = start_item(w, i);
    } else if (state == kInParenthesis) {
      i = finish_parenthesis(w, i);
    } else if (state == kDoublePlayItem || state == kLeftOnBaseItem) {
      i = skip_club(w, i);
    } else {
      i = read_name_entry(w, i);
    }
  }
}

}  // namespace scorby
