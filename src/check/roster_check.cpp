#include "check/roster_check.h"

#include <algorithm>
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

constexpr std::size_t kSuggestions = 3;

// How many edits a record's last name may be from the roster line's and
// still be what was meant: one per four letters, at least one, at most
// three.
int near_edits(std::string_view last) {
  return std::clamp(static_cast<int>(last.size() / 4), 1, 3);
}

// How a record of the roster line's last name differs from the line, as
// ", another first name"; nothing when only the league differs.
std::string first_name_difference(std::string_view first, std::string_view record_first) {
  if (record_first.empty()) return ", by last name alone";
  if (first.empty()) return ", with a first name";
  return edit_distance(first, record_first) == 0 ? "" : ", another first name";
}

// The records a roster line may have meant, as "R Doe (TOR, another first
// name), Dow (TOR)": first those of its last name, in any league, then
// those of its league whose last name is near, nearest first.
template <class Record>
std::string suggestions(const Record* head, std::string_view first, std::string_view last,
                        std::uint8_t league) {
  struct Near {
    int edits;
    const Record* record;
  };
  std::vector<Near> near;
  const int most = near_edits(last);
  for (const Record* r = head; r != nullptr; r = r->next) {
    const bool of_league = league >= kAnyLeague || r->league == league;
    const int edits = edit_distance(last, r->last);
    if (edits == 0 || (edits <= most && of_league)) near.push_back({edits, r});
  }
  std::stable_sort(near.begin(), near.end(),
                   [](const Near& a, const Near& b) { return a.edits < b.edits; });
  if (near.size() > kSuggestions) near.resize(kSuggestions);
  std::string names;
  for (const auto& [edits, r] : near) {
    if (!names.empty()) names += ", ";
    std::string how = edits == 0 ? first_name_difference(first, r->first) : "";
    if (league < kAnyLeague && r->league != league) {
      how += format_text(", in the %s", league_name(r->league));
    }
    names += full_name(r->first, r->last) + " (" + r->team + how + ")";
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
  std::string hint = batters ? suggestions(registry.batters.head, first, last, entry.league)
                             : suggestions(registry.pitchers.head, first, last, entry.league);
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
        log, FindingKind::kRosterUnopened, path,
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
    if (!finding.empty()) add_finding(log, FindingKind::kRosterName, e.line, std::move(finding));
  }
  print_pending(log, path);
}

}  // namespace scorby
