// The roster files to check: every line that names a player of whom the
// games hold no record, with the nearest names that the games do hold.
#pragma once

#include <string>

#include "check/findings.h"
#include "registry/registry.h"

namespace scorby {

enum class RosterKind { kBatters, kPitchers };

// Checks one roster file against the records, as its report looks them up.
void check_roster(const Registry& registry, const std::string& path, RosterKind kind,
                  FindingLog& log);

}  // namespace scorby
