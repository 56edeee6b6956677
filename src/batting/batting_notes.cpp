/*
 * Walks the notes of a game token by token and adds what they name to the batters' counters. The
 * state in NotesState says which item is being read and outlives the line, so an item or an open
 * parenthesis can run on to the next one. Each step handles some tokens from the current position,
 * may change the state and returns where the next step starts.
 */
#include "batting/batting_notes.h"

#include <cstdint>
#include <cstdio>
#include <string_view>

#include "registry/registry.h"
#include "scan/note_entries.h"
#include "scan/note_items.h"
#include "scan/notes_walk.h"
#include "scan/scan_observer.h"
#include "text/token_text.h"

namespace scorby {

namespace {

// A parenthesis left open by a name: consumes up to the token that closes
// it. Returns the position of the next token to handle.
int finish_parenthesis(NotesWalk& w, int at) {
  for (int i = at; i <= w.line.count; ++i) {
    const std::string_view token = w.line.token(i);
    if (closes_parenthesis(token)) {
      // A period after the parenthesis ends the item too. Otherwise the state that read_name_entry
      // saved comes back, so that further names count towards the same item.
      w.state = ends_with_char(token, '.') ? kBetweenItems : w.notes.saved_sp_state;
      if (w.observed) w.tell(NotesRule::kParenthesis, at, i, kInParenthesis);
      return i + 1;
    }
  }
  // The search covers one line only. Returning to kBetweenItems keeps an unclosed parenthesis from
  // swallowing the lines that follow, and the position past the last token ends the walk of this
  // one.
  std::fprintf(w.run.err, "Multi line '()' on line %lld in %s!", w.at.line_number,
               w.at.path.c_str());
  w.state = kBetweenItems;
  if (w.observed) {
    NotesStep step;
    step.parenthesis = ParenthesisEnd::kUnclosed;
    w.tell(NotesRule::kParenthesis, at, w.line.count, kInParenthesis, step);
  }
  return w.line.count + 1;
}

// DP and LOB name clubs: passed over up to the item's period.
int skip_club(NotesWalk& w, int at) {
  const int before = w.state;
  if (ends_with_char(w.line.token(at), '.')) w.state = kBetweenItems;
  if (w.observed) w.tell(NotesRule::kSkipped, at, at, before);
  return at + 1;
}

// Returns the batter credited, or nullptr.
const Batter* credit(const NotesWalk& w, const NameEntry& entry) {
  Batter* batter = find_batter(*w.run.registry, entry.first(w.line), entry.last(w.line),
                               w.game.league, NameMatch::kExactOrLastName);
  const int state = w.state;
  if (batter == nullptr) {
    // Errors name fielders who may never bat, such as pitchers.
    if (state != kErrorItem) report_unfound(w.run, w.at, entry.first(w.line), entry.last(w.line));
    return nullptr;
  }
  // The item's table entry names the Batter field to raise. A state without such a field is
  // reported and nobody is credited.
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
int read_name_entry(NotesWalk& w, int at) {
  const TokenLine& line = w.line;
  NameEntry entry;
  entry.start(at);
  bool in_parenthesis = false;
  int parenthesis_at = 0;
  int end = at;
  bool ended_at_token = ends_entry(line.token(at));
  // Tokens are gathered up to one that ends the entry or to the end of the line. Those inside a
  // parenthesis are kept out of the name but can still end the entry, which leaves the parenthesis
  // open for finish_parenthesis.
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
    // Tested after the opening, so that a single token can both open and close the parenthesis.
    if (in_parenthesis && closes_parenthesis(token)) in_parenthesis = false;
    ended_at_token = ends_entry(token);
  }

  char terminator = '\0';
  if (ended_at_token && !in_parenthesis) {
    terminator = line.token(end).back();
    entry.drop_terminator(end);
  }
  // The credit goes by the current state, so it has to come before the changes below; the observer
  // is also given the state as it was.
  const int before = w.state;
  const Batter* credited = credit(w, entry);
  if (in_parenthesis) {
    w.notes.saved_sp_state = before;
    w.state = kInParenthesis;
  } else if (terminator == '.') {
    w.state = kBetweenItems;
  } else if (terminator != ',') {
    // A comma leaves the item open for another name without a message. An entry cut off by the end
    // of the line is reported, yet its credit stands and the state stays.
    report_open_entry(w.run, w.at, "More than two names", "sp_state", before);
  }
  if (w.observed) {
    NotesStep step;
    step.entry = entry;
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
  // Tested before the state is looked at, so the pitching heading ends the notes even within an
  // unfinished item.
  if (line.token(1) == "IP") {
    section = kPitchingLines;
    return;
  }
  NotesWalk w(run, at, game, notes, line, Notes::kBatting);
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
