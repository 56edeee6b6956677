#include "league_files/categories.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scorby {
namespace {

std::vector<std::string> names_of(const Categories& categories) {
  std::vector<std::string> names;
  for (const Category* c : categories) names.emplace_back(c->name);
  return names;
}

TEST(Categories, TheListBattingFirstAndTheClassicEight) {
  std::vector<std::string> names;
  for (const Category& c : every_category()) {
    names.push_back((c.side == Side::kBatting ? "b:" : "p:") + std::string(c.name));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"b:AVG", "b:OBP", "b:SLG", "b:R", "b:H", "b:HR",
                                             "b:BI", "b:SB", "b:NSB", "p:W", "p:Sv", "p:K", "p:ERA",
                                             "p:Ratio", "p:K9", "p:IP"}));
  EXPECT_EQ(names_of(classic_categories()),
            (std::vector<std::string>{"AVG", "HR", "BI", "SB", "W", "Sv", "ERA", "Ratio"}));
  EXPECT_EQ(find_category("ratio"), find_category("Ratio"));
  EXPECT_EQ(find_category("Ratio "), nullptr);
  EXPECT_EQ(find_category(""), nullptr);
}

TEST(Categories, ALineIsReadWholeOrNotAtAll) {
  Categories categories = classic_categories();
  std::vector<std::string> problems;
  read_categories(" \tsb/ w\tk9  ip ", categories, problems);
  EXPECT_EQ(problems, std::vector<std::string>{});
  EXPECT_EQ(names_of(categories), (std::vector<std::string>{"SB", "W", "K9", "IP"}));
  // One wrong name leaves the categories as they were.
  read_categories("AVG / W Holds", categories, problems);
  EXPECT_EQ(problems, std::vector<std::string>{"Unknown category Holds"});
  EXPECT_EQ(names_of(categories), (std::vector<std::string>{"SB", "W", "K9", "IP"}));
}

}  // namespace
}  // namespace scorby
