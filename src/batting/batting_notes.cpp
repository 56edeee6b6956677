#include "batting/batting_notes.h"

namespace scorby {

void parse_batting_notes(ScanContext& /*ctx*/, const TokenLine& line, int& section) {
  if (line.token(1) == "IP") section = kPitchingLines;
}

}  // namespace scorby
