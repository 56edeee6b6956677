// The two-column lineup lines of a game, up to the totals line.
#pragma once

#include "scan/scan_context.h"
#include "text/token_line.h"

namespace scorby {

void parse_batting_line(ScanContext& ctx, const TokenLine& line, int& section);

}  // namespace scorby
