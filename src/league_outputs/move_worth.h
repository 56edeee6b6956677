// What each move was worth: the final standings taken again without the
// move, from the records kept by date during the one scan (no box file is
// read again), and the change in each team's points by category and in
// total. Without a move, a player it dropped stays on the team, a player
// it added never arrives by it, and the later moves naming him take effect
// as written (or are passed over, as the ledger passes over such moves).
#pragma once

#include <cstddef>
#include <vector>

#include "league_figures/dated_records.h"
#include "league_figures/innings_cap.h"
#include "league_files/ledger.h"
#include "league_files/moves.h"
#include "league_outputs/text_output.h"
#include "registry/registry.h"

namespace scorby {

// One move's worth: what the move added to each ranked team's points,
// doubled as the standings keep them (its standings less those without
// it). In each category the changes sum to zero.
struct MoveWorth {
  const Move* move = nullptr;
  std::vector<std::vector<int>> half_points;  // [ranked team][category]
  std::vector<int> total_half_points;         // [ranked team]
};

// Every move that took effect inside the window, in the order the moves
// took effect; the teams are the ranked ones, in the league's order.
struct MovesWorth {
  std::vector<std::size_t> teams;  // places in the league's teams
  std::vector<MoveWorth> moves;
};

// What the ledgers are kept again from, and the records the figures come
// from. Each move's player must have been wanted by the dated records
// from the move's effective date (want_moved_players).
struct WorthSources {
  const Registry& registry;
  const std::vector<TeamRosters>& rosters;
  const std::vector<Move>& moves;
  const std::vector<Team>& teams;
  const DatedRecords<Batter>& batters;
  const DatedRecords<Pitcher>& pitchers;
  const CapTally* cap = nullptr;  // the scan's, under an innings cap
};

// Before the scan: the players of every move, cut at the moves' dates, so
// that the stints of the ledgers kept without any one move have their
// figures in the records.
void want_moved_players(const std::vector<Move>& moves, DatedRecords<Batter>& batters,
                        DatedRecords<Pitcher>& pitchers);

// The worth of each move of `league`'s window; `league` holds the figures
// with every move, and its rules. The standings without a move are the
// final standings, with the league's minimums; under an innings cap each
// team's pitching counts through the date it reached the cap with every
// move.
MovesWorth moves_worth(const LeagueFigures& league, const WorthSources& sources);

}  // namespace scorby
