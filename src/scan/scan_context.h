// The context that the scan of box files and its section handlers share,
// in named parts, and the table of handlers by section state.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "registry/league.h"
#include "registry/records.h"
#include "scan/team_tables.h"
#include "text/line_reader.h"
#include "text/token_line.h"

namespace scorby {

struct Registry;
struct ScanObserver;

// Section states of a box file. The numbers are the states' own, not the
// order of a game: a game passes them as 0, 6, 1, 5, 2, 3, 4, and the
// pitching notes' UMPIRES line leads to 6, the next game's team line.
enum Section : int {
  kLeagueHeading = 0,
  kBattingLines = 1,
  kBattingNotes = 2,
  kPitchingLines = 3,
  kPitchingNotes = 4,
  kLineScore = 5,
  kTeamLine = 6,
};
inline constexpr int kSectionCount = 7;

// What every box file of a run is read with.
struct RunSettings {
  Registry* registry = nullptr;
  std::FILE* err = stderr;    // progress and diagnostics
  bool show_progress = true;  // each file's name on `err` as it is read
  // Told of every line handled and what the handlers did with it
  // (scan/scan_observer.h); none for scorby.
  ScanObserver* observer = nullptr;
  // How box files are read: a seam that tests replace.
  ReadBlockFunction read_block = &read_block_from_file;
  std::unique_ptr<char[]> read_buffer;  // one block for every box file
};

// Where the scan stands: set anew for each box file.
struct FileCursor {
  std::string path;           // the box file being read, as it was named
  long long line_number = 0;  // of the current line, counted from 1
};

// The game being read, as its league heading and team line name it. It
// carries on from file to file, but every file passes a heading and a team
// line, which set it again, before a handler reads it.
struct GameHeader {
  std::uint8_t league = kNoLeague;   // of the file's first league heading
  const TeamTable* teams = nullptr;  // that league's table; none before a heading
  int visiting = 0;                  // row of the visiting club in `teams`
  int home = 0;                      // row of the home club
  // Counted up at each team line: what lets a record count a game once in
  // its G.
  std::uint32_t serial = 0;
};

// The states of the notes and of the pitching lines, which carry on from
// game to game and from file to file.
struct NotesState {
  // Row of the club whose pitchers are being read; -1 before a team
  // heading of the pitching lines, and once they have ended.
  int pitching_team = -1;
  // Item of the batting notes being read (the keyword's state letter), -1
  // between items, '(' while a parenthesis runs over a line end.
  int sp_state = -1;
  int saved_sp_state = 0;  // the item to go back to when that parenthesis closes
  int ex_state = -1;       // item of the pitching notes; -1 between items
};

// Run-wide values shared by the scan and its handlers. Only the file
// cursor is reset for each box file; the rest carries on from file to file.
struct ScanContext {
  RunSettings run;
  FileCursor file;
  GameHeader game;
  NotesState notes;
};

// What a handler did with its line.
enum class LineTaken {
  kTaken,     // read, or passed over
  kHandedOn,  // the line ended the section: the new section's handler reads it too
};

// A section's handler as the table holds it: reads one line that has
// tokens and moves `section` on when the line ends the section. Each
// handler itself takes only the parts of the context it uses.
using SectionHandler = LineTaken (*)(ScanContext& ctx, const TokenLine& line, int& section);

// The handler of each section state.
struct SectionHandlers {
  std::array<SectionHandler, kSectionCount> by_section{};
};

// Appends a record for the current line's player in the game's league;
// when memory is exhausted says so with the line and file ("No more
// memory! Doing batters ...") and returns nullptr.
Batter* add_batter_for_line(const RunSettings& run, const FileCursor& at, const GameHeader& game,
                            std::string_view first, std::string_view last, std::string_view team);
Pitcher* add_pitcher_for_line(const RunSettings& run, const FileCursor& at, const GameHeader& game,
                              std::string_view first, std::string_view last, std::string_view team);

}  // namespace scorby
