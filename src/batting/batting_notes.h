// The batting notes of a game (E, DP, LOB, 2B, 3B, HR, S, SB, CS, SF),
// up to the pitching heading.
#pragma once

#include <string_view>

#include "scan/scan_context.h"
#include "text/token_line.h"

namespace scorby {

// sp_state while a name's parenthesis runs on: the code of '('.
inline constexpr int kInParenthesis = '(';

// A ")" closes only with one more character behind it, as in "(12)." or "10),".
constexpr bool closes_parenthesis(std::string_view token) {
  return token.size() >= 2 && token[token.size() - 2] == ')';
}

// Credits the batters named in one notes line. The item state (sp_state,
// saved_sp_state) lives on across lines, games and box files.
void parse_batting_notes(const RunSettings& run, const FileCursor& at, const GameHeader& game,
                         NotesState& notes, const TokenLine& line, int& section);

}  // namespace scorby
