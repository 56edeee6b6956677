// The faults found in the game being read and what each of them upsets,
// so that a sum that disagrees, or a name of the notes left without a
// player, can name the line whose finding explains it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text/token_line.h"

namespace scorby {

// What a fault may upset: the figures of one side, by where they come from.
enum FaultScope : unsigned {
  kEntryFigures = 1u << 0,    // the lineup entries: AB, R, H, BI
  kTotalsFigures = 1u << 1,   // the TOTALS line
  kNotedFigures = 1u << 2,    // what the notes credit the side's batters with
  kPitchedFigures = 1u << 3,  // the side's pitcher lines: figures and outs
  kDecisions = 1u << 4,       // wins, losses and saves
  kAllFigures = (1u << 5) - 1,
};

// Both sides, where a fault is the game's or its side is not known.
inline constexpr int kBothSides = -1;

// Whose names a fault leaves without their record of the game.
enum class LostPlayers { kBatters, kPitchers };

struct GameFaults {
  struct Fault {
    long long line;
    int side;
    unsigned scope;
  };
  // A name word that a fault took from a lineup entry or pitcher line;
  // empty: every name, for a fault after which scorby reads the game out
  // of place.
  struct LostWord {
    long long line;
    std::string word;
    LostPlayers whose;
  };
  std::vector<Fault> faults;
  std::vector<LostWord> lost;

  void clear() {
    faults.clear();
    lost.clear();
  }
};

// A finding on `line` whose fault upsets `scope` of `side`. Faults are
// rare: this and the two below are kept out of the paths of lines without.
[[gnu::cold]] void note_fault(GameFaults& faults, long long line, int side, unsigned scope);

// The words of tokens `from` to `to` that may be names (no figures), which
// the fault on `line` leaves without their record.
[[gnu::cold]] void note_lost_words(GameFaults& faults, long long line, const TokenLine& tokens,
                                   int from, int to, LostPlayers whose);

// A fault from which scorby reads the rest of the game out of place: it
// upsets `scope` of both sides and every name after it.
[[gnu::cold]] void note_derailment(GameFaults& faults, long long line, unsigned scope);

// The earliest line whose fault upsets any of `scope` of `side` (either
// side for kBothSides); 0 when none does.
long long cause_of(const GameFaults& faults, int side, unsigned scope);

// The earliest line whose fault took a name word equal to `last` (letter
// case aside), or a byte away from it; 0 when none did.
long long cause_of_name(const GameFaults& faults, std::string_view last, LostPlayers whose);

// The earlier of two causes, 0 standing for none.
long long earlier_cause(long long a, long long b);

}  // namespace scorby
