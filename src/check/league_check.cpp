#include "check/league_check.h"

#include <algorithm>
#include <array>

#include "calendar/day_count.h"
#include "check/roster_check.h"
#include "league_files/ledger.h"
#include "reports/roster.h"

namespace scorby {

namespace {

constexpr RosterKind kKinds[] = {RosterKind::kBatters, RosterKind::kPitchers};

// A member of a team's roster, with the record his name finds.
struct Placed {
  std::size_t team = 0;
  const Member* member = nullptr;
  const void* record = nullptr;
  long long roster_line = 0;  // 0: added by a move
};

const void* record_of(const Registry& registry, RosterKind kind, const RosterEntry& player) {
  if (kind == RosterKind::kBatters) return rostered_batter(registry, player);
  return rostered_pitcher(registry, player);
}

// The same player: the same record, or without one the same roster name.
bool same_player(const Placed& a, const Placed& b) {
  if (a.record != nullptr || b.record != nullptr) return a.record == b.record;
  return same_roster_name(a.member->player, b.member->player);
}

std::string name_of(const RosterEntry& player) {
  return full_name(field_text(player.first), field_text(player.last));
}

std::string day_text(std::optional<int> date) { return date ? iso_date(*date) : "the first day"; }

// The findings that name a roster file's line or a moves file's line.
struct LeagueFindings {
  std::vector<std::vector<Finding>> rosters;  // by team, then kind: team * 2 + kind
  std::vector<Finding> moves;
};

// The same player on the roster twice, on its lines of the first day.
void find_doubles(const std::vector<Placed>& placed, std::vector<Finding>& findings) {
  for (std::size_t i = 0; i < placed.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (placed[j].roster_line == 0 || placed[i].roster_line == 0) continue;
      if (!same_player(placed[i], placed[j])) continue;
      findings.push_back(
          {placed[i].roster_line,
           format_text("\"%s\" is the player of line %lld too: he counts twice in "
                       "the team's totals",
                       name_of(placed[i].member->player).c_str(), placed[j].roster_line),
           0, FindingKind::kRosterTwice});
      break;
    }
  }
}

// Where two stints of one player on two teams overlap: told where the
// later of them began, on the roster line of the first day or on the add.
void find_overlap(const LeagueToCheck& league, const Placed& a_player, const Stint& a,
                  const Placed& b_player, const Stint& b, std::size_t kind,
                  LeagueFindings& findings) {
  const bool a_later = !b.from || (a.from && *a.from >= *b.from);
  const Stint& later = a_later ? a : b;
  const Stint& earlier = a_later ? b : a;
  if (earlier.until && later.from && *later.from >= *earlier.until) return;
  const Placed& at = a_later ? a_player : b_player;
  const Placed& other = a_later ? b_player : a_player;
  const std::string message =
      format_text("\"%s\" is on the roster of %s too from %s on: his games count for both teams",
                  name_of(at.member->player).c_str(), league.teams[other.team].name.c_str(),
                  day_text(later.from).c_str());
  if (later.added_on != 0) {
    findings.moves.push_back({later.added_on, message, 0, FindingKind::kTwoTeams});
  } else {
    findings.rosters[at.team * 2 + kind].push_back(
        {at.roster_line, message, 0, FindingKind::kTwoTeams});
  }
}

// A player on two teams at once.
void find_shared(const LeagueToCheck& league, const std::vector<Placed>& placed, std::size_t kind,
                 LeagueFindings& findings) {
  for (std::size_t i = 0; i < placed.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (placed[i].team == placed[j].team || !same_player(placed[i], placed[j])) continue;
      for (const Stint& a : placed[i].member->stints) {
        for (const Stint& b : placed[j].member->stints) {
          find_overlap(league, placed[i], a, placed[j], b, kind, findings);
        }
      }
    }
  }
}

// A message's sentence as a finding goes on with it: its first capital
// lowered.
std::string lowered_first(std::string text) {
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z')
    text[0] = static_cast<char>(text[0] - 'A' + 'a');
  return text;
}

std::string passed_over_finding(const MoveMessage& m) {
  std::string text = lowered_first(m.what);
  if (!m.detail.empty()) text += " (\"" + m.detail + "\")";
  return text + ": scorby-league passes the move over";
}

// In line order, each finding once: a player listed twice meets the
// other team's player twice.
void print_sorted(FindingLog& log, const std::string& path, std::vector<Finding>& findings) {
  std::stable_sort(findings.begin(), findings.end(),
                   [](const Finding& a, const Finding& b) { return a.line < b.line; });
  for (std::size_t i = 0; i < findings.size(); ++i) {
    const auto same = [&](const Finding& f) {
      return f.line == findings[i].line && f.message == findings[i].message;
    };
    if (std::any_of(findings.begin(), findings.begin() + static_cast<std::ptrdiff_t>(i), same)) {
      continue;
    }
    add_finding(log, findings[i].kind, findings[i].line, findings[i].message);
  }
  print_pending(log, path);
}

