// A keyword that an item swallows where a period is missing: the item
// reads on past it, and every name of the swallowed item moves with it up
// to the item's end. The finding, on the keyword's line, names each.
#pragma once

#include <string>

#include "check/findings.h"
#include "check/game_faults.h"
#include "scan/note_items.h"
#include "text/token_line.h"

namespace scorby {

struct SwallowedItem {
  long long line = 0;   // of the keyword; 0: none being read
  std::string finding;  // what is wrong and what scorby does, so far
  // What a name of the swallowing item counts and of the swallowed one.
  const char* counts = "";
  const char* meant = "";
  std::string moved;  // "Sutcliffe (TOR) and to Fisk (BOS)"
  // Words passed over (a club item), as written: those of earlier lines,
  // and of the latest line from token `passed_from` on.
  std::string passed;
  long long passed_line = 0;
  int passed_from = 0;
  std::string passed_here;
};

// A keyword swallowed on `line`, which upsets the notes' figures:
// `finding` says what is wrong and what scorby does with the keyword's own
// entry; the names after it, up to the item's end, are credited as
// `counts` instead of `meant` (either may be empty when the swallowing
// item credits nothing). One still being read ends first.
void start_swallow(SwallowedItem& swallowed, long long line, std::string finding,
                   const char* counts, const char* meant, GameFaults& faults, FindingLog& log);

// A name of the swallowed item, as scorby credited it ("Sutcliffe (TOR)").
void swallow_name(SwallowedItem& swallowed, const std::string& credited);

// Token `at` of line `number`, a word of the swallowed item that a club
// item passes over.
void swallow_word(SwallowedItem& swallowed, const TokenLine& line, long long number, int at);

// The item has ended: the finding.
void end_swallow(SwallowedItem& swallowed, FindingLog& log);

}  // namespace scorby
