// One game's figures as the check gathers them, in named parts: each
// side's figures from the lines they stand in, the game's players, and the
// comparisons of what the box score says twice.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "check/box_figures.h"
#include "check/findings.h"
#include "check/game_faults.h"
#include "check/player_sides.h"
#include "registry/records.h"
#include "scan/scan_observer.h"
#include "scan/team_tables.h"

namespace scorby {

// The players of a game: the batters of its lineups by the column they
// stand in, the pitchers of its pitcher lines by their heading.
struct GameCast {
  struct Pitched {
    const PitcherIdentity* pitcher;
    ClubSide side;
    char decision;  // the W, L or S counted; '\0' for none
    long long line;
  };
  struct Batted {
    const BatterIdentity* batter;
    long long line;  // of his first entry
    Creation creation;
    std::string dropped;  // the first word of a name of three, which scorby drops
  };
  PlayerSides batters;
  std::vector<Batted> lineup;  // each batter once, for his name
  std::vector<Pitched> pitchers;

  void clear() {
    batters.clear();
    lineup.clear();
    pitchers.clear();
  }
  bool pitched(const PitcherIdentity* pitcher) const {
    for (const Pitched& p : pitchers) {
      if (p.pitcher == pitcher) return true;
    }
    return false;
  }
  // A pitcher of the game named so (first name empty: by his last name).
  const Pitched* pitcher_named(std::string_view first, std::string_view last) const;
  // A batter of the game whose last name is `word` (letter case aside), or
  // is a byte away from it when `near` is kNear.
  enum Nearness { kSame, kNear };
  const BatterIdentity* batter_named(std::string_view word, Nearness nearness = kSame) const;
  // The batter of the game whose last name is a byte away from `last`, for
  // names of five letters or more; nullptr when none is.
  const Batted* batter_near(std::string_view last) const;
  // The lineup's batter of the record; nullptr when he has no entry.
  const Batted* batted(const BatterIdentity* batter) const;
  // The same for the pitchers of the game.
  const Pitched* pitcher_near(std::string_view last) const;
};

// The clubs of the game, as its team line named them.
struct GameClubs {
  const TeamTable* teams = nullptr;
  std::array<int, 2> rows{};         // the visiting and the home club
  std::array<std::string, 2> names;  // as box scores write their cities
};

// Line numbers are 0 where the line was not seen.
struct TeamLineFigures {
  long long line = 0;
  std::array<std::optional<long long>, 2> scores;
};

struct LineupSums {
  std::array<LineupFigures, 2> entries{};  // the lineup entries of each column
  std::array<std::optional<LineupFigures>, 2> totals;
  long long totals_line = 0;
};

struct LineScoreFigures {
  std::array<LineScore, 2> sides;
  std::array<long long, 2> lines{};
};

// What a side's pitchers were credited with, in the figures that the other
// side's lineup, notes and line score restate.
struct PitchedFigures {
  long long h = 0;
  long long r = 0;
  long long so = 0;
  long long bb = 0;
  long long hr = 0;
  long long outs = 0;
};

struct PitchingSums {
  long long ip_line = 0;  // the pitching lines' heading
  int headings = 0;
  std::array<long long, 2> heading_lines{};
  std::array<PitchedFigures, 2> pitched;
  int wins = 0;
  int losses = 0;
  int side = kVisiting;  // of the latest heading
};

// The notes' figures, by the side of the batter they credit.
struct NotedSums {
  std::array<long long, 2> hr{};
  std::array<long long, 2> sacrifices{};  // S and SF
  std::array<long long, 2> errors{};      // of the batters and, at the game's end, its pitchers
  bool pitching_notes = false;            // reached
  std::array<long long, 2> so{};
  std::array<long long, 2> bb{};
  // The LOB item's figure of each club, and its line.
  std::array<std::optional<long long>, 2> left_on_base;
  std::array<long long, 2> left_on_base_lines{};
  long long first_line = 0;  // of the batting notes, with words
};

// Each part is begun anew by start_sums.
struct GameSums {
  GameClubs clubs;
  TeamLineFigures team_line;
  LineupSums lineups;
  LineScoreFigures line_score;
  PitchingSums pitching;
  NotedSums noted;
  GameFaults faults;
};

// Begins the sums of a game between the clubs of rows `visiting` and `home`
// of `teams`: none of its figures, nor the faults of the game before, whose
// storage it keeps.
void start_sums(GameSums& game, const TeamTable* teams, int visiting, int home);

// "Kansas City": a club of the game as box scores write its city.
const std::string& club_name(const GameClubs& clubs, int side);

// The lineups against their TOTALS; the runs of the team line, the line
// score and TOTALS; the decisions; each side's pitchers against the other
// side's TOTALS, notes and innings; each side's plate appearances against
// its runs, runners left on base and outs. Each disagreement is one
// finding, naming the fault of the game that explains it.
void compare_game(GameSums& game, const GameCast& cast, FindingLog& log);

// The finding of a game whose notes give no LOB for a club or both, for a
// file whose other games give them, on the batting notes' first line (or
// the IP line); nullopt when the notes give both or the game never reached
// its pitching lines. Its cause is a fault of the game that upsets the
// notes, if any.
std::optional<Finding> missing_left_on_base(const GameSums& game);

}  // namespace scorby
