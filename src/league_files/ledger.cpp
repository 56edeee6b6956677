#include "league_files/ledger.h"

#include <algorithm>

namespace scorby {

namespace {

bool on_roster(const Member& member) {
  return !member.stints.empty() && !member.stints.back().until;
}

// The first member of that name who is on the roster now, or failing
// that (with `or_off`) the first of that name.
Member* member_named(std::vector<Member>& members, const RosterEntry& player, bool or_off) {
  Member* off = nullptr;
  for (Member& m : members) {
    if (!same_roster_name(m.player, player)) continue;
    if (on_roster(m)) return &m;
    if (off == nullptr) off = &m;
  }
  return or_off ? off : nullptr;
}

// A drop and an add of one date leave the stretch unbroken; an add and a
// drop of one date make none.
bool add(std::vector<Member>& members, const Move& move) {
  if (member_named(members, move.player, false) != nullptr) return false;
  Member* member = member_named(members, move.player, true);
  if (member == nullptr) {
    members.push_back({move.player, {}});
    member = &members.back();
  }
  if (!member->stints.empty() && member->stints.back().until == move.date) {
    member->stints.back().until.reset();
  } else {
    member->stints.push_back({move.date, std::nullopt, move.line});
  }
  return true;
}

bool drop(std::vector<Member>& members, const Move& move) {
  Member* member = member_named(members, move.player, false);
  if (member == nullptr) return false;
  if (member->stints.back().from == move.date) {
    member->stints.pop_back();
  } else {
    member->stints.back().until = move.date;
  }
  return true;
}

MoveMessage refusal(const Move& move, const std::vector<Team>& teams, const char* what) {
  return {
      move.line, what,
      teams[move.team].name + (move.side == Side::kBatting ? " batter " : " pitcher ") + move.name};
}

}  // namespace

std::vector<TeamLedger> keep_ledgers(const std::vector<TeamRosters>& rosters,
                                     const std::vector<Move>& moves, const std::vector<Team>& teams,
                                     std::vector<MoveMessage>& messages) {
  std::vector<TeamLedger> ledgers(rosters.size());
  for (std::size_t t = 0; t < rosters.size(); ++t) {
    for (std::size_t side = 0; side < 2; ++side) {
      if (rosters[t][side] == nullptr) continue;
      ledgers[t].kept[side] = true;
      for (const RosterEntry& entry : *rosters[t][side]) {
        ledgers[t].members[side].push_back({entry, {Stint{}}});
      }
    }
  }
  std::vector<const Move*> in_order;
  in_order.reserve(moves.size());
  for (const Move& move : moves) in_order.push_back(&move);
  std::stable_sort(in_order.begin(), in_order.end(),
                   [](const Move* a, const Move* b) { return a->date < b->date; });
  for (const Move* move : in_order) {
    TeamLedger& ledger = ledgers[move->team];
    const std::size_t side = side_index(move->side);
    if (!ledger.kept[side]) {
      messages.push_back(refusal(*move, teams, "Move for a roster that cannot be opened"));
      continue;
    }
    std::vector<Member>& members = ledger.members[side];
    if (move->verb == MoveVerb::kAdd ? add(members, *move) : drop(members, *move)) {
      ledger.moves.push_back(move);
    } else {
      messages.push_back(refusal(*move, teams,
                                 move->verb == MoveVerb::kAdd
                                     ? "Add of a player already on the roster"
                                     : "Drop of a player not on the roster"));
    }
  }
  return ledgers;
}

}  // namespace scorby
