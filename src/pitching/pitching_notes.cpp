#include "pitching/pitching_notes.h"

#include <cstdint>
#include <string_view>

#include "registry/records.h"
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
    step.notes = Notes::kPitching;
    step.rule = rule;
    step.from = from;
    step.to = to;
    step.state_before = before;
    step.state_after = notes.ex_state;
    run.observer->notes_step(at, line, step);
  }
};

// Between items: a keyword opens its item; any other token is passed over.
int start_item(Walk& w, int at) {
  const int state = item_of(Notes::kPitching, w.line.token(at));
  if (state != kBetweenItems) w.notes.ex_state = state;
  if (w.observed) {
    w.tell(state != kBetweenItems ? NotesRule::kKeyword : NotesRule::kPassedOver, at, at,
           kBetweenItems);
  }
  return at + 1;
}

// The record that an entry was credited to; neither when none.
struct Credited {
  const Batter* batter = nullptr;
  const Pitcher* pitcher = nullptr;
};

Credited credit(const Walk& w, const NameEntry& entry) {
  // Names are held to the width of the record fields, messages included.
  const std::string_view first = cut_name(entry.first);
  const std::string_view last = cut_name(entry.last);
  const int state = w.notes.ex_state;
  const NoteItem* item = note_item(Notes::kPitching, state);
  if (item != nullptr && item->pitcher_counter != nullptr) {
    // Wild pitches and balks: the pitcher of this league, no fallback.
    Pitcher* pitcher = find_pitcher(*w.run.registry, first, last, w.game.league);
    if (pitcher == nullptr) {
      report_unfound(w.run, w.at, first, last);
    } else {
      add_to(pitcher->*item->pitcher_counter, entry.count);
    }
    return {nullptr, pitcher};
  }
  Batter* batter =
      find_batter(*w.run.registry, first, last, w.game.league, NameMatch::kExactOrLastName);
  if (batter == nullptr) {
    report_unfound(w.run, w.at, first, last);
  } else if (item != nullptr) {
    add_to(batter->*item->batter_counter, entry.count);
    return {batter, nullptr};
  } else {
    report_unknown_state(w.run, w.at, "ex_state", state);
  }
  return {};
}

// Reads and credits the name entry that starts at token `at`. Returns the
// position of the next token to handle.
int read_name_entry(Walk& w, int at) {
  const TokenLine& line = w.line;
  NameEntry entry;
  entry.start(line, at);
  char terminator = '\0';
  int next = line.count + 1;  // the entry may run to the end of the line
  if (ends_entry(line.token(at))) {
    terminator = line.token(at).back();
    entry.drop_terminator(at);
    next = at + 1;
  }
  for (int i = at + 1; terminator == '\0' && i <= line.count; ++i) {
    const std::string_view token = line.token(i);
    if (token == "BY") {
      // "BY" ends the entry before itself and keeps the item open, as ","
      // does; the walk goes on behind it.
      terminator = ',';
      next = i + 1;
    } else {
      entry.take(line, i);
      if (ends_entry(token)) {
        terminator = token.back();
        entry.drop_terminator(i);
        next = i + 1;
      }
    }
  }
  const int before = w.notes.ex_state;
  const Credited credited = credit(w, entry);
  if (terminator == '.') {
    w.notes.ex_state = kBetweenItems;
  } else if (terminator != ',') {
    report_open_entry(w.run, w.at, "Name on more one line", "ex_state", before);
  }
  if (w.observed) {
    NotesStep step;
    step.entry = &entry;
    step.terminator = terminator;
    step.batter = credited.batter;
    step.pitcher = credited.pitcher;
    w.tell(NotesRule::kNameEntry, at, next - 1, before, step);
  }
  return next;
}

}  // namespace

void parse_pitching_notes(const RunSettings& run, const FileCursor& at, const GameHeader& game,
                          NotesState& notes, const TokenLine& line, int& section) {
  if (line.token(1) == "UMPIRES") {
    section = kTeamLine;
    return;
  }
  Walk w{run, at, game, notes, line, run.observer != nullptr};
  for (int i = 1; i <= line.count;) {
    if (notes.ex_state == kBetweenItems) {
      i = start_item(w, i);
      continue;
    }
    // A token ending with ':' before a name is passed over as a label; the
    // entry starts at the token after it, whatever that holds. A colon
    // splits tokens, so only an escaped one (as in "Home\:") gets here.
    if (ends_with_char(line.token(i), ':')) {
      if (w.observed) w.tell(NotesRule::kLabel, i, i, notes.ex_state);
      ++i;
    }
    if (i <= line.count) i = read_name_entry(w, i);
  }
}

}  // namespace scorby
