// The pitching lines as scorby read them: decisions, dropped lines, and a
// pitcher line that ends the section early.
#pragma once

#include <string>

#include "check/findings.h"
#include "check/game_check.h"
#include "check/game_sums.h"
#include "check/name_words.h"
#include "pitching/pitching_lines.h"
#include "scan/scan_observer.h"
#include "scan/team_tables.h"
#include "text/token_line.h"

namespace scorby {

// What is wrong with a pitcher line's decision: a letter other than W, L
// or S (holds and blown saves aside), another form than (W,w-l), (L,w-l),
// (S,n), a decision that does not close, so that the innings and figures
// are read from the wrong words, or one without its parenthesis ("Hoyt W
// 1-0"); empty when nothing.
std::string decision_fault(const TokenLine& line, int p, const PitchingFigures& figures,
                           const PitcherIdentity& pitcher);

// Why scorby dropped a line of the pitching lines, and what that does.
std::string dropped_line_message(const TokenLine& line, DroppedPitcherLine why);

// For the line that ended the pitching lines: when it holds a pitcher's
// name and figures, what scorby does with it; empty otherwise.
std::string pitcher_line_ending_section(const TokenLine& line, const LeavingLine& left);

// For a line that ends the pitching lines before any pitcher line was read:
// why it ends them and what scorby reads instead.
std::string pitching_lines_end_early(const LeavingLine& left);

// Whether the two clubs' cities share their first word (San Diego and San
// Francisco), so that every pitching heading names the visiting club.
bool headings_alike(const TeamTable& table, int visiting, int home);

// A team heading of the pitching lines, giving `row`: the side of the
// pitchers below it (by its city, or by its order when both clubs'
// headings begin alike), and a finding when it holds a pitcher's figures.
void check_heading(const TokenLine& line, int row, long long number, GameCheck& check);

// A pitcher line as it was credited: its figures to its side's sums, the
// pitcher to the game's players, and the findings on it: its decision,
// its figures, its name.
void check_pitcher_line(const TokenLine& line, const PitcherLine& read, long long number,
                        GameCheck& check);

}  // namespace scorby
