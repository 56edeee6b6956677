/*
 * Pins the category table, the lookup by name and the reading of a categories line. Results are
 * compared as lists of names, so order and aliases show in one comparison. The reader is given
 * both empty and already filled categories, because a good line must replace what was there and a
 * bad one must leave it alone.
 */
#include "league_files/categories.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace scorby {
namespace {

// Gives the table's own names and not the headings, so a line that wrote rbi shows here as BI.
std::vector<std::string> names_of(const Categories& categories) {
  std::vector<std::string> names;
  for (const Category* c : categories) names.emplace_back(c->name);
  return names;
}

TEST(Categories, TheListBattingFirstAndTheClassicEight) {
  std::vector<std::string> names;
  for (const Category& c : every_category()) {
    // The prefix puts the side into the compared text, so side, name and order are checked at
    // once.
    names.push_back((c.side == Side::kBatting ? "b:" : "p:") + std::string(c.name));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"b:AVG", "b:OBP", "b:SLG", "b:R", "b:H", "b:HR",
                                             "b:BI", "b:SB", "b:NSB", "p:W", "p:Sv", "p:K", "p:ERA",
                                             "p:Ratio", "p:K9", "p:IP"}));
  EXPECT_EQ(names_of(classic_categories()),
            (std::vector<std::string>{"AVG", "HR", "BI", "SB", "W", "Sv", "ERA", "Ratio"}));
  EXPECT_EQ(find_category("ratio"), find_category("Ratio"));
  // The lookup does not trim; splitting off blanks belongs to the reading of a line.
  EXPECT_EQ(find_category("Ratio "), nullptr);
  EXPECT_EQ(find_category(""), nullptr);
}

TEST(Categories, ALineIsReadWholeOrNotAtAll) {
  Categories categories = classic_categories();
  std::vector<std::string> problems;
  // The slash needs no blank beside it, and none of the classic eight may survive unless named
  // again.
  read_categories(" \tsb/ w\tk9  ip ", categories, problems);
  EXPECT_EQ(problems, std::vector<std::string>{});
  EXPECT_EQ(names_of(categories), (std::vector<std::string>{"SB", "W", "K9", "IP"}));
  // One wrong name leaves the categories as they were.
  read_categories("AVG / W Holds", categories, problems);
  EXPECT_EQ(problems, std::vector<std::string>{"Unknown category Holds (the categories: AVG OBP "
                                               "SLG R H HR BI SB NSB W Sv K ERA Ratio K9 IP)"});
  EXPECT_EQ(names_of(categories), (std::vector<std::string>{"SB", "W", "K9", "IP"}));
}

// The names roto players write find the table's categories, in any case;
// the headings are the words as written.
TEST(Categories, OtherNamesForTheSameCategoryHeadedAsWritten) {
  const std::vector<std::pair<std::string, std::string>> aliases = {
      {"rbi", "BI"}, {"WHIP", "Ratio"}, {"So", "K"},      {"SV", "Sv"},
      {"ba", "AVG"}, {"SO9", "K9"},     {"sb-cs", "NSB"}, {"Bi", "BI"}};
  for (const auto& [alias, name] : aliases) {
    // A fatal check, since the next line reads through the pointer.
    ASSERT_NE(find_category(alias), nullptr) << alias;
    EXPECT_EQ(find_category(alias)->name, name) << alias;
  }
  Categories categories;
  std::vector<std::string> problems;
  read_categories("BA rbi / SO whip ERA", categories, problems);
  EXPECT_EQ(problems, std::vector<std::string>{});
  EXPECT_EQ(names_of(categories), (std::vector<std::string>{"AVG", "BI", "K", "Ratio", "ERA"}));
  std::vector<std::string> headings;
  for (std::size_t i = 0; i < categories.size(); ++i) headings.emplace_back(categories.heading(i));
  EXPECT_EQ(headings, (std::vector<std::string>{"BA", "rbi", "SO", "whip", "ERA"}));
  // Index 7 is the last of the classic eight; with nothing written, the heading falls back on the
  // table's name.
  EXPECT_EQ(classic_categories().heading(7), "Ratio");
}

// An unknown name is offered the nearest names, else every category.
TEST(Categories, AnUnknownNameSaysTheNearest) {
  // A suggestion can be an alias, as WHIP for WHP. BI and RBI are one category, so the last case
  // is a repeat although the words differ.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"AVG / W WHP", "Unknown category WHP (did you mean WHIP?)"},
      {"AVG / W Saves", "Unknown category Saves (did you mean AVG, Sv or SB-CS?)"},
      {"AVG / W RBIS", "Unknown category RBIS (did you mean RBI?)"},
      {"AVG / W XYZ",
       "Unknown category XYZ (the categories: AVG OBP SLG R H HR BI SB NSB W Sv K "
       "ERA Ratio K9 IP)"},
      {"BI RBI / W", "Category BI given twice"},
  };
  for (const auto& [line, problem] : cases) {
    Categories categories;
    std::vector<std::string> problems;
    read_categories(line, categories, problems);
    EXPECT_EQ(problems, std::vector<std::string>{problem}) << line;
  }
}

}  // namespace
}  // namespace scorby
