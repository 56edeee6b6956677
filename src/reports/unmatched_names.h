// A roster name that matches no record, and the records it may have
// meant: what scorby-check finds of a roster line, and what scorby-league
// says of a roster line or an added player.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "registry/registry.h"
#include "reports/roster.h"

namespace scorby {

enum class RosterKind { kBatters, kPitchers };

// Whether the records hold the player as his report looks him up.
bool on_record(const Registry& registry, RosterKind kind, const RosterEntry& entry);

// What a name that is on no record may have meant: "closest: R Doe (TOR,
// another first name), Dow (TOR)", the records of its last name first, in
// any league, then those of its league whose last name is within one edit
// per four letters, nearest first; "he plays in the National League" when
// the tag names the wrong league; or "no name is near it".
std::string closest_records(const Registry& registry, RosterKind kind, const RosterEntry& entry);

// A roster line with its number.
struct NumberedEntry {
  long long line = 0;
  RosterEntry entry;
};

// The entries of a roster file opened as `file`, with their line numbers,
// as read_roster_file reads them.
void read_numbered_entries(std::FILE* file, std::vector<NumberedEntry>& entries);

}  // namespace scorby
