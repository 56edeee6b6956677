// The pitching notes of a game (SO, BB, PB, WP, BALK), up to UMPIRES.
#pragma once

#include <string_view>

#include "scan/scan_context.h"
#include "text/token_line.h"

namespace scorby {

// The item state that a keyword starts, or -1 for a token that is no
// keyword; and the keyword of a state (empty for none).
int pitching_item_of(std::string_view token);
std::string_view pitching_keyword(int state);

// Credits the players named in one notes line. The item state (ex_state)
// lives on across lines, games and box files.
void parse_pitching_notes(ScanContext& ctx, const TokenLine& line, int& section);

}  // namespace scorby
