// The pitching lines as scorby read them: decisions, dropped lines, and a
// pitcher line that ends the section early.
#pragma once

#include <string>

#include "pitching/pitching_lines.h"
#include "scan/scan_observer.h"
#include "scan/team_tables.h"
#include "text/token_line.h"

namespace scorby {

// What is wrong with a pitcher line's decision: a letter other than W, L
// or S, or another form than (W,w-l), (L,w-l), (S,n); empty when nothing.
std::string decision_fault(const TokenLine& line, int p, const PitchingFigures& figures,
                           const Pitcher& pitcher);

// Why scorby dropped a line of the pitching lines, and what that does.
std::string dropped_line_message(const TokenLine& line, DroppedPitcherLine why);

// For the line that ended the pitching lines: when it holds a pitcher's
// name and figures, what scorby does with it; empty otherwise.
std::string pitcher_line_ending_section(const TokenLine& line);

// Whether the two clubs' cities share their first word (San Diego and San
// Francisco), so that every pitching heading names the visiting club.
bool headings_alike(const TeamTable& table, int visiting, int home);

}  // namespace scorby
