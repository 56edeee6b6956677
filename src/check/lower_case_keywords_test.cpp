/*
 * Tests that keywords written in lower case are traced back to the keyword meant. The first two
 * tests read single tokens of the notes through read_keyword, directly or by way of
 * lower_case_item; the third passes whole lines to lower_case_section_keyword, where the answer
 * depends on the section too.
 */
#include "check/lower_case_keywords.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "scan/scan_context.h"
#include "testing/handler_run.h"

namespace scorby {
namespace {

TEST(LowerCaseKeywords, NameTheNotesKeywordMeant) {
  // 'h' and 'H' share their low five bits, 8, so "hr" passes the first-letter filter; its folded
  // bytes then match "HR" but differ from those written, which puts the state in in_capitals.
  EXPECT_EQ(lower_case_item(Notes::kBatting, "hr"), kHomeRunItem);
  EXPECT_EQ(lower_case_item(Notes::kBatting, "2b"), kDoubleItem);
  EXPECT_EQ(lower_case_item(Notes::kPitching, "Balk"), kBalkItem);
  EXPECT_EQ(lower_case_item(Notes::kBatting, "HR"), kBetweenItems);  // a keyword as written
  EXPECT_EQ(lower_case_item(Notes::kBatting, "so"), kBetweenItems);  // of the other notes
  // Five bytes: turned away by length, as packed would lay the fifth byte over the length bits.
  EXPECT_EQ(lower_case_item(Notes::kBatting, "Smith"), kBetweenItems);
}

// Every keyword of each kind, as written and in lower case, and tokens a
// byte away from one, which are none.
TEST(LowerCaseKeywords, ReadEveryKeywordOfEachKind) {
  for (const Notes notes : {Notes::kBatting, Notes::kPitching}) {
    for (const NoteItem& item : items_of(notes)) {
      const std::string keyword(item.keyword);
      std::string lower = keyword;
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      const KeywordReading as_written = read_keyword(notes, keyword);
      EXPECT_EQ(as_written.as_written, item.state) << keyword;
      EXPECT_EQ(as_written.in_capitals, kBetweenItems) << keyword;
      const KeywordReading in_lower_case = read_keyword(notes, lower);
      EXPECT_EQ(in_lower_case.as_written, kBetweenItems) << lower;
      EXPECT_EQ(in_lower_case.in_capitals, item.state) << lower;
      for (const std::string& near : {keyword + "S", keyword.substr(1), "X" + keyword}) {
        // A one-letter keyword leaves an empty substr(1), and a neighbour may itself be a keyword;
        // neither can be expected to read as none.
        if (item_of(notes, near) != kBetweenItems || near.empty()) continue;
        const KeywordReading none = read_keyword(notes, near);
        EXPECT_EQ(none.as_written, kBetweenItems) << near;
        EXPECT_EQ(none.in_capitals, kBetweenItems) << near;
      }
    }
  }
}

TEST(LowerCaseKeywords, NameTheSectionKeywordMeant) {
  scorby_test::HandlerRun run;
  struct Case {
    const char* line;
    int section;
    const char* keyword;
  };
  // "ab" counts only as second or third token, after a city of one or two words; an "AB" in
  // capitals there leaves nothing to report.
  const Case cases[] = {
      {"Totals             31  2  7  2", kBattingLines, "TOTALS"},
      {"TOTALS             31  2  7  2", kBattingLines, ""},
      {"Kansas City        ab  R  H BI   Toronto", kBattingLines, "AB"},
      {"Boston  Ab  R  H BI", kBattingLines, "AB"},
      {"Kansas City        AB  R  H BI   Toronto  ab", kBattingLines, ""},
      {"ip  H  R ER BB SO HR", kBattingNotes, "IP"},
      {"Ip  H  R ER BB SO HR", kBattingNotes, "IP"},
      {"ip  H  R ER BB SO HR", kPitchingNotes, ""},
      {"Umpires--Home, Ferrand", kPitchingNotes, "UMPIRES"},
      {"umpires--Home, Ferrand", kPitchingLines, "UMPIRES"},
      {"Totals", kBattingNotes, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(lower_case_section_keyword(run.line(c.line), c.section), c.keyword) << c.line;
  }
}

}  // namespace
}  // namespace scorby
