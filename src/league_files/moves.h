// The moves file of a league, read as the league file is read: one move a
// line, "YYYYMMDD TEAM VERB batter|pitcher NAME", VERB one of add, drop,
// reserve and activate, NAME written as a roster line; or
// "YYYYMMDD TEAM trade batter|pitcher NAME to OTHER".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "league_files/categories.h"
#include "league_files/teams.h"
#include "reports/roster.h"

namespace scorby {

// A reserved player stays on the team, his games counting for nobody
// until he is activated; a trade is a drop from the team and an add to
// the other on one date.
enum class MoveVerb { kAdd, kDrop, kReserve, kActivate, kTrade };

struct Move {
  long long line = 0;     // in the moves file
  int date = 0;           // YYYYMMDD, as written
  int effective = 0;      // the move counts from the games of this date on
  std::size_t team = 0;   // in the league's teams
  std::size_t other = 0;  // a trade's: the team the player goes to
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

// When the moves take effect: on their dates, or with weekly lineups on
// the first lineup day on or after them.
void set_effective_dates(std::vector<Move>& moves, const Lineups& lineups);

// "add batter NAME" and the like, as the section of team `team` lists a
// move; a trade names the other team (`names` holds the league's team
// names): "trade batter NAME to OTHER" or "... from TEAM".
std::string move_text(const Move& move, std::size_t team, const std::vector<std::string>& names);

}  // namespace scorby
