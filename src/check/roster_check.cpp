/*
 * Reads a roster file into numbered entries, looks each one up in the registry and logs a finding
 * for each that has no record. check_roster drives the other two functions: it gives up when the
 * file cannot be opened, and otherwise adds the findings in entry order and prints them together
 * after the last entry.
 */
#include "check/roster_check.h"

#include <cstring>
#include <string>
#include <vector>

#include "registry/league.h"
#include "reports/roster.h"
#include "text/text_file.h"

namespace scorby {

std::string unmatched_finding(const Registry& registry, RosterKind kind, const RosterEntry& entry) {
  if (on_record(registry, kind, entry)) return {};
  const bool batters = kind == RosterKind::kBatters;
  const std::string wanted = full_name(field_text(entry.first), field_text(entry.last));
  std::string of_league;
  // A league that is neither of these two adds no words: the text then reads "matches no batter in
  // the games".
  if (entry.league == kAmericanLeague || entry.league == kNationalLeague) {
    of_league = std::string(" of the ") + league_name(entry.league);
  }
  return format_text("\"%s\" matches no %s%s in the games: the report prints dashes for him; %s",
                     wanted.c_str(), batters ? "batter" : "pitcher", of_league.c_str(),
                     closest_records(registry, kind, entry).c_str());
}

bool read_checked_roster(const std::string& path, RosterKind kind, FindingLog& log,
                         std::vector<NumberedEntry>& entries) {
  int error = 0;
  bool regular = false;
  std::FILE* file = open_text_file(path, error, regular);
  if (file == nullptr) {
    // check_roster returns on false without reaching print_pending, so this finding must go out
    // here.
    print_unlined(
        log, FindingKind::kRosterUnopened, path,
        format_text("cannot be opened (%s): scorby prints no %s report", std::strerror(error),
                    kind == RosterKind::kBatters ? "batting" : "pitching"));
    return false;
  }
  read_numbered_entries(file, entries);
  std::fclose(file);
  return true;
}

void check_roster(const Registry& registry, const std::string& path, RosterKind kind,
                  FindingLog& log) {
  std::vector<NumberedEntry> entries;
  if (!read_checked_roster(path, kind, log, entries)) return;
  for (const NumberedEntry& e : entries) {
    std::string finding = unmatched_finding(registry, kind, e.entry);
    // An empty finding means that the name matched a record, so nothing is logged for its line.
    if (!finding.empty()) add_finding(log, FindingKind::kRosterName, e.line, std::move(finding));
  }
  print_pending(log, path);
}

}  // namespace scorby
