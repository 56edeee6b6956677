#include "pitching/pitching_lines.h"

#include "pitching/pitching_notes.h"

namespace scorby {

void add_pitching_figures(ScanContext& /*ctx*/, const TokenLine& /*line*/, Pitcher& /*pitcher*/,
                          int /*p*/) {}

void parse_pitching_line(ScanContext& ctx, const TokenLine& line, int& section) {
  section = kPitchingNotes;
  parse_pitching_notes(ctx, line, section);
}

}  // namespace scorby
