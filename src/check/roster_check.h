// The roster files to check: every line that names a player of whom the
// games hold no record, with the nearest names that the games do hold.
#pragma once

#include <string>
#include <vector>

#include "check/findings.h"
#include "registry/registry.h"
#include "reports/roster.h"
#include "reports/unmatched_names.h"

namespace scorby {

// Checks one roster file against the records, as its report looks them up.
void check_roster(const Registry& registry, const std::string& path, RosterKind kind,
                  FindingLog& log);

// The entries of a roster file with their line numbers; false, after the
// finding that it cannot be opened, when it cannot.
bool read_checked_roster(const std::string& path, RosterKind kind, FindingLog& log,
                         std::vector<NumberedEntry>& entries);

// The finding of a roster name that matches no record as its report looks
// it up, with the closest names; empty when it matches one.
std::string unmatched_finding(const Registry& registry, RosterKind kind, const RosterEntry& entry);

}  // namespace scorby
