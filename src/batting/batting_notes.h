// The batting notes of a game (E, DP, LOB, 2B, 3B, HR, S, SB, CS, SF),
// up to the pitching heading.
#pragma once

#include "scan/box_scan.h"

namespace scorby {

void parse_batting_notes(ScanContext& ctx, const TokenLine& line, int& section);

}  // namespace scorby
