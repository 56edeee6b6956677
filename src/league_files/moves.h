// The moves file of a league, read as the league file is read: one move a
// line, "YYYYMMDD TEAM add|drop batter|pitcher NAME", NAME written as a
// roster line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "league_files/categories.h"
#include "league_files/teams.h"
#include "reports/roster.h"

namespace scorby {

enum class MoveVerb { kAdd, kDrop };

struct Move {
  long long line = 0;    // in the moves file
  int date = 0;          // YYYYMMDD: the move counts from the games of this date on
  std::size_t team = 0;  // in the league's teams
  MoveVerb verb = MoveVerb::kAdd;
  Side side = Side::kBatting;  // which of the team's two rosters
  RosterEntry player;
  std::string name;  // NAME as written
};

// Why a line of the moves file is passed over: what is wrong with it, and
// the word or the move it is wrong in (may be empty). Kept to be told in
// line order.
struct MoveMessage {
  long long line = 0;
  std::string what;
  std::string detail;
};

// As scorby-league tells it: "WHAT on line N in PATH: DETAIL."
std::string told_in(const MoveMessage& message, const std::string& path);

// The move of line `line` of a moves file among these teams; false, with
// the reason in `why`, when the line is no move.
bool move_of_line(long long line, std::string_view text, const std::vector<Team>& teams, Move& move,
                  MoveMessage& why);

// The moves of the file `path`, in file order; each line that is no move
// is passed over with its message in `messages`. False when the file
// cannot be opened or read; `error` is then the platform's error number.
bool read_moves_file(const std::string& path, const std::vector<Team>& teams,
                     std::vector<Move>& moves, std::vector<MoveMessage>& messages, int& error);

// read_moves_file for `program`: false when the file cannot be read, said
// on `err` after the program's name.
bool read_moves_for(const char* program, const std::string& path, const std::vector<Team>& teams,
                    std::vector<Move>& moves, std::vector<MoveMessage>& messages, std::FILE* err);

// "add batter NAME" and the like, as the team's section lists a move.
std::string move_text(const Move& move);

}  // namespace scorby
