// What each move was worth, as scorby-league writes it: a text table a
// move, one CSV table, or the page's section.
#pragma once

#include <cstdio>
#include <string>

#include "league_outputs/move_worth.h"
#include "league_outputs/text_output.h"

namespace scorby {

// The move as the worth lists it: its team, what it does and, for a
// trade, the other team ("Aces trade batter Abel to Cubs").
std::string worth_move_text(const LeagueFigures& league, const Move& move);

// "What the moves were worth", then for each move a blank line, the date
// it took effect, the move, "(dated YYYY-MM-DD)" when written for another
// date, "(line N)"; a header of the categories and Total, a rule, and a
// line a ranked team with its change in points in each (+1.0, -0.5, 0.0).
// "No moves" when there is none; a form feed ends it.
void print_worth_table(const LeagueFigures& league, const MovesWorth& worth, std::FILE* out);

// The CSV header "date,line,move,team,category,points_change", then for
// each move a row a ranked team and category, Total last: the date it
// took effect YYYY-MM-DD, its line in the moves file, the move, and the
// change in points (1.0, -0.5, 0.0).
void print_worth_csv(const LeagueFigures& league, const MovesWorth& worth, std::FILE* out);

// The page's section "What the moves were worth": a table a move, the
// trades first, then the others, each in the order they took effect.
void print_worth_section(const LeagueFigures& league, const MovesWorth& worth, std::FILE* out);

}  // namespace scorby
