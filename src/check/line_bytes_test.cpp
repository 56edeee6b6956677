/*
 * Checks the quick plain-or-not answer for raw bytes, the findings for pasted characters and stray
 * carriage returns, and the text left unread at a line's end. The first takes a string as it is;
 * the other two need its tokens, which a HandlerRun supplies. Expected messages are written out
 * whole, so new wording must be changed here too.
 */
#include "check/line_bytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/handler_run.h"

namespace scorby {
namespace {

TEST(LineBytes, TellPlainLinesAWordAtATime) {
  struct Case {
    std::string raw;
    bool plain;
  };
  // The row of 70 letters reaches the overlapping last word: eight words cover 64 of its 71 bytes,
  // and the load from byte 63 finds the A0. Of two closing carriage returns only one is forgiven.
  const Case cases[] = {
      {"", true},
      {"Pellham         cf  4  1  2  0   Quarry          ss  3  1  1  0", true},
      {"Pellham cf 4 1 2 0\r", true},  // a CR LF line end
      {"AMERICAN LEAGUE\rKansas City", false},
      {"a\r\r", false},
      {"SB\xE2\x80\x93LeFlore", false},
      {"Ib\xF1"
       "ez",
       false},  // Latin-1 too: the finding looks at what it is
      {std::string(70, 'x') + "\xA0", false},
      {"\x80", false},
  };
  for (const Case& c : cases) EXPECT_EQ(plain_bytes(c.raw), c.plain) << c.raw;
}

// The suffix puts cuts_line into the text, so one comparison covers message, flag and order.
std::vector<std::string> faults_of(scorby_test::HandlerRun& run, const std::string& text) {
  std::vector<std::string> messages;
  for (const ByteFault& f : byte_faults(run.line(text))) {
    messages.push_back(f.message + (f.cuts_line ? " [cut]" : ""));
  }
  return messages;
}

TEST(LineBytes, NamePastedCharactersAndCarriageReturns) {
  scorby_test::HandlerRun run;
  EXPECT_EQ(faults_of(run, "SB\xE2\x80\x93LeFlore (1)."),
            std::vector<std::string>{"\"SB\xE2\x80\x93LeFlore\" holds an en dash (U+2013) where a "
                                     "hyphen belongs: scorby does not split the word there"});
  // A hex escape takes in every hex digit after it, so the literal breaks before "cf". Two kinds
  // give two findings; a second dash would add none.
  EXPECT_EQ(faults_of(run,
                      "Pellham\xC2\xA0"
                      "cf 4 1 2 0 Quarry\xE2\x80\x94ss"),
            (std::vector<std::string>{
                "\"Pellham\xC2\xA0"
                "cf\" holds a non-breaking space (U+00A0) where a blank "
                "belongs: scorby does not split the word there",
                "\"Quarry\xE2\x80\x94ss\" holds an em dash (U+2014) where a hyphen belongs: "
                "scorby does not split the word there"}));
  // A byte A0 that starts no UTF-8 character is Latin-1's no-break space.
  EXPECT_EQ(faults_of(run,
                      "Keane\xA0"
                      "2"),
            std::vector<std::string>{"\"Keane\xA0"
                                     "2\" holds a non-breaking space (U+00A0) where "
                                     "a blank belongs: scorby does not split the word there"});
  EXPECT_EQ(faults_of(run,
                      "\xEF\xBB\xBF"
                      "AMERICAN LEAGUE"),
            std::vector<std::string>{"\"\xEF\xBB\xBF"
                                     "AMERICAN\" holds a byte-order mark "
                                     "(U+FEFF): scorby reads it as part of the word"});
  // The second carriage return adds nothing, since a cut already stands at the front.
  EXPECT_EQ(faults_of(run, "AMERICAN LEAGUE\r\rKansas City 2 at Toronto 4"),
            std::vector<std::string>{"carriage returns end the lines here without line feeds: "
                                     "scorby drops them and reads the text up to the next line "
                                     "feed as one line [cut]"});
  // Letters beyond ASCII are names' own.
  EXPECT_TRUE(faults_of(run,
                        "Ib\xC3\xA1\xC3\xB1"
                        "ez ss 4 0 1 0")
                  .empty());
  // F1 could lead four bytes, but "e" continues no character, so F1 counts as one Latin-1 letter.
  EXPECT_TRUE(faults_of(run,
                        "Ib\xF1"
                        "ez ss 4 0 1 0")
                  .empty());
}

TEST(LineBytes, NameTheTextPastWhatScorbyReads) {
  scorby_test::HandlerRun run;
  const std::string notes = "SO--Pellham, Keane 2, Abernethy 2, Cole, Farrow, Marlow, Quarry, ";
  // The shared notes are 65 characters long, so "Pr" takes places 97 and 98.
  EXPECT_EQ(unread_text_fault(run.line(notes + "Sutcliffe 2, Ibarra 2, Gaskin, Pruett.")),
            "the line runs past the 98 characters that scorby reads: it passes over \"uett.\"");
  EXPECT_EQ(unread_text_fault(run.line(notes + "Sutcliffe 2,        \t  ")), "");
  // The 20th word, "t", ends at byte 39, and the rest starts right there, blank included.
  EXPECT_EQ(unread_text_fault(run.line("a b c d e f g h i j k l m n o p q r s t u v")),
            "the line holds more than the 20 words that scorby reads: it passes over \" u v\"");
  // Two blanks do follow the 20th word, but a rest of separators alone is no loss.
  EXPECT_EQ(unread_text_fault(run.line("a b c d e f g h i j k l m n o p q r s t  ")), "");
  EXPECT_EQ(unread_text_fault(run.line(notes)), "");
}

}  // namespace
}  // namespace scorby
