// The batting notes of a game (E, DP, LOB, 2B, 3B, HR, S, SB, CS, SF),
// up to the pitching heading.
#pragma once

#include "scan/scan_context.h"
#include "text/token_line.h"

namespace scorby {

// sp_state while a name's parenthesis runs on: the code of '('.
inline constexpr int kInParenthesis = '(';

// Credits the batters named in one notes line. The item state (sp_state,
// saved_sp_state) lives on across lines, games and box files.
void parse_batting_notes(ScanContext& ctx, const TokenLine& line, int& section);

}  // namespace scorby
