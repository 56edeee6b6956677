#include "pitching/pitching_notes.h"

#include <cstdint>
#include <string_view>

#include "registry/records.h"
#include "registry/registry.h"
#include "scan/note_entries.h"
#include "scan/note_items.h"
#include "scan/notes_walk.h"
#include "scan/scan_observer.h"
#include "text/token_text.h"

namespace scorby {

namespace {

// The record that an entry was credited to; neither when none.
struct Credited {
  const Batter* batter = nullptr;
  const Pitcher* pitcher = nullptr;
};

Credited credit(const NotesWalk& w, const NameEntry& entry) {
  // Names are held to the width of the record fields, messages included.
  const std::string_view first = cut_name(entry.first(w.line));
  const std::string_view last = cut_name(entry.last(w.line));
  const int state = w.state;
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
int read_name_entry(NotesWalk& w, int at) {
  const TokenLine& line = w.line;
  NameEntry entry;
  entry.start(at);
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
  const int before = w.state;
  const Credited credited = credit(w, entry);
  if (terminator == '.') {
    w.state = kBetweenItems;
  } else if (terminator != ',') {
    report_open_entry(w.run, w.at, "Name on more one line", "ex_state", before);
  }
  if (w.observed) {
    NotesStep step;
    step.entry = entry;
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
  NotesWalk w(run, at, game, notes, line, Notes::kPitching);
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
