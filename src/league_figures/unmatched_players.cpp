/*
 * Reports the rostered and added players that no record matches. For each team, say_roster goes
 * through the batters and then the pitchers: a player from the roster file is reported at once,
 * while one who came by a move is collected. Only after the last team are the collected messages
 * sorted by their line in the moves file and printed.
 */
#include "league_figures/unmatched_players.h"

#include <algorithm>
#include <optional>

#include "reports/unmatched_names.h"
#include "text/text_file.h"

namespace scorby {

namespace {

// A message held back until all teams are done, with the moves file line it sorts by.
struct Unmatched {
  long long line = 0;
  std::string text;
};

std::string unmatched_text(const Registry& registry, RosterKind kind, const RosterEntry& player,
                           long long line, const std::string& path, const std::string& games) {
  return "\"" + full_name(field_text(player.first), field_text(player.last)) + "\" on line " +
         std::to_string(line) + " in " + path + " matches no " +
         (kind == RosterKind::kBatters ? "batter" : "pitcher") + " in " + games + "; " +
         closest_records(registry, kind, player) + ".";
}

// The line numbers of a roster file's entries, read again only when one
// of them matches no player.
std::vector<long long> entry_lines(const std::string& path) {
  int error = 0;
  bool regular = false;
  std::vector<long long> lines;
  std::FILE* file = open_text_file(path, error, regular);
  if (file == nullptr) return lines;
  std::vector<NumberedEntry> entries;
  read_numbered_entries(file, entries);
  std::fclose(file);
  for (const NumberedEntry& e : entries) lines.push_back(e.line);
  return lines;
}

// One roster's players of no record: its lines said at once, its adds
// kept to be said in the moves file's order.
void say_roster(const Registry& registry, const RosteredTeam& team, const TeamLedger& ledger,
                RosterKind kind, const std::string& moves_path, const std::string& games,
                std::vector<Unmatched>& added, std::FILE* err) {
  const bool batting = kind == RosterKind::kBatters;
  const std::optional<Roster>& roster = batting ? team.batting : team.pitching;
  if (!roster) return;
  const std::string& path = batting ? team.team.batting_roster : team.team.pitching_roster;
  const std::vector<Member>& members =
      ledger.members[side_index(batting ? Side::kBatting : Side::kPitching)];
  // Filled at the first unmatched player, so a roster file is read at most once here, and not at
  // all when everyone matches.
  std::optional<std::vector<long long>> lines;
  for (std::size_t m = 0; m < members.size(); ++m) {
    const Member& member = members[m];
    if (on_record(registry, kind, member.player)) continue;
    // The ledger's members begin with the roster file's entries in file order, so an index below
    // the roster's size is also the index of the entry's line; members after that came by moves.
    if (m < roster->size()) {
      if (!lines) lines = entry_lines(path);
      const long long line = m < lines->size() ? (*lines)[m] : 0;
      std::fprintf(err, "%s\n",
                   unmatched_text(registry, kind, member.player, line, path, games).c_str());
    } else if (const Stint* first = first_stretch(member)) {
      // Added onto reserve the day he came, he is told at that add too.
      const long long line = first->added_on;
      added.push_back(
          {line, unmatched_text(registry, kind, member.player, line, moves_path, games)});
    }
  }
}

}  // namespace

// The two lists run in parallel: ledgers[t] must be the ledger of teams[t].
void say_unmatched_players(const Registry& registry, const std::vector<RosteredTeam>& teams,
                           const std::vector<TeamLedger>& ledgers, const std::string& moves_path,
                           const std::string& games, std::FILE* err) {
  std::vector<Unmatched> added;
  for (std::size_t t = 0; t < teams.size(); ++t) {
    for (const RosterKind kind : {RosterKind::kBatters, RosterKind::kPitchers}) {
      say_roster(registry, teams[t], ledgers[t], kind, moves_path, games, added, err);
    }
  }
  // The sort is stable so that messages with the same line keep the order of teams, batters before
  // pitchers.
  std::stable_sort(added.begin(), added.end(),
                   [](const Unmatched& a, const Unmatched& b) { return a.line < b.line; });
  for (const Unmatched& a : added) std::fprintf(err, "%s\n", a.text.c_str());
  std::fflush(err);
}

}  // namespace scorby
