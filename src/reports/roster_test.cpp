/*
 * Checks roster reading by sending the same bytes down two routes, a LineReader over a temporary
 * file and a split by hand into texts, and expecting equal entries from both. The results are
 * copied into Entry values, which compare and print easily. Two smaller tests cover the comparison
 * of roster names and the upper-casing of names.
 */
#include "reports/roster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "registry/league.h"

namespace scorby {
namespace {

// A RosterEntry in comparable form. Making a string from a char array stops at the terminator, so
// bytes left behind by a longer earlier name do not take part in the comparison.
struct Entry {
  std::string first;
  std::string last;
  // An int, because a stream would print a std::uint8_t as a character.
  int league;
  bool operator==(const Entry&) const = default;
};

// GoogleTest finds this function by argument-dependent lookup and uses it to show entries in
// failure messages.
void PrintTo(const Entry& e, std::ostream* os) {
  *os << "{\"" << e.first << "\", \"" << e.last << "\", " << e.league << "}";
}

std::vector<Entry> read_entries(const std::string& bytes) {
  std::FILE* f = std::tmpfile();
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  // The stream stands at its end after the write, and C requires a repositioning between writing
  // and reading the same stream.
  std::rewind(f);
  LineReader reader(f);
  TokenLine line;
  // Reused for all lines, so a short name lands on a longer one, as Carew does on Schmidt in the
  // tag cases.
  RosterEntry entry;
  std::vector<Entry> entries;
  while (read_roster_entry(reader, line, entry)) {
    entries.push_back({entry.first, entry.last, entry.league});
  }
  EXPECT_FALSE(read_roster_entry(reader, line, entry)) << "stays at the end";
  std::fclose(f);
  return entries;
}

// Each line of `bytes` up to a byte 26, its carriage returns dropped, read
// by roster_entry_of_text.
std::vector<Entry> entries_of_texts(const std::string& bytes) {
  std::vector<Entry> entries;
  std::string text;
  // Without a byte 26, find gives npos and substr takes everything. The added line feed flushes a
  // last line that has none; after bytes that already end in one it only adds an empty text, which
  // names nobody.
  for (const char c : bytes.substr(0, bytes.find('\x1a')) + "\n") {
    if (c == '\r') continue;
    if (c != '\n') {
      text.push_back(c);
      continue;
    }
    RosterEntry entry;
    if (roster_entry_of_text(text, entry))
      entries.push_back({entry.first, entry.last, entry.league});
    text.clear();
  }
  return entries;
}

constexpr int AL = kAmericanLeague;
constexpr int NL = kNationalLeague;
constexpr int ANY = kAnyLeague;

struct RosterCase {
  const char* name;
  std::string bytes;
  std::vector<Entry> entries;
};

// Puts `last` at token number `count`, after t1, t2 and so on. `last` may hold more tokens: with
// 20 and "AL NL", AL is the twentieth token and NL the twenty-first, so the entry is expected to
// carry AL.
std::string tokens_with_last(int count, const std::string& last) {
  std::string line;
  for (int i = 1; i < count; ++i) line += "t" + std::to_string(i) + " ";
  return line + last + "\n";
}

TEST(RosterEntry, ReadsEachLineAsOnePlayer) {
  const std::vector<RosterCase> cases = {
      {"empty file", "", {}},
      {"blank and separator-only lines pass", "\n   \n\t-:-\n\r\n", {}},
      {"first and last name", "Wade Boggs\n", {{"Wade", "Boggs", ANY}}},
      {"one name has an empty first name", "Boggs\n", {{"", "Boggs", ANY}}},
      {"one name and a tag", "Boggs AL\n", {{"", "Boggs", AL}}},
      {"tags in any letter case",
       "Mike Schmidt nl\nRod Carew aL\nPete Rose Nl\n",
       {{"Mike", "Schmidt", NL}, {"Rod", "Carew", AL}, {"Pete", "Rose", NL}}},
      {"a token that only begins like a tag is a name",
       "Boggs NLX\nAL Oliver\n",
       {{"Boggs", "NLX", ANY}, {"AL", "Oliver", ANY}}},
      {"tokens after the second name are ignored",
       "Willie Mays Aikens\nJose de Jesus NL\n",
       {{"Willie", "Mays", ANY}, {"Jose", "de", NL}}},
      {"only the last of two tags is a tag", "Smith NL AL\n", {{"Smith", "NL", AL}}},
      {"a tag alone names nobody", "AL\nnl\nDwight Evans\n", {{"Dwight", "Evans", ANY}}},
      {"hyphen, colon and tab separate; a backslash keeps a separator",
       "Jean-Paul\tSmith\nJean\\-Paul:Smith\nBilly\\ Joe Smith\n",
       {{"Jean", "Paul", ANY}, {"Jean-Paul", "Smith", ANY}, {"Billy Joe", "Smith", ANY}}},
      {"names are cut to 14 characters",
       "Christopher Abcdefghijklmnopq AL\n",
       {{"Christopher", "Abcdefghijklmn", AL}}},
      {"carriage returns and a last line without a line end",
       "Jim Rice\r\n\r\nFred Lynn NL",
       {{"Jim", "Rice", ANY}, {"Fred", "Lynn", NL}}},
      {"a byte 26 ends the data",
       "Jim Rice\n\x1a"
       "Fred Lynn\n",
       {{"Jim", "Rice", ANY}}},
      {"beyond 20 tokens the tag test takes the twentieth",
       tokens_with_last(20, "AL") + tokens_with_last(20, "AL NL") + tokens_with_last(20, "x NL"),
       {{"t1", "t2", AL}, {"t1", "t2", AL}, {"t1", "t2", ANY}}},
  };
  for (const RosterCase& c : cases) {
    EXPECT_EQ(read_entries(c.bytes), c.entries) << c.name;
    EXPECT_EQ(entries_of_texts(c.bytes), c.entries) << c.name << ", as texts";
  }
}

TEST(RosterEntry, SameRosterNameFoldsAndCutsTheNamesAndKeepsTheTag) {
  const auto entry = [](const char* text) {
    // EXPECT is needed here, since a failing ASSERT returns without a value and this lambda must
    // return an entry.
    RosterEntry e;
    EXPECT_TRUE(roster_entry_of_text(text, e)) << text;
    return e;
  };
  EXPECT_TRUE(same_roster_name(entry("j SMITH al"), entry("J Smith AL")));
  // The last names have 17 letters and differ only from the fifteenth on, so both are cut to the
  // same 14.
  EXPECT_TRUE(same_roster_name(entry("Christopher Abcdefghijklmnopq"),
                               entry("CHRISTOPHER abcdefghijklmnXYZ")));
  EXPECT_FALSE(same_roster_name(entry("Smith"), entry("J Smith")));
  EXPECT_FALSE(same_roster_name(entry("Smith"), entry("Smith AL")));
  EXPECT_FALSE(same_roster_name(entry("Smith NL"), entry("Smith AL")));
}

TEST(RosterEntry, UpperCasingFoldsOnlyAToZ) {
  // The byte 0xE9 must pass through unchanged. Its escape ends before the z, which is no hex
  // digit, so the z is a letter of its own and is folded.
  EXPECT_EQ(upper_cased("o'Neil-jr 2\xe9z"), "O'NEIL-JR 2\xe9Z");
  EXPECT_EQ(upper_cased(""), "");
}

}  // namespace
}  // namespace scorby
