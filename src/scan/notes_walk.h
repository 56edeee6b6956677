// What the walk over one line of notes needs, batting or pitching, and the
// steps it tells the observer of.
#pragma once

#include "scan/note_items.h"
#include "scan/scan_context.h"
#include "scan/scan_observer.h"
#include "text/token_line.h"

namespace scorby {

struct NotesWalk {
  const RunSettings& run;
  const FileCursor& at;
  const GameHeader& game;
  NotesState& notes;
  const TokenLine& line;
  Notes kind;
  int& state;     // of these notes: sp_state or ex_state
  bool observed;  // an observer is to be told of each step

  NotesWalk(const RunSettings& r, const FileCursor& a, const GameHeader& g, NotesState& n,
            const TokenLine& l, Notes k)
      : run(r),
        at(a),
        game(g),
        notes(n),
        line(l),
        kind(k),
        state(k == Notes::kBatting ? n.sp_state : n.ex_state),
        observed(r.observer != nullptr) {}

  // Tells the observer that tokens `from` to `to` were taken by `rule`,
  // the state being `before` when the step began.
  void tell(NotesRule rule, int from, int to, int before, NotesStep step = {}) const {
    step.notes = kind;
    step.rule = rule;
    step.from = from;
    step.to = to;
    step.state_before = before;
    step.state_after = state;
    run.observer->notes_step(at, line, step);
  }
};

// Between items: a keyword opens its item; any other token is passed over.
// Returns the position of the next token.
inline int start_item(NotesWalk& w, int at) {
  const int opened = item_of(w.kind, w.line.token(at));
  if (opened != kBetweenItems) w.state = opened;
  if (w.observed) {
    w.tell(opened != kBetweenItems ? NotesRule::kKeyword : NotesRule::kPassedOver, at, at,
           kBetweenItems);
  }
  return at + 1;
}

}  // namespace scorby
