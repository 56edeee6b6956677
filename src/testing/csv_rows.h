// The rows of a CSV table as the league writes it, for the end-to-end
// tests: cells without quotes, rows ended by CR LF.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace scorby_test {

using CsvRow = std::map<std::string, std::string>;

// The rows of a CSV table whose cells need no quotes, by the header's names.
inline std::vector<CsvRow> csv_rows(const std::string& text) {
  std::vector<std::vector<std::string>> table;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    EXPECT_TRUE(line.ends_with('\r')) << line;
    EXPECT_EQ(line.find('"'), std::string::npos) << line;
    line.pop_back();
    std::vector<std::string> cells(1);
    for (const char c : line) {
      if (c == ',') {
        cells.emplace_back();
      } else {
        cells.back().push_back(c);
      }
    }
    table.push_back(cells);
  }
  std::vector<CsvRow> rows;
  for (std::size_t i = 1; i < table.size(); ++i) {
    EXPECT_EQ(table[i].size(), table[0].size());
    CsvRow row;
    for (std::size_t c = 0; c < table[0].size() && c < table[i].size(); ++c) {
      row[table[0][c]] = table[i][c];
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace scorby_test
