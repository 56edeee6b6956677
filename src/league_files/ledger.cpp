/*
 * Replays the moves over the first day's rosters to find who was on which team when. keep_ledgers
 * gives each roster line an open stint, sorts the moves, and passes them one at a time through
 * refused and, if nothing stands against the move, take_effect. The state between moves is the
 * stretches themselves: a member is on the roster while the last stretch of either of his lists
 * has no end. take_effect uses the members it looks up without a check, so refused must come first
 * on the same ledgers.
 */
#include "league_files/ledger.h"

#include <algorithm>

namespace scorby {

namespace {

bool open(const std::vector<Stint>& stretches) {
  return !stretches.empty() && !stretches.back().until;
}

bool is_reserved(const Member& member) { return open(member.reserved); }

bool on_roster(const Member& member) { return open(member.stints) || is_reserved(member); }

// A stretch that ended on this date goes on unbroken; one begun on it and
// ended on it is none.
void begin_stretch(std::vector<Stint>& stretches, int date, long long line) {
  // A drop and an add both on 610 turn -..610 back into -..-, and the stretch keeps its old `from`
  // and `added_on`.
  if (!stretches.empty() && stretches.back().until == date) {
    stretches.back().until.reset();
  } else {
    stretches.push_back({date, std::nullopt, line});
  }
}

void end_stretch(std::vector<Stint>& stretches, int date) {
  // A first-day stretch has no `from`, which equals no date, so it is closed and not removed. The
  // list must not be empty.
  if (stretches.back().from == date) {
    stretches.pop_back();
  } else {
    stretches.back().until = date;
  }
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

void add(std::vector<Member>& members, const Move& move) {
  // Former members are searched too, so a player dropped on 610 and added on 701 gets a second
  // stint in his old entry, not a second entry.
  Member* member = member_named(members, move.player, true);
  if (member == nullptr) {
    members.push_back({move.player, {}, {}});
    member = &members.back();
  }
  begin_stretch(member->stints, move.effective, move.line);
}

// A drop ends the player's time on the team, active or on reserve.
void drop(Member& member, const Move& move) {
  end_stretch(is_reserved(member) ? member.reserved : member.stints, move.effective);
}

// Between active and reserve: the one stretch ends where the other begins.
void switch_stretch(std::vector<Stint>& ending, std::vector<Stint>& beginning, const Move& move) {
  end_stretch(ending, move.effective);
  begin_stretch(beginning, move.effective, move.line);
}

const char* side_word(Side side) { return side == Side::kBatting ? " batter " : " pitcher "; }

MoveMessage refusal(const Move& move, const std::vector<Team>& teams, const char* what) {
  std::string detail = teams[move.team].name + side_word(move.side) + move.name;
  if (move.verb == MoveVerb::kTrade) detail += " to " + teams[move.other].name;
  return {move.line, what, std::move(detail)};
}

// Why the move cannot take effect on the ledgers as they stand; nullptr
// when it can.
const char* refused(std::vector<TeamLedger>& ledgers, const Move& move) {
  const std::size_t side = side_index(move.side);
  TeamLedger& ledger = ledgers[move.team];
  // Comes first, as a roster not given has no members: an add would start one, and other moves
  // would report the player as missing. A trade needs both teams' rosters.
  if (!ledger.kept[side] || (move.verb == MoveVerb::kTrade && !ledgers[move.other].kept[side])) {
    return "Move for a roster that cannot be opened";
  }
  // Former members do not count here, which is what allows an add after a drop.
  const Member* member = member_named(ledger.members[side], move.player, false);
  switch (move.verb) {
    case MoveVerb::kAdd:
      return member != nullptr ? "Add of a player already on the roster" : nullptr;
    case MoveVerb::kDrop:
      return member == nullptr ? "Drop of a player not on the roster" : nullptr;
    case MoveVerb::kReserve:
      if (member == nullptr) return "Reserve of a player not on the roster";
      return is_reserved(*member) ? "Reserve of a player already on reserve" : nullptr;
    case MoveVerb::kActivate:
      return member == nullptr || !is_reserved(*member) ? "Activate of a player not on reserve"
                                                        : nullptr;
    case MoveVerb::kTrade:
      if (member == nullptr) return "Trade of a player not on the roster";
      // This also refuses a team's trade with itself, since the player is then found on the other
      // side.
      return member_named(ledgers[move.other].members[side], move.player, false) != nullptr
                 ? "Trade of a player already on the other team"
                 : nullptr;
  }
  return nullptr;
}

void take_effect(std::vector<TeamLedger>& ledgers, const Move& move) {
  const std::size_t side = side_index(move.side);
  TeamLedger& ledger = ledgers[move.team];
  std::vector<Member>& members = ledger.members[side];
  ledger.moves.push_back(&move);
  switch (move.verb) {
    case MoveVerb::kAdd:
      add(members, move);
      break;
    case MoveVerb::kDrop:
      drop(*member_named(members, move.player, false), move);
      break;
    case MoveVerb::kReserve: {
      Member& member = *member_named(members, move.player, false);
      switch_stretch(member.stints, member.reserved, move);
      break;
    }
    case MoveVerb::kActivate: {
      Member& member = *member_named(members, move.player, false);
      switch_stretch(member.reserved, member.stints, move);
      break;
    }
    case MoveVerb::kTrade:
      // The drop closes whichever stretch is open and the add opens an active one: a player
      // reserved on 601 and traded on 603 is active for the new team from 603.
      drop(*member_named(members, move.player, false), move);
      add(ledgers[move.other].members[side], move);
      ledgers[move.other].moves.push_back(&move);
      break;
  }
}

}  // namespace

// A member added and reserved on 605, then activated on 610, has reserve 605..610 and a stint from
// 610, so the reserve comes first. The pointer is into the member's own lists and lasts while they
// are unchanged.
const Stint* first_stretch(const Member& member) {
  if (!member.stints.empty() && !member.reserved.empty()) {
    // No date is the first day, before any other.
    return member.reserved.front().from < member.stints.front().from ? &member.reserved.front()
                                                                     : &member.stints.front();
  }
  if (!member.stints.empty()) return &member.stints.front();
  return member.reserved.empty() ? nullptr : &member.reserved.front();
}

bool takes_effect_before(const Move* a, const Move* b) {
  return a->effective != b->effective ? a->effective < b->effective : a->date < b->date;
}

bool on_team(const Member& member, int date) {
  return holds(member.stints, date) || holds(member.reserved, date);
}

std::vector<TeamLedger> keep_ledgers(const std::vector<TeamRosters>& rosters,
                                     const std::vector<Move>& moves, const std::vector<Team>& teams,
                                     std::vector<MoveMessage>& messages, const Move* left_out) {
  std::vector<TeamLedger> ledgers(rosters.size());
  for (std::size_t t = 0; t < rosters.size(); ++t) {
    for (std::size_t side = 0; side < 2; ++side) {
      if (rosters[t][side] == nullptr) continue;
      ledgers[t].kept[side] = true;
      for (const RosterEntry& entry : *rosters[t][side]) {
        // An empty Stint has neither end set. Two equal roster lines become two members.
        ledgers[t].members[side].push_back({entry, {Stint{}}, {}});
      }
    }
  }
  std::vector<const Move*> in_order;
  in_order.reserve(moves.size());
  for (const Move& move : moves) {
    // Compared by address, so an equal copy of a move would leave nothing out.
    if (&move != left_out) in_order.push_back(&move);
  }
  std::stable_sort(in_order.begin(), in_order.end(), takes_effect_before);
  for (const Move* move : in_order) {
    // Each check sees the ledgers as the earlier moves left them. A refused move changes nothing,
    // so later ones are judged as if it were not written. Messages come in this order, not the
    // file's.
    if (const char* why = refused(ledgers, *move)) {
      messages.push_back(refusal(*move, teams, why));
    } else {
      take_effect(ledgers, *move);
    }
  }
  return ledgers;
}

}  // namespace scorby
