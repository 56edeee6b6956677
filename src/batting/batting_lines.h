// The two-column lineup lines of a game, up to the totals line.
#pragma once

#include "scan/scan_context.h"
#include "text/token_line.h"

namespace scorby {

// The lineup's column heading: "AB" as token 2 or 3.
bool is_lineup_heading(const TokenLine& line);

void parse_batting_line(const RunSettings& run, const FileCursor& at, const GameHeader& game,
                        const TokenLine& line, int& section);

}  // namespace scorby
