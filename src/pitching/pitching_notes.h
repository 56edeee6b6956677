// The pitching notes of a game (SO, BB, PB, WP, BALK), up to UMPIRES.
#pragma once

#include "scan/scan_context.h"
#include "text/token_line.h"

namespace scorby {

// Credits the players named in one notes line. The item state (ex_state)
// lives on across lines, games and box files.
void parse_pitching_notes(const RunSettings& run, const FileCursor& at, const GameHeader& game,
                          NotesState& notes, const TokenLine& line, int& section);

}  // namespace scorby
