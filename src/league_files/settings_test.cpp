#include "league_files/settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scorby {
namespace {

TEST(LeagueSettings, ALineWithAColonSetsAndAWrongOneSetsNothing) {
  EXPECT_TRUE(is_setting_line("categories: AVG / W"));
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
  take_setting_line("categories: HR K", wrong, problems);
  take_setting_line("innings: 9", wrong, problems);
  EXPECT_EQ(problems.size(), 2u);
  EXPECT_EQ(wrong.settings.categories, classic_categories());
}

}  // namespace
}  // namespace scorby
