// The handlers of a box score's sections, in one table for the scan.
#pragma once

#include "scan/scan_context.h"

namespace scorby {

// Section state to handler: league heading, team line, lineups, line
// score, batting notes, pitching lines, pitching notes.
extern const SectionHandlers kBoxScoreHandlers;

}  // namespace scorby
