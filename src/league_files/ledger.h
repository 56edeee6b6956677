// Who is on which team when: each team's rosters of the first day, changed
// by the moves in the order they take effect (the moves of one day in the
// order of their own dates, then in file order).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "league_files/moves.h"
#include "reports/roster.h"

namespace scorby {

// An unbroken stretch on a team, active or on reserve: the games from
// `from` on and before `until`.
struct Stint {
  std::optional<int> from;   // none: on the team from the first day
  std::optional<int> until;  // the day the stretch ends; none: it never does
  long long added_on = 0;    // the moves file's line of the move that began it; 0: none
  bool holds(int date) const { return (!from || *from <= date) && (!until || date < *until); }
};

// Whether one of the stints holds the date: asked for every holder of
// every record that gains in a game, so inline.
inline bool holds(const std::vector<Stint>& stints, int date) {
  for (const Stint& stint : stints) {
    if (stint.holds(date)) return true;
  }
  return false;
}

// A roster line, or a player added: everyone who was ever on one roster of
// a team, with his stretches on it in date order: those active, whose
// games count for the team, and those on reserve, whose games count for
// nobody.
struct Member {
  RosterEntry player;
  std::vector<Stint> stints;
  std::vector<Stint> reserved;
};

// Whether the member is on the team on that date, active or on reserve.
bool on_team(const Member& member, int date);

// The member's first stretch on the team, active or (when he was reserved
// on the day he came) on reserve; nullptr for none.
const Stint* first_stretch(const Member& member);

// Whether move `a` takes effect before `b`: by the dates they take effect,
// then by their own dates (a stable sort keeps the lines' order).
bool takes_effect_before(const Move* a, const Move* b);

// One team's ledger. A roster that could not be opened (no roster given)
// has no members and takes no move.
struct TeamLedger {
  std::array<std::vector<Member>, 2> members;  // by Side: the roster's lines, then the added
  std::array<bool, 2> kept{};                  // whether the roster was given
  std::vector<const Move*> moves;              // those that took effect, in date order
};

// The rosters of one team as read, by Side; nullptr for one that
// could not be read.
using TeamRosters = std::array<const Roster*, 2>;

// The ledger of every team, the moves taken as their effective dates say.
// A drop of a player not on that roster on that date, an add of one
// already on it, a reserve of one not on it or on reserve already, an
// activate of one not on reserve, a trade of one not on the team or on
// the other team already, or a move for a roster not given, is passed
// over with its message in `messages`; a trade is passed over whole. A
// trade is among the moves of both its teams. `left_out`, one of `moves`,
// is taken as if it were not written (what a move was worth is the
// standings without it). `moves` must outlive the ledgers.
std::vector<TeamLedger> keep_ledgers(const std::vector<TeamRosters>& rosters,
                                     const std::vector<Move>& moves, const std::vector<Team>& teams,
                                     std::vector<MoveMessage>& messages,
                                     const Move* left_out = nullptr);

inline std::size_t side_index(Side side) { return side == Side::kBatting ? 0 : 1; }

}  // namespace scorby
