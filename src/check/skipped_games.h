// Games that scorby skips: while it waits for a team line, or reads on
// past a game's end, the line that was probably the next game's team line,
// and the finding once a lineup shows that a game is being passed over;
// and games that the data ends inside.
#pragma once

#include <cstdint>
#include <string>

#include "text/token_line.h"

namespace scorby {

struct SkippedGameWatch {
  std::string candidate_message;  // why the candidate was no team line
  long long candidate_line = 0;   // 0: none
  std::string fallback_message;   // a line without "at", when there is no better one
  long long fallback_line = 0;
  bool reported = false;             // the game of the candidate has been reported
  bool no_heading_reported = false;  // of the file

  // A new wait: no candidate, nothing reported.
  void forget() {
    candidate_message.clear();
    candidate_line = 0;
    fallback_message.clear();
    fallback_line = 0;
    reported = false;
  }
};

// A lineup heading (AB as token 2 or 3) or a TOTALS line.
bool opens_lineup(const TokenLine& line);

// Keeps line `number`, read in `section`, if it may be a team line (or,
// before the file's first heading, a league heading) of a `league` file.
void keep_candidate(SkippedGameWatch& watch, const TokenLine& line, long long number, int section,
                    std::uint8_t league);

// The finding of a game whose lineup scorby reads in `section`; `home` is
// the home club of the game before. `at` is the line it stands on, which
// it may move to the line it names.
std::string skipped_game_message(const SkippedGameWatch& watch, int section,
                                 const std::string& home, long long& at);

// The finding of data that ends inside a game, in `section`, whose home
// club is `home`.
std::string data_end_message(int section, const std::string& home);

}  // namespace scorby
