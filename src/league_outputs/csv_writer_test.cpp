/*
 * Runs csv_cell over a table of texts, covering bare cells, quoting, conversion of Latin-1 bytes
 * to UTF-8, and both together.
 */
#include "league_outputs/csv_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scorby {
namespace {

struct CellCase {
  const char* what;
  std::string text;
  std::string cell;
};

TEST(CsvCell, QuotesWhatNeedsItInUtf8) {
  // In the case of only quotes, two become six: each is doubled, making four, and the enclosing
  // pair is added.
  const std::vector<CellCase> cases = {
      {"plain", "Boggs", "Boggs"},
      {"empty", "", ""},
      {"blanks and apostrophes stay bare", "O'Neill Jr", "O'Neill Jr"},
      {"a comma", "Smith,Jr", "\"Smith,Jr\""},
      {"a quote is doubled", "O\"Neil", "\"O\"\"Neil\""},
      {"only quotes", "\"\"", "\"\"\"\"\"\""},
      {"a line feed", "a\nb", "\"a\nb\""},
      {"a carriage return", "a\rb", "\"a\rb\""},
      {"a Latin-1 letter", "Mu\xF1oz", "Mu\xC3\xB1oz"},
      {"quoted and converted", "\xF1,", "\"\xC3\xB1,\""},
  };
  for (const CellCase& c : cases) EXPECT_EQ(csv_cell(c.text), c.cell) << c.what;
}

}  // namespace
}  // namespace scorby
