// The pitching lines of a game: team headings and one line per pitcher.
#pragma once

#include "registry/records.h"
#include "scan/box_scan.h"

namespace scorby {

void parse_pitching_line(ScanContext& ctx, const TokenLine& line, int& section);

// Adds the decision and figures that start at token p to the record.
void add_pitching_figures(ScanContext& ctx, const TokenLine& line, Pitcher& pitcher, int p);

}  // namespace scorby
