// The pitching lines of a game: team headings and one line per pitcher.
#pragma once

#include "registry/records.h"
#include "scan/scan_context.h"
#include "text/token_line.h"

namespace scorby {

// One line while the section state is kPitchingLines. A line that is no
// pitching line clears the pitching team, sets the state to
// kPitchingNotes and goes on to parse_pitching_notes.
void parse_pitching_line(ScanContext& ctx, const TokenLine& line, int& section);

// Adds the decision and figures that start at token p to the record. A
// line with fewer than seven figures fits no layout and adds nothing;
// parse_pitching_line reports and drops such lines before calling.
void add_pitching_figures(ScanContext& ctx, const TokenLine& line, Pitcher& pitcher, int p);

}  // namespace scorby
