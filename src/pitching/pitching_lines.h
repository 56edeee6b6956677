// The pitching lines of a game: team headings and one line per pitcher.
#pragma once

#include <cstdint>

#include "registry/records.h"
#include "scan/scan_context.h"
#include "text/token_line.h"

namespace scorby {

// One line while the section state is kPitchingLines. A line that is no
// pitching line clears the pitching team, sets the state to
// kPitchingNotes and goes on to parse_pitching_notes.
void parse_pitching_line(ScanContext& ctx, const TokenLine& line, int& section);

// The first token that opens with "(" or a digit: the end of a pitcher's
// name. 0 when there is none.
int first_figure_at(const TokenLine& line);

// What a pitcher line holds from token p (its decision, or its innings) on.
struct PitchingFigures {
  bool fits = false;          // seven or more tokens from the innings on: a layout fits
  bool has_decision = false;  // token p opens a decision
  char decision = '\0';       // the letter after its "("
  int innings_at = 0;         // the token where the innings start
  bool thirds_read = false;   // the layout holds a fraction of an inning
  std::int32_t whole = 0;
  std::int32_t thirds = 0;
  std::int32_t h = 0, r = 0, er = 0, bb = 0, so = 0, hr = 0;
};

// Reads the decision, the innings and the six figures as their layout
// (told by the number of tokens after the decision) places them.
PitchingFigures read_pitching_figures(const TokenLine& line, int p);

// Adds the decision and figures that start at token p to the record. A
// line with fewer than seven figures fits no layout and adds nothing;
// parse_pitching_line reports and drops such lines before calling.
void add_pitching_figures(ScanContext& ctx, const TokenLine& line, Pitcher& pitcher, int p);

}  // namespace scorby
