#include "check/finding_kinds.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "testing/run_program.h"

namespace scorby {
namespace {

// Groff's minus, as the manual writes the hyphens of names and texts.
std::string unescaped(std::string text) {
  for (std::size_t at; (at = text.find("\\-")) != std::string::npos;) text.erase(at, 1);
  return text;
}

// scorby-check(1)'s list of kinds: each ".TP", ".B name", "(covers) text."
// of its KINDS OF FINDING section, as "name (covers) text.".
std::vector<std::string> manual_kinds() {
  std::istringstream page(scorby_test::read_file(scorby_test::source_path("scorby-check.1")));
  std::vector<std::string> kinds;
  bool in_section = false;
  for (std::string line; std::getline(page, line);) {
    if (line.starts_with(".SH")) in_section = line == ".SH \"KINDS OF FINDING\"";
    if (!in_section || !line.starts_with(".B ")) continue;
    std::string text;
    std::getline(page, text);
    kinds.push_back(unescaped(line.substr(3)) + " " + unescaped(text));
  }
  return kinds;
}

// The manual lists every kind of the table, in its order, with its text,
// and nothing else.
TEST(FindingKinds, TheManualListsEveryKindAndNothingElse) {
  std::vector<std::string> table;
  for (const FindingKindEntry& entry : finding_kinds()) {
    table.push_back(std::string(entry.name) + " (" + std::string(covers_name(entry.covers)) + ") " +
                    std::string(entry.manual) + ".");
  }
  EXPECT_EQ(manual_kinds(), table);
}

TEST(FindingKinds, NamedAsPrinted) {
  EXPECT_EQ(kind_named("lone-home-entry"), FindingKind::kLoneHomeEntry);
  EXPECT_EQ(kind_entry(FindingKind::kSeasonCount).name, "season-count");
  EXPECT_EQ(kind_named("lone-home"), std::nullopt);
  EXPECT_EQ(kind_named(""), std::nullopt);
}

}  // namespace
}  // namespace scorby
