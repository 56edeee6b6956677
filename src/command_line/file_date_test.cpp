#include "command_line/file_date.h"

#include <gtest/gtest.h>

#include <optional>

#include "calendar/day_count.h"

namespace scorby {
namespace {

TEST(FileDate, WordsOfEightDigitsThatAreDates) {
  struct Case {
    const char* word;
    std::optional<int> date;
  };
  const Case cases[] = {
      {"19810516", 19810516},
      {"10000101", 10000101},
      {"99991231", 99991231},
      {"20000229", 20000229},  // a leap year of 400
      {"19000229", {}},        // no leap year of 100
      {"19840229", 19840229},
      {"19810229", {}},
      {"19810431", {}},
      {"19811301", {}},
      {"19810001", {}},
      {"19810100", {}},
      {"09991231", {}},
      {"1981051", {}},
      {"198105160", {}},
      {"1981O516", {}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(date_of_word(c.word), c.date) << c.word;
}

TEST(FileDate, FirstRunOfExactlyEightDigitsInTheNameThatIsADate) {
  struct Case {
    const char* path;
    std::optional<int> date;
  };
  const Case cases[] = {
      {"al19810516.box", 19810516},
      {"box/2001/al20010405.box", 20010405},
      {"19810516/al.box", {}},               // a folder's digits do not count
      {"al198105160.box", {}},               // nine digits are no run of eight
      {"g12345678_19810601.box", 19810601},  // the first run is no date
      {"x19810601y19810602.box", 19810601},  // the first of two dates
      {"al1981-05-16.box", {}},              // no run of eight
      {"al19810516", 19810516},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(file_date(c.path), c.date) << c.path;
}

TEST(FileDate, DayBeforeCrossesMonthsYearsAndLeapDays) {
  EXPECT_EQ(day_before(19810602), 19810601);
  EXPECT_EQ(day_before(19810601), 19810531);
  EXPECT_EQ(day_before(19810501), 19810430);
  EXPECT_EQ(day_before(19810101), 19801231);
  EXPECT_EQ(day_before(19840301), 19840229);
  EXPECT_EQ(day_before(19000301), 19000228);
}

TEST(FileDate, DayBeforeIsOneDayNumberEarlier) {
  // One apart from each day to the next, over leap days and centuries.
  for (int date = 21010101; date > 18990101; date = day_before(date)) {
    ASSERT_EQ(day_number(date) - day_number(day_before(date)), 1) << date;
  }
}

}  // namespace
}  // namespace scorby
