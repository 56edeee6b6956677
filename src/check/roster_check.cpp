#include "check/roster_check.h"

#include <cstring>
#include <vector>

#include "check/closest_names.h"
#include "check/team_line_check.h"
#include "registry/league.h"
#include "reports/roster.h"
#include "text/line_reader.h"
#include "text/text_file.h"

namespace scorby {

namespace {

// Records further from a roster name than this are no suggestion.
constexpr int kNearName = 3;
constexpr std::size_t kSuggestions = 3;

// The names of a league's records nearest to `wanted`, as "Doe (TOR)".
template <class Record>
std::string nearest(const Record* head, const std::string& wanted, std::uint8_t league) {
  std::vector<const Record*> best;
  int best_distance = kNearName + 1;
  for (const Record* r = head; r != nullptr; r = r->next) {
    if (league < kAnyLeague && r->league != league) continue;
    const int distance = edit_distance(wanted, full_name(r->first, r->last));
    if (distance < best_distance) {
      best_distance = distance;
      best.clear();
    }
    if (distance == best_distance && best.size() < kSuggestions) best.push_back(r);
  }
  std::string names;
  for (const Record* r : best) {
    if (!names.empty()) names += ", ";
    names += full_name(r->first, r->last) + " (" + r->team + ")";
  }
  return names;
}

}  // namespace

void check_roster(const Registry& registry, const std::string& path, RosterKind kind,
                  FindingLog& log) {
  const bool batters = kind == RosterKind::kBatters;
  int error = 0;
  bool regular = false;
  std::FILE* file = open_text_file(path, error, regular);
  if (file == nullptr) {
    print_unlined(log, path,
                  format_text("cannot be opened (%s): scorby prints no %s report",
                              std::strerror(error), batters ? "batting" : "pitching"));
    return;
  }
  LineReader reader(file);
  TokenLine line;
  RosterEntry entry;
  for (long long number = 1; read_token_line(reader, line) >= 0; ++number) {
    if (!roster_entry_of(line, entry)) continue;
    const std::string_view first = field_text(entry.first);
    const std::string_view last = field_text(entry.last);
    const bool found =
        batters ? find_batter(registry, first, last, entry.league, NameMatch::kExact) != nullptr
                : find_pitcher(registry, first, last, entry.league) != nullptr;
    if (found) continue;
    const std::string wanted = full_name(first, last);
    // The same name in the other league: a tag that names the wrong one.
    const std::uint8_t other = entry.league == kAmericanLeague   ? kNationalLeague
                               : entry.league == kNationalLeague ? kAmericanLeague
                                                                 : kNoLeague;
    const bool in_other =
        other != kNoLeague &&
        (batters ? find_batter(registry, first, last, other, NameMatch::kExact) != nullptr
                 : find_pitcher(registry, first, last, other) != nullptr);
    const std::string near = batters ? nearest(registry.batters.head, wanted, entry.league)
                                     : nearest(registry.pitchers.head, wanted, entry.league);
    const char* of_league = entry.league == kAmericanLeague   ? " of the American League"
                            : entry.league == kNationalLeague ? " of the National League"
                                                              : "";
    std::string hint = near.empty() ? "no name is near it" : "closest: " + near;
    if (in_other) hint = format_text("he plays in the %s", league_name(other));
    add_finding(
        log, number,
        format_text("\"%s\" matches no %s%s in the games: the report prints dashes for "
                    "him; %s",
                    wanted.c_str(), batters ? "batter" : "pitcher", of_league, hint.c_str()));
  }
  std::fclose(file);
  print_pending(log, path);
}

}  // namespace scorby