// Every team's two rosters as read, with their line numbers; a roster that
// cannot be opened is told at once and not given.
struct ReadRosters {
  std::vector<std::array<std::vector<NumberedEntry>, 2>> numbered;
  std::vector<std::array<Roster, 2>> rosters;
  std::vector<TeamRosters> given;
};

void read_rosters(const std::vector<Team>& teams, FindingLog& log, ReadRosters& read) {
  read.numbered.resize(teams.size());
  read.rosters.resize(teams.size());
  read.given.resize(teams.size());
  for (std::size_t t = 0; t < teams.size(); ++t) {
    const std::string paths[] = {teams[t].batting_roster, teams[t].pitching_roster};
    for (std::size_t k = 0; k < 2; ++k) {
      if (!read_checked_roster(paths[k], kKinds[k], log, read.numbered[t][k])) continue;
      for (const NumberedEntry& e : read.numbered[t][k]) read.rosters[t][k].push_back(e.entry);
      read.given[t][k] = &read.rosters[t][k];
    }
  }
}

// One team's members of one roster, with the record each name finds; a
// name that finds none is told on its roster line or on its first add.
std::vector<Placed> place_team(const Registry& registry, const std::vector<Member>& members,
                               const std::vector<NumberedEntry>& numbered, std::size_t team,
                               std::size_t kind, LeagueFindings& findings) {
  std::vector<Placed> placed;
  placed.reserve(members.size());
  for (std::size_t m = 0; m < members.size(); ++m) {
    const bool from_file = m < numbered.size();
    placed.push_back({team, &members[m], record_of(registry, kKinds[kind], members[m].player),
                      from_file ? numbered[m].line : 0});
    std::string unmatched = unmatched_finding(registry, kKinds[kind], members[m].player);
    if (unmatched.empty()) continue;
    if (from_file) {
      findings.rosters[team * 2 + kind].push_back(
          {numbered[m].line, unmatched, 0, FindingKind::kRosterName});
    } else if (const Stint* first = first_stretch(members[m])) {
      findings.moves.push_back({first->added_on, unmatched, 0, FindingKind::kRosterName});
    }
  }
  find_doubles(placed, findings.rosters[team * 2 + kind]);
  return placed;
}

}  // namespace

void check_league(const Registry& registry, const LeagueToCheck& league,
                  std::optional<int> last_date, FindingLog& log) {
  for (const LeagueFileFault& fault : league.faults) {
    add_finding(log, FindingKind::kLeagueLine, fault.line,
                lowered_first(fault.what) + ": scorby-league stops at it");
  }
  print_pending(log, league.path);
  const std::size_t team_count = league.teams.size();
  ReadRosters read;
  read_rosters(league.teams, log, read);
  LeagueFindings findings;
  findings.rosters.resize(team_count * 2);
  std::vector<MoveMessage> passed_over = league.passed_over;
  const std::vector<TeamLedger> ledgers =
      keep_ledgers(read.given, league.moves, league.teams, passed_over);
  for (const MoveMessage& m : passed_over) {
    findings.moves.push_back({m.line, passed_over_finding(m), 0, FindingKind::kMovePassedOver});
  }
  for (std::size_t k = 0; k < 2; ++k) {
    std::vector<Placed> placed;
    for (std::size_t t = 0; t < team_count; ++t) {
      const std::vector<Placed> team =
          place_team(registry, ledgers[t].members[k], read.numbered[t][k], t, k, findings);
      placed.insert(placed.end(), team.begin(), team.end());
    }
    find_shared(league, placed, k, findings);
  }
  for (const Move& move : league.moves) {
    if (!last_date || move.effective <= *last_date) continue;
    const std::string when = move.effective == move.date
                                 ? "is dated " + iso_date(move.date)
                                 : "takes effect on " + iso_date(move.effective) +
                                       " (the lineup day after " + iso_date(move.date) + ")";
    findings.moves.push_back(
        {move.line,
         format_text("the move %s, after the last box file (%s): it changes no game read",
                     when.c_str(), iso_date(*last_date).c_str()),
         0, FindingKind::kMoveAfterFiles});
  }
  for (std::size_t t = 0; t < team_count; ++t) {
    print_sorted(log, league.teams[t].batting_roster, findings.rosters[t * 2]);
    print_sorted(log, league.teams[t].pitching_roster, findings.rosters[t * 2 + 1]);
  }
  if (!league.moves_path.empty()) print_sorted(log, league.moves_path, findings.moves);
}

}  // namespace scorby
