/*
 * Checks the registry's indexed lookups, name folding, list order, field widths and record limit.
 * The lookups are compared with plain walks over the linked lists, and the word-wise folding with
 * a byte-by-byte version, so the fast code is measured against simple code that gets its results
 * another way. Smaller tests then pin single rules with a few records. Lookup results are compared
 * as pointers, so the very same record must come back, not just one with an equal name.
 */
#include "registry/registry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "registry/folded_name.h"
#include "registry/league.h"
#include "text/token_text.h"

namespace scorby {
namespace {

// The lookups as a plain walk of the list in list order.
Batter* walk_find_batter(const Registry& reg, std::string_view first, std::string_view last,
                         std::uint8_t league, NameMatch match) {
  // The fields hold at most 14 characters, so an uncut longer name could not equal any of them.
  first = cut_name(first);
  last = cut_name(last);
  for (Batter* b = reg.batters.head; b; b = b->next) {
    if ((league >= 128 || league == b->league) && equals_folded(field_text(b->first), first) &&
        equals_folded(field_text(b->last), last)) {
      return b;
    }
  }
  if (match == NameMatch::kExact) return nullptr;
  // The second pass starts again at the head and looks at last names only, whatever the league.
  for (Batter* b = reg.batters.head; b; b = b->next) {
    if (equals_folded(field_text(b->last), last)) return b;
  }
  return nullptr;
}

Pitcher* walk_find_pitcher(const Registry& reg, std::string_view first, std::string_view last,
                           std::uint8_t league) {
  for (Pitcher* p = reg.pitchers.head; p; p = p->next) {
    if ((league >= 128 || league == p->league) &&
        equals_folded(field_text(p->first), cut_name(first)) &&
        equals_folded(field_text(p->last), cut_name(last))) {
      return p;
    }
  }
  return nullptr;
}

struct Name {
  const char* first;
  const char* last;
  std::uint8_t league;
};

// Some queries aim at keys that could be mixed up: "AB" "C", "A" "BC" and "ABC" "" join to the
// same letters but are different names. Others are one letter longer than a stored 14-letter name
// and must still find it.
TEST(Registry, IndexedLookupsReturnWhatAWalkReturns) {
  Registry registry;
  // Awkward records: the same name in both leagues, empty first names,
  // case differences, many sharing a last name, names past 14 characters.
  const std::vector<Name> records = {
      {"Bob", "Smith", 2},
      {"Bob", "Smith", 1},
      {"", "Smith", 1},
      {"Al", "SMITH", 2},
      {"", "smith", 2},
      {"Tom", "Brown", 1},
      {"tom", "Brown", 2},
      {"B", "Jones", 1},
      {"AB", "C", 1},
      {"A", "BC", 1},
      {"Christopherson", "Fitzgeraldsons", 1},
      {"x", "Lee", 1},
      {"y", "Lee", 1},
      {"z", "Lee", 2},
      {"", "Lee", 2},
  };
  for (const Name& n : records) {
    add_batter(registry, n.first, n.last, "BOS", n.league);
    add_pitcher(registry, n.first, n.last, "BOS", n.league);
  }
  // By the end the batters' two indexes that include first names hold over 300 keys and have gone
  // from 64 slots to 512. The last-name index has 8 keys and stays at 64, since these 300 records
  // add just one. P7 gets league 1 + 7 % 2 = 2, so the query for it in league 1 misses and can
  // only fall back to P0, the first Many.
  for (int i = 0; i < 300; ++i) {  // enough to make the indexes grow
    add_batter(registry, "P" + std::to_string(i), "Many", "SEA",
               static_cast<std::uint8_t>(1 + i % 2));
  }
  const std::vector<Name> queries = {
      {"Bob", "Smith", 2},
      {"bob", "SMITH", 1},
      {"Bob", "Smith", 255},
      {"B", "Smith", 1},
      {"", "Smith", 1},
      {"", "Smith", 2},
      {"", "SMITH", 255},
      {"Al", "Smith", 1},
      {"Tom", "Brown", 255},
      {"TOM", "brown", 2},
      {"", "Brown", 1},
      {"B", "Jones", 2},
      {"A", "BC", 1},
      {"AB", "C", 1},
      {"ABC", "", 1},
      {"", "ABC", 1},
      {"Christophersonx", "Fitzgeraldsonsy", 1},
      {"Christopherson", "Fitzgeraldsons", 255},
      {"P7", "Many", 2},
      {"P7", "Many", 1},
      {"P299", "many", 255},
      {"", "Many", 2},
      {"q", "Lee", 2},
      {"", "lee", 1},
      {"Nobody", "Here", 255},
      {"", "", 1},
  };
  for (const Name& q : queries) {
    // The same query runs with and without the fallback, so a miss on the full name is seen both
    // as nullptr and as a last-name match.
    for (NameMatch match : {NameMatch::kExact, NameMatch::kExactOrLastName}) {
      EXPECT_EQ(find_batter(registry, q.first, q.last, q.league, match),
                walk_find_batter(registry, q.first, q.last, q.league, match))
          << q.first << " " << q.last << " " << int(q.league) << " match "
          << static_cast<int>(match);
    }
    EXPECT_EQ(find_pitcher(registry, q.first, q.last, q.league),
              walk_find_pitcher(registry, q.first, q.last, q.league))
        << q.first << " " << q.last << " " << int(q.league);
  }
}

TEST(Registry, FoldsEveryByteLikeTheLetterFold) {
  for (int b = 0; b < 256; ++b) {
    const auto c = static_cast<char>(b);
    std::uint64_t word = 0;
    std::memcpy(&word, std::string(8, c).data(), 8);
    // For 'a', 97 + 31 = 128 sets the byte's high bit and 97 + 5 = 102 does not, so 0x20 is
    // flipped and 'A' results. For '{', 123 + 5 = 128 sets the second one too, and the byte stays.
    const std::uint64_t folded = fold_word(word);
    EXPECT_EQ(static_cast<char>(folded & 0xFF), fold_letter(c)) << b;
    // The top byte would show a carry running up from the bytes below it; the lowest byte has none
    // below.
    EXPECT_EQ(static_cast<char>(folded >> 56), fold_letter(c)) << b;
  }
}

// A name folded plainly: its first 14 bytes, a to z made A to Z, in two
// zero-padded words whose lowest byte is the name's first.
FoldedName plain_fold(std::string_view name) {
  FoldedName folded;
  name = cut_name(name);
  for (std::size_t i = 0; i < name.size(); ++i) {
    // Without the unsigned step, a byte of 128 or more could be sign-extended and set the bits
    // above it.
    const auto byte = static_cast<unsigned char>(fold_letter(name[i]));
    // Byte 9, for example, goes to word 1, shifted by 8 bits.
    folded.word[i / 8] |= std::uint64_t{byte} << (8 * (i % 8));
  }
  return folded;
}

// The folded fields of a record, which every lookup compares, are the
// folded tokens it was made from, for names of any length and any bytes
// but NUL (which no token holds).
TEST(Registry, RecordsHoldTheFoldedNamesOfTheirTokens) {
  const std::string edges = "aAzZ@[`{";  // the letters' ends and their neighbours
  std::uint32_t seed = 2024;
  // Unsigned arithmetic wraps at 32 bits, and the fixed seed gives the same names on each run.
  const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
  const auto random_name = [&](std::size_t max_length) {
    // Lengths lie between 0 and 20, a range that takes in empty names, the step into the second
    // word after 8 bytes, and the cut at 14.
    std::string name(next() % (max_length + 1), ' ');
    for (char& c : name) {
      c = next() % 2 == 0 ? edges[next() % edges.size()] : static_cast<char>(1 + next() % 255);
    }
    return name;
  };
  Registry registry;
  for (int round = 0; round < 2000; ++round) {
    const std::string first = random_name(20), last = random_name(20);
    SCOPED_TRACE(first + " " + last);
    const Batter* batter = add_batter(registry, first, last, "BOS", kAmericanLeague);
    const Pitcher* pitcher = add_pitcher(registry, first, last, "BOS", kAmericanLeague);
    ASSERT_NE(batter, nullptr);
    ASSERT_NE(pitcher, nullptr);
    // The stored words come from fold_field and a lookup's key from fold_name. If the two
    // disagreed on a name, its record could not be found, so both are held to the plain version.
    EXPECT_EQ(batter->folded_first, plain_fold(first));
    EXPECT_EQ(batter->folded_last, plain_fold(last));
    EXPECT_EQ(batter->folded_first, fold_name(first));
    EXPECT_EQ(batter->folded_last, fold_name(last));
    EXPECT_EQ(pitcher->folded_first, fold_name(first));
    EXPECT_EQ(pitcher->folded_last, fold_name(last));
  }
}

TEST(Registry, FindsByTheRules) {
  Registry registry;
  Registry& reg = registry;
  Batter* smith1 = add_batter(reg, "Bob", "SMITH", "BOS", 1);
  Batter* smith2 = add_batter(reg, "Bob", "Smith", "NYM", 2);
  Batter* jones = add_batter(reg, "", "Jones", "BOS", 1);

  EXPECT_EQ(find_batter(reg, "Bob", "smith", 1, NameMatch::kExact), smith1);
  EXPECT_STREQ(smith1->last, "SMITH");  // stored as first written
  EXPECT_EQ(find_batter(reg, "Bob", "Smith", 2, NameMatch::kExact), smith2);
  EXPECT_EQ(find_batter(reg, "Bob", "Smith", 255, NameMatch::kExact),
            smith1);  // earlier in the list
  EXPECT_EQ(find_batter(reg, "B", "Smith", 1, NameMatch::kExact), nullptr);
  // The fallback does not prefer the league asked for: smith2 is in league 2, yet the earlier
  // smith1 from league 1 is returned.
  EXPECT_EQ(find_batter(reg, "B", "Smith", 2, NameMatch::kExactOrLastName),
            smith1);  // fallback: first created
  EXPECT_EQ(find_batter(reg, "", "Jones", 1, NameMatch::kExact), jones);
  // A record without a first name matches only an empty first name; it does not stand for any
  // Jones.
  EXPECT_EQ(find_batter(reg, "Al", "Jones", 1, NameMatch::kExact), nullptr);

  Pitcher* brown = add_pitcher(reg, "Tom", "Brown", "BOS", 1);
  EXPECT_EQ(find_pitcher(reg, "Tom", "BROWN", 1), brown);
  EXPECT_EQ(find_pitcher(reg, "", "Brown", 1), nullptr);  // no fallback for pitchers
  EXPECT_EQ(find_pitcher(reg, "Tom", "Brown", 2), nullptr);
}

TEST(Registry, ListsKeepOrderOfCreation) {
  Registry registry;
  std::vector<Batter*> made;
  // C, A, B is not in alphabetical order, so a list that sorted its records would fail.
  for (const char* last : {"C", "A", "B"}) made.push_back(add_batter(registry, "", last, "BOS", 1));
  std::vector<Batter*> walked;
  for (Batter* b = registry.batters.head; b; b = b->next) walked.push_back(b);
  EXPECT_EQ(walked, made);
  EXPECT_EQ(registry.batters.tail, made.back());
}

TEST(Registry, CutsLongNamesAndFieldsToTheirWidth) {
  Registry registry;
  Batter* b = add_batter(registry, "Maximiliannnnnnnn", "Vanderbiltingtonshire", "BOS", 1);
  EXPECT_STREQ(b->first, "Maximiliannnnn");
  EXPECT_STREQ(b->last, "Vanderbiltingt");
  // Both names differ from the added ones only after the 14th character, so the cut makes them
  // equal.
  EXPECT_EQ(
      find_batter(registry, "Maximiliannnnnnnnzz", "Vanderbiltingtonsh", 1, NameMatch::kExact), b);
}

TEST(Registry, ExhaustedMemoryLeavesTheListsAlone) {
  Registry registry;
  // A low limit takes the same nullptr exit as a failed allocation, without having to use up
  // memory.
  registry.record_limit = 1;
  ASSERT_NE(add_batter(registry, "", "One", "BOS", 1), nullptr);
  EXPECT_EQ(add_batter(registry, "", "Two", "BOS", 1), nullptr);
  // The one batter already fills the limit, although the pitcher list is empty.
  EXPECT_EQ(add_pitcher(registry, "", "Three", "BOS", 1), nullptr);
  EXPECT_EQ(registry.batters.size, 1u);
  EXPECT_EQ(registry.batters.head, registry.batters.tail);
  EXPECT_EQ(registry.pitchers.head, nullptr);
  // The refused name must be missing from the indexes too, even for the last-name fallback.
  EXPECT_EQ(find_batter(registry, "", "Two", 1, NameMatch::kExactOrLastName), nullptr);
}

// The joining blank depends on the first name, so a lone last name gets no leading blank.
TEST(FullName, LeavesOutAnEmptyFirstName) {
  EXPECT_EQ(full_name("", "Pellham"), "Pellham");
  EXPECT_EQ(full_name("R", "Dunmore"), "R Dunmore");
}

}  // namespace
}  // namespace scorby
