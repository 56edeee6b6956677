#include "check/lower_case_keywords.h"

#include <gtest/gtest.h>

#include "scan/scan_context.h"
#include "testing/handler_run.h"

namespace scorby {
namespace {

TEST(LowerCaseKeywords, NameTheNotesKeywordMeant) {
  EXPECT_EQ(lower_case_item(Notes::kBatting, "hr"), kHomeRunItem);
  EXPECT_EQ(lower_case_item(Notes::kBatting, "2b"), kDoubleItem);
  EXPECT_EQ(lower_case_item(Notes::kPitching, "Balk"), kBalkItem);
  EXPECT_EQ(lower_case_item(Notes::kBatting, "HR"), kBetweenItems);  // a keyword as written
  EXPECT_EQ(lower_case_item(Notes::kBatting, "so"), kBetweenItems);  // of the other notes
  EXPECT_EQ(lower_case_item(Notes::kBatting, "Smith"), kBetweenItems);
}

TEST(LowerCaseKeywords, NameTheSectionKeywordMeant) {
  scorby_test::HandlerRun run;
  struct Case {
    const char* line;
    int section;
    const char* keyword;
  };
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
