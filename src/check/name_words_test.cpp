/*
 * Tests the wording of name faults and the memory of odd records. name_fault is given token ranges
 * of lineup lines; record_name_fault adds the record's address and whether it was just created,
 * which decide if the words are read at all.
 */
#include "check/name_words.h"

#include <gtest/gtest.h>

#include "testing/handler_run.h"

namespace scorby {
namespace {

TEST(NameWords, TellWhatNoNameHolds) {
  scorby_test::HandlerRun run;
  struct Case {
    const char* line;
    int from;
    int to;
    const char* fault;
  };
  // The first fault from the left is the one told. A lone letter is a footnote only when another
  // name word follows it, and a word without letters is a fault unless it begins with a digit.
  const Case cases[] = {
      {"Danforth ph-1b 1 0 0 0", 1, 2, "holds the position \"ph\""},
      {"a-Smith ph 1 0 0 0", 1, 2, "begins with the footnote \"a\""},
      {"Gask\xFFin c 3 0 0 0", 1, 1, "holds a byte 0xFF"},
      {"Nil\\:sen 1 1 1 0 2 0", 1, 1, "holds \":\""},
      {"Nil\\\\sen 1 1 1 0 2 0", 1, 1, "holds \"\\\""},
      {"Daisfleant . p 3 0 0 0", 1, 2, "holds the word \".\""},
      {"Wil#son lf 5 1 2 1", 1, 1, "holds \"#\""},
      {"Loldel4o pr 0 0 0 0", 1, 1, "holds the digit \"4\""},
      // Names as box scores write them.
      {"O'Neill c 4 0 1 0", 1, 1, ""},
      {"St. Claire p 1 0 0 0", 1, 2, ""},
      {"Van\\ Slyke rf 4 0 1 0", 1, 1, ""},
      {"Ib\xC3\xA1\xC3\xB1"
       "ez ss 4 0 1 0",
       1, 1, ""},
      {"R Dunmore ss 4 0 1 1", 1, 2, ""},
      {"Smith-Jones 2b 4 0 1 0", 1, 2, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(name_fault(run.line(c.line), c.from, c.to), c.fault) << c.line;
  }
}

// A name is looked at where its record is made; found again, the record
// says whether it was odd.
TEST(NameWords, LookAtARecordsNameOnce) {
  scorby_test::HandlerRun run;
  OddNames odd;
  // Only the addresses tell these records apart; their values are never read.
  const int odd_record = 0;
  const int good_record = 0;
  const TokenLine& bad = run.line("Danforth ph-1b 1 0 0 0");
  EXPECT_EQ(record_name_fault(odd, &odd_record, Creation::kCreated, bad, 1, 2),
            "holds the position \"ph\"");
  EXPECT_EQ(record_name_fault(odd, &odd_record, Creation::kFound, bad, 1, 2),
            "holds the position \"ph\"");
  // The words are still bad, but a found record missing from the set returns before they are read.
  EXPECT_EQ(record_name_fault(odd, &good_record, Creation::kFound, bad, 1, 2), "");
}

}  // namespace
}  // namespace scorby
