/*
 * Turns tokenized lines into roster entries, collects them from a file, and finds the records they
 * name. File lines reach roster_entry_of through read_roster_entry, a loose text through
 * roster_entry_of_text, so both follow the same rules. One entry may be reused from line to line,
 * so later code reads its fields with field_text rather than as whole arrays.
 */
#include "reports/roster.h"

#include "registry/folded_name.h"
#include "registry/league.h"
#include "text/text_file.h"
#include "text/token_text.h"

namespace scorby {

namespace {

// The league that a trailing tag names, or kAnyLeague for no tag.
std::uint8_t league_tag(std::string_view token) {
  if (equals_folded(token, "NL")) return kNationalLeague;
  if (equals_folded(token, "AL")) return kAmericanLeague;
  return kAnyLeague;
}

}  // namespace

// Names after the second are dropped: "Willie Mays Aikens" gives Willie and Mays. A tag standing
// alone has already changed entry.league when false comes back, so use the entry only after true.
bool roster_entry_of(const TokenLine& line, RosterEntry& entry) {
  int names = line.count;
  if (names == 0) return false;
  // Only the last token can be a tag, and only once.
  entry.league = league_tag(line.token(names));
  if (entry.league != kAnyLeague) --names;
  if (names == 0) return false;  // a tag alone names nobody
  // A single name is the last name: for "Boggs AL" the tag lowers names from 2 to 1, so first
  // becomes empty and token 1 goes to last.
  const bool one_name = names == 1;
  set_field(entry.first, one_name ? std::string_view() : cut_name(line.token(1)));
  set_field(entry.last, cut_name(line.token(one_name ? 1 : 2)));
  return true;
}

bool roster_entry_of_text(std::string_view text, RosterEntry& entry) {
  TokenLine line;
  tokenize_line(text, -1, line);
  return roster_entry_of(line, entry);
}

// An entry's fields may hold bytes of an earlier line after their
// terminators, so they are folded as texts.
bool same_roster_name(const RosterEntry& a, const RosterEntry& b) {
  return a.league == b.league && fold_name(field_text(a.first)) == fold_name(field_text(b.first)) &&
         fold_name(field_text(a.last)) == fold_name(field_text(b.last));
}

bool read_roster_entry(LineReader& reader, TokenLine& line, RosterEntry& entry) {
  // A blank line comes back with a count of 0, not as the end, so roster_entry_of refuses it and
  // the loop goes on.
  while (read_token_line(reader, line) >= 0) {
    if (roster_entry_of(line, entry)) return true;
  }
  return false;
}

std::FILE* open_roster_file(const std::string& path, const char* kind, std::FILE* err) {
  int error = 0;
  bool regular = false;
  std::FILE* file = open_text_file(path, error, regular);
  if (file == nullptr) std::fprintf(err, "Unable to open %s file %s.\n", kind, path.c_str());
  return file;
}

bool read_roster_file(const std::string& path, const char* kind, std::FILE* err, Roster& roster) {
  std::FILE* file = open_roster_file(path, kind, err);
  if (file == nullptr) return false;
  {
    // The inner block ends the reader's life before its file is closed.
    LineReader reader(file);
    TokenLine line;
    RosterEntry entry;
    while (read_roster_entry(reader, line, entry)) roster.push_back(entry);
  }
  std::fclose(file);
  return true;
}

const Batter* rostered_batter(const Registry& registry, const RosterEntry& entry) {
  return find_batter(registry, field_text(entry.first), field_text(entry.last), entry.league,
                     NameMatch::kExact);
}

const Pitcher* rostered_pitcher(const Registry& registry, const RosterEntry& entry) {
  return find_pitcher(registry, field_text(entry.first), field_text(entry.last), entry.league);
}

std::string upper_cased(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) c = fold_letter(c);
  return upper;
}

}  // namespace scorby
