// The notes of a game as scorby credits them: each name against the
// game's players, keywords where names stand or in lower case, the
// parentheses, and the items left open.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "check/findings.h"
#include "check/game_sums.h"
#include "scan/scan_observer.h"
#include "text/token_line.h"

namespace scorby {

struct NotesCheck {
  // The parenthesis that a name entry of the batting notes left open.
  std::string open_parenthesis;
  long long open_line = 0;
  int open_at = 0;  // its token
  // Names of the E item that are no batter's: whether they are pitchers of
  // the game is known once its pitching lines are read.
  struct UnfoundError {
    long long line;
    std::string first;
    std::string last;
  };
  std::vector<UnfoundError> unfound_errors;
};

// Notes where a name entry leaves its parenthesis open, whatever game.
void remember_parenthesis(NotesCheck& notes, const TokenLine& line, const NotesStep& entry,
                          long long number);

// One name entry of line `number` in a game: the findings on it, and its
// count for its batter's side. True when it credits a batter of the game
// as written, without a finding.
bool check_note_entry(NotesCheck& notes, const TokenLine& line, const NotesStep& entry,
                      long long number, const GameCast& cast, NotedSums& noted, FindingLog& log);

// The words that the parenthesis rule passed over.
void check_parenthesis_end(NotesCheck& notes, const TokenLine& line, const NotesStep& step,
                           long long number, FindingLog& log);

// Keywords in lower case among the words of a notes line that stand in no
// name entry (bit i of `in_entries` set: token i stands in one).
void check_lower_case_keywords(const TokenLine& line, Notes notes, std::uint32_t in_entries,
                               long long number, FindingLog& log);

// The E names that are no player of the game, now that its pitchers are known.
void resolve_errors(NotesCheck& notes, const GameCast& cast, FindingLog& log);

// The finding of an item (state `state`) still open `where` ("where the
// batting notes end"): the notes of `whose` ("the next game's") are read as
// its names.
std::string open_item_message(Notes notes, int state, const char* where, const char* whose);

}  // namespace scorby
