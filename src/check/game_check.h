// The check of the game being read, as the checks of its lines see it: its
// sums and faults, its players, the notes' state, the names of the run
// that no name holds, and where findings go. One object, handed to each
// line's check, in place of its parts one by one.
#pragma once

#include "check/findings.h"
#include "check/game_sums.h"

namespace scorby {

struct NotesCheck;
struct OddNames;

struct GameCheck {
  GameSums& game;
  GameCast& cast;
  NotesCheck& notes;
  OddNames& odd;
  FindingLog& log;
};

}  // namespace scorby
