#include "reports/unmatched_names.h"

#include <algorithm>
#include <string_view>

#include "registry/league.h"
#include "text/closest_names.h"
#include "text/line_reader.h"
#include "text/token_text.h"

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
  return equals_folded(first, record_first) ? "" : ", another first name";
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
      how += std::string(", in the ") + league_name(r->league);
    }
    names += full_name(r->first, r->last) + " (" + r->team + how + ")";
  }
  return names;
}

}  // namespace

bool on_record(const Registry& registry, RosterKind kind, const RosterEntry& entry) {
  return kind == RosterKind::kBatters ? rostered_batter(registry, entry) != nullptr
                                      : rostered_pitcher(registry, entry) != nullptr;
}

std::string closest_records(const Registry& registry, RosterKind kind, const RosterEntry& entry) {
  const std::string_view first = field_text(entry.first);
  const std::string_view last = field_text(entry.last);
  if (entry.league == kAmericanLeague || entry.league == kNationalLeague) {
    // The same name in the other league: a tag that names the wrong one.
    RosterEntry in_other = entry;
    in_other.league = entry.league == kAmericanLeague ? kNationalLeague : kAmericanLeague;
    if (on_record(registry, kind, in_other)) {
      return std::string("he plays in the ") + league_name(in_other.league);
    }
  }
  const std::string hint = kind == RosterKind::kBatters
                               ? suggestions(registry.batters.head, first, last, entry.league)
                               : suggestions(registry.pitchers.head, first, last, entry.league);
  return hint.empty() ? "no name is near it" : "closest: " + hint;
}

void read_numbered_entries(std::FILE* file, std::vector<NumberedEntry>& entries) {
  LineReader reader(file);
  TokenLine line;
  NumberedEntry numbered;
  for (long long number = 1; read_token_line(reader, line) >= 0; ++number) {
    if (!roster_entry_of(line, numbered.entry)) continue;
    numbered.line = number;
    entries.push_back(numbered);
  }
}

}  // namespace scorby
