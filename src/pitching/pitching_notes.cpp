#include "pitching/pitching_notes.h"

namespace scorby {

void parse_pitching_notes(ScanContext& /*ctx*/, const TokenLine& line, int& section) {
  if (line.token(1) == "UMPIRES") section = kTeamLine;
}

}  // namespace scorby
