// The pitching notes of a game (SO, BB, PB, WP, BALK), up to UMPIRES.
#pragma once

#include "scan/box_scan.h"

namespace scorby {

void parse_pitching_notes(ScanContext& ctx, const TokenLine& line, int& section);

}  // namespace scorby
