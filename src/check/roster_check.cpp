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

// Whether the records hold the player as the report looks him up.
bool on_record(const Registry& registry, RosterKind kind, std::string_view first,
               std::string_view last, std::uint8_t league) {
  return kind == RosterKind::kBatters
             ? find_batter(registry, first, last, league, NameMatch::kExact) != nullptr
             : find_pitcher(registry, first, last, league) != nullptr;
}

}  // namespace

std::string unmatched_finding(const Registry& registry, RosterKind kind, const RosterEntry& entry) {
  const std::string_view first = field_text(entry.first);
  const std::string_view last = field_text(entry.last);
  if (on_record(registry, kind, first, last, entry.league)) return {};
  const bool batters = kind == RosterKind::kBatters;
  const std::string wanted = full_name(first, last);
  std::string hint = batters ? nearest(registry.batters.head, wanted, entry.league)
                             : nearest(registry.pitchers.head, wanted, entry.league);
  hint = hint.empty() ? "no name is near it" : "closest: " + hint;
  const char* of_league = "";
  if (entry.league == kAmericanLeague || entry.league == kNationalLeague) {
    of_league =
        entry.league == kAmericanLeague ? " of the American League" : " of the National League";
    // The same name in the other league: a tag that names the wrong one.
    const std::uint8_t other = entry.league == kAmericanLeague ? kNationalLeague : kAmericanLeague;
    if (on_record(registry, kind, first, last, other)) {
      hint = format_text("he plays in the %s", league_name(other));
    }
  }
  return format_text("\"%s\" matches no %s%s in the games: the report prints dashes for him; %s",
                     wanted.c_str(), batters ? "batter" : "pitcher", of_league, hint.c_str());
}

bool read_checked_roster(const std::string& path, RosterKind kind, FindingLog& log,
                         std::vector<NumberedEntry>& entries) {
  int error = 0;
  bool regular = false;
  std::FILE* file = open_text_file(path, error, regular);
  if (file == nullptr) {
    print_unlined(
        log, path,
        format_text("cannot be opened (%s): scorby prints no %s report", std::strerror(error),
                    kind == RosterKind::kBatters ? "batting" : "pitching"));
    return false;
  }
  LineReader reader(file);
  TokenLine line;
  NumberedEntry numbered;
  for (long long number = 1; read_token_line(reader, line) >= 0; ++number) {
    if (!roster_entry_of(line, numbered.entry)) continue;
    numbered.line = number;
    entries.push_back(numbered);
  }
  std::fclose(file);
  return true;
}

void check_roster(const Registry& registry, const std::string& path, RosterKind kind,
                  FindingLog& log) {
  std::vector<NumberedEntry> entries;
  if (!read_checked_roster(path, kind, log, entries)) return;
  for (const NumberedEntry& e : entries) {
    std::string finding = unmatched_finding(registry, kind, e.entry);
    if (!finding.empty()) add_finding(log, e.line, std::move(finding));
  }
  print_pending(log, path);
}

}  // namespace scorby
