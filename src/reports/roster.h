// Roster files: one player per line (optional first name, last name,
// optional league tag "NL" or "AL" as the last token), read in file order.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "registry/records.h"
#include "registry/registry.h"
#include "text/line_reader.h"
#include "text/token_line.h"

namespace scorby {

// One roster line. Names are cut to 14 characters, as the registry holds
// them.
struct RosterEntry {
  char first[kNameWidth + 1] = {};  // empty when the line gave one name
  char last[kNameWidth + 1] = {};
  std::uint8_t league = 0;  // 1 after "AL", 2 after "NL", 255 without a tag
};

// Fills `entry` from one roster line; false when the line names nobody
// (it has no tokens, or nothing but a league tag).
bool roster_entry_of(const TokenLine& line, RosterEntry& entry);

// The same for a text split as a roster line is split.
bool roster_entry_of_text(std::string_view text, RosterEntry& entry);

// Whether two entries name the same player as a roster writes him: the
// same names, folded and cut as the reports cut them, and the same tag.
bool same_roster_name(const RosterEntry& a, const RosterEntry& b);

// Reads lines until one names a player and fills `entry` from it. Lines
// that name nobody are passed over. Returns false at the end of the file.
bool read_roster_entry(LineReader& reader, TokenLine& line, RosterEntry& entry);

// A roster file's entries in file order.
using Roster = std::vector<RosterEntry>;

// Reads every entry of a roster file into `roster`. When the file cannot be
// opened, says so as open_roster_file does and returns false.
bool read_roster_file(const std::string& path, const char* kind, std::FILE* err, Roster& roster);

// The record a roster entry names, found as the reports find it: by first
// and last name in the entry's league, without the notes' last-name
// fallback, since a roster names its players exactly. nullptr when the
// entry names no record.
const Batter* rostered_batter(const Registry& registry, const RosterEntry& entry);
const Pitcher* rostered_pitcher(const Registry& registry, const RosterEntry& entry);

// Opens a roster file; when that fails, says so on `err` ("Unable to open
// <kind> file <path>.") and returns nullptr. A directory cannot be opened.
std::FILE* open_roster_file(const std::string& path, const char* kind, std::FILE* err);

// A name as the not-found lines show it: a to z in upper case.
std::string upper_cased(std::string_view name);

}  // namespace scorby
