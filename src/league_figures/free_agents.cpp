/*
 * Picks out the players on no team and lays them out as report lines. The records of members still
 * on a team go into one set, by address, and the registry's lists are then walked for records
 * outside it, narrowed to one league when the whole ledger agrees on it. The sorted pointers lead
 * back into the registry, so it must outlive them.
 */
#include "league_figures/free_agents.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "reports/rates.h"

namespace scorby {

namespace {

// The one league every roster line names; kNoLeague when they do not all
// name the same.
std::uint8_t rostered_league(const std::vector<TeamLedger>& ledgers) {
  // Stays so when no ledger has a member, which leaves both leagues in. A single untagged line has
  // the same effect.
  std::uint8_t league = kNoLeague;
  bool first = true;
  for (const TeamLedger& ledger : ledgers) {
    for (const std::vector<Member>& side : ledger.members) {
      for (const Member& member : side) {
        const std::uint8_t tag = member.player.league;
        if (tag != kAmericanLeague && tag != kNationalLeague) return kNoLeague;
        if (!first && tag != league) return kNoLeague;
        league = tag;
        first = false;
      }
    }
  }
  return league;
}

template <class Record>
void keep_on_teams(const RosterFigures<Record>& players, std::unordered_set<const void*>& on) {
  for (const PlayerFigures<Record>& p : players) {
    // A player gone from this team is passed over here, but still gets in through the figures of
    // another team that has him.
    if (!p.gone && p.record != nullptr) on.insert(p.record);
  }
}

template <class Record>
bool name_before(const Record& a, const Record& b) {
  const int last = std::strcmp(a.last, b.last);
  return last != 0 ? last < 0 : std::strcmp(a.first, b.first) < 0;
}

template <class Record, class Amount>
std::vector<const Record*> agents_of(const Record* head, const std::unordered_set<const void*>& on,
                                     std::uint8_t league, Amount amount) {
  std::vector<const Record*> agents;
  for (const Record* r = head; r != nullptr; r = r->next) {
    if (on.count(r) == 0 && (league == kNoLeague || r->league == league)) agents.push_back(r);
  }
  std::sort(agents.begin(), agents.end(), [&](const Record* a, const Record* b) {
    const auto x = amount(*a);
    const auto y = amount(*b);
    // The names decide only between equal amounts, keeping the order steady for players with, say,
    // no at bats.
    return x != y ? x > y : name_before(*a, *b);
  });
  return agents;
}

}  // namespace

FreeAgents free_agents(const Registry& registry, const std::vector<TeamLedger>& ledgers,
                       const std::vector<TeamFigures>& figures) {
  std::unordered_set<const void*> on;
  for (const TeamFigures& team : figures) {
    keep_on_teams(team.batting, on);
    keep_on_teams(team.pitching, on);
  }
  const std::uint8_t league = rostered_league(ledgers);
  return {
      agents_of(registry.batters.head, on, league, [](const Batter& b) { return b.ab; }),
      agents_of(registry.pitchers.head, on, league, [](const Pitcher& p) { return outs_of(p); })};
}

template <class Record>
ReportLines<Record> free_agent_lines(const std::vector<const Record*>& players,
                                     std::vector<RosterEntry>& entries) {
  // Sized in full before the loop, because each line keeps a pointer into this list. The caller
  // must keep it alive and unresized while the lines are used.
  entries.assign(players.size(), RosterEntry{});
  ReportLines<Record> lines;
  lines.reserve(players.size());
  for (std::size_t i = 0; i < players.size(); ++i) {
    RosterEntry& entry = entries[i];
    // Copies the entry's full array, so the record's name field must be at least as long.
    std::memcpy(entry.first, players[i]->first, sizeof entry.first);
    std::memcpy(entry.last, players[i]->last, sizeof entry.last);
    entry.league = players[i]->league;
    lines.push_back({&entry, players[i], ""});
  }
  return lines;
}

// The template's body is in this source file, so other sources can link only to the two kinds
// instantiated here.
template ReportLines<Batter> free_agent_lines(const std::vector<const Batter*>&,
                                              std::vector<RosterEntry>&);
template ReportLines<Pitcher> free_agent_lines(const std::vector<const Pitcher*>&,
                                               std::vector<RosterEntry>&);

}  // namespace scorby
