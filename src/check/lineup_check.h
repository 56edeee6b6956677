// The lineup lines as scorby read them: each entry's reading, the words it
// loses, and the column a lone entry stands in.
#pragma once

#include <array>
#include <string>

#include "check/box_figures.h"
#include "check/findings.h"
#include "check/game_check.h"
#include "check/game_sums.h"
#include "check/name_words.h"
#include "scan/scan_observer.h"
#include "text/token_line.h"

namespace scorby {

// What the handler did with one lineup line: its entries, and where it
// stopped reading the line.
struct LineupLine {
  std::array<LineupEntry, 2> entries{};
  int count = 0;
  int rest_at = 0;  // the token; 0 when the handler read the whole line
  LineupRest rest = LineupRest::kNoNameForm;
};

// The findings on lineup line `number` as scorby read it, each noting what
// it upsets, its entries added to the sums and the players of the column
// they stand in; `home_column` is where the home column begins.
void check_lineup_line(const TokenLine& line, const LineupLine& read, int home_column,
                       long long number, GameCheck& check);

// Where the home column begins when a game's lines do not tell.
inline constexpr int kDefaultHomeColumn = 16;

// Halfway between the first word of the lineup heading and the word after
// its first "BI" (the home club's city); -1 when it has no such word.
int home_column_of_heading(const TokenLine& heading);

// Whether a line that is no heading, TOTALS or entry holds figures.
bool holds_figures(const TokenLine& line);

// What is wrong with an entry as scorby read it: a name word or a position
// that is a number, a token that is no figure (`at` is its position) or
// figures missing (`at` of them); kNone for nearly every entry.
struct EntryReading {
  enum Fault { kNone, kTwoDigitAtBats, kNumberInName, kNoFigure, kFiguresMissing };
  Fault fault = kNone;
  int at = 0;
};
EntryReading read_entry(const TokenLine& line, const LineupEntry& entry);

// The finding on an entry so read; empty for kNone.
std::string entry_fault(const TokenLine& line, const LineupEntry& entry,
                        const EntryReading& reading);

}  // namespace scorby
