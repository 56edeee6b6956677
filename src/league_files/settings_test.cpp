/*
 * Feeds literal lines to take_setting_line and compares both the settings left in a SettingsRead
 * and the exact problem sentences. A SettingsRead remembers what earlier lines gave, so the checks
 * of a repeated setting pass the same one again, while unrelated cases start from a fresh one. The
 * wording of each problem is part of what is checked wherever a sentence is spelled out.
 */
#include "league_files/settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace scorby {
namespace {

TEST(LeagueSettings, ALineWithAColonSetsAndAWrongOneSetsNothing) {
  EXPECT_TRUE(is_setting_line("categories: AVG / W"));
  // The colon alone decides, even with no name before it; whether the name is known is judged only
  // when the line is taken.
  EXPECT_TRUE(is_setting_line(":"));
  EXPECT_FALSE(is_setting_line("Owls"));

  SettingsRead read;
  std::vector<std::string> problems;
  take_setting_line("Categories : HR / K", read, problems);
  EXPECT_EQ(problems, std::vector<std::string>{});
  ASSERT_EQ(read.settings.categories.size(), 2u);
  EXPECT_EQ(read.settings.categories[0]->name, "HR");
  EXPECT_EQ(read.settings.categories[1]->name, "K");

  SettingsRead wrong;
  // `problems` is still empty here, so the count of 2 below is the total for both wrong lines:
  // categories without their slash, and an unknown name.
  take_setting_line("categories: HR K", wrong, problems);
  take_setting_line("innings: 9", wrong, problems);
  EXPECT_EQ(problems.size(), 2u);
  EXPECT_EQ(wrong.settings.categories, classic_categories());
}

TEST(LeagueSettings, LineupsDailyOrWeeklyOnADayByNameOrItsFirstThreeLetters) {
  struct Case {
    const char* line;
    std::optional<int> weekday;
    const char* problem;
  };
  const Case cases[] = {
      {"lineups: daily", std::nullopt, ""},
      {"Lineups: weekly Monday", 0, ""},
      {"lineups:WEEKLY sun", 6, ""},
      {"lineups: weekly\tThursday", 3, ""},
      {"lineups: weekly", std::nullopt, "Lineups neither daily nor weekly and a day: weekly"},
      {"lineups: weekly Mo", std::nullopt, "Lineups neither daily nor weekly and a day: weekly Mo"},
      {"lineups: weekly Mon Tue", std::nullopt,
       "Lineups neither daily nor weekly and a day: weekly Mon Tue"},
      {"lineups: daily Mon", std::nullopt, "Lineups neither daily nor weekly and a day: daily Mon"},
  };
  for (const Case& c : cases) {
    SettingsRead read;
    read.settings.lineups.weekday = 5;  // a wrong line leaves what was there
    std::vector<std::string> problems;
    take_setting_line(c.line, read, problems);
    // A problem expects the preset 5 to survive. A good line expects its own value, so "lineups:
    // daily" must clear the 5 and not merely leave it.
    const std::optional<int> expected = *c.problem != '\0' ? std::optional(5) : c.weekday;
    EXPECT_EQ(read.settings.lineups.weekday, expected) << c.line;
    EXPECT_EQ(problems,
              *c.problem != '\0' ? std::vector<std::string>{c.problem} : std::vector<std::string>{})
        << c.line;
  }
  SettingsRead twice;
  std::vector<std::string> problems;
  take_setting_line("lineups: weekly Fri", twice, problems);
  // This line is well formed but comes second, so it is refused and Friday, day 4, stays.
  take_setting_line("lineups: daily", twice, problems);
  EXPECT_EQ(problems, std::vector<std::string>{"Setting lineups given again"});
  EXPECT_EQ(twice.settings.lineups.weekday, 4);
}

TEST(LeagueSettings, MinimumsAndTheCap) {
  // The wrong lines further down reuse this `read`; their "given again" cases depend on the two
  // minimums and the cap taken here.
  SettingsRead read;
  std::vector<std::string> problems;
  take_setting_line("minimum: ip 1000", read, problems);
  // A tab and repeated blanks may separate the parts, and a minimum of 0 is accepted, whereas a
  // cap of 0 is refused below.
  take_setting_line("Minimum:\tAB  0", read, problems);
  take_setting_line("cap: IP 1250", read, problems);
  EXPECT_EQ(problems, std::vector<std::string>{});
  ASSERT_EQ(read.settings.minimums.size(), 2u);
  EXPECT_EQ(read.settings.minimums[0].measure, Measure::kInnings);
  EXPECT_EQ(read.settings.minimums[0].amount, 1000);
  EXPECT_EQ(read.settings.minimums[1].measure, Measure::kAtBats);
  EXPECT_EQ(read.settings.minimums[1].amount, 0);
  EXPECT_EQ(read.settings.innings_cap, 1250);

  // Each wrong line says why and sets nothing.
  const struct {
    const char* line;
    const char* problem;
  } wrong[] = {
      {"minimum: IP", "minimum takes IP N or AB N"},
      {"minimum: ER 5", "minimum takes IP N or AB N"},
      {"minimum: IP 10 20", "minimum takes IP N or AB N"},
      {"minimum: IP 1.5", "minimum needs a whole number up to 100000000: 1.5"},
      {"minimum: AB -3", "minimum needs a whole number up to 100000000: -3"},
      {"minimum: IP 100000001", "minimum needs a whole number up to 100000000: 100000001"},
      {"minimum: IP 5", "Setting minimum IP given again"},
      {"cap: AB 500", "cap takes IP N"},
      {"cap: IP 0", "cap needs at least 1 inning"},
      {"cap: IP 900", "Setting cap given again"},
  };
  // Both minimums and the cap are already given here, yet "IP 1.5" and "cap: IP 0" are reported
  // for their amounts: a bad amount is told before a repetition. `said` is fresh for each line, so
  // exactly one sentence must come from each.
  for (const auto& [line, problem] : wrong) {
    std::vector<std::string> said;
    take_setting_line(line, read, said);
    EXPECT_EQ(said, std::vector<std::string>{problem}) << line;
  }
  EXPECT_EQ(read.settings.minimums.size(), 2u);
  EXPECT_EQ(read.settings.innings_cap, 1250);
}

}  // namespace
}  // namespace scorby
