// The pitching lines of a game: team headings and one line per pitcher.
#pragma once

#include "registry/records.h"
#include "scan/scan_context.h"
#include "scan/scan_observer.h"
#include "text/token_line.h"

namespace scorby {

// One line while the section state is kPitchingLines. A line that is no
// pitching line clears the pitching team, sets the state to
// kPitchingNotes and is handed on: it is the first note as well.
LineTaken parse_pitching_line(const RunSettings& run, const FileCursor& at, const GameHeader& game,
                              NotesState& notes, const TokenLine& line, int& section);

// The first token that opens with "(" or a digit: the end of a pitcher's
// name. 0 when there is none.
int first_figure_at(const TokenLine& line);

// Reads the decision, the innings and the six figures as their layout
// (told by the number of tokens after the decision) places them.
PitchingFigures read_pitching_figures(const TokenLine& line, int p);

// Adds the decision and figures that start at token p to the record. A
// line with fewer than seven figures fits no layout and adds nothing;
// parse_pitching_line reports and drops such lines before calling.
void add_pitching_figures(const RunSettings& run, const FileCursor& at,
                          const PitchingFigures& figures, Pitcher& pitcher);

}  // namespace scorby
