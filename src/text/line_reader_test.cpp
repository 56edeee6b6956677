#include "text/line_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "text/line_reader_internal.h"

namespace scorby {
namespace {

// Reads every line of `bytes` through the token line reader.
struct ReadLine {
  long long length;
  std::vector<std::string> tokens;
  std::string raw;
};

std::vector<ReadLine> read_all(const std::string& bytes) {
  std::FILE* f = std::tmpfile();
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::rewind(f);
  LineReader reader(f);
  TokenLine line;
  std::vector<ReadLine> lines;
  for (long long n; (n = read_token_line(reader, line)) >= 0;) {
    ReadLine read{n, {}, std::string(line.raw)};
    for (int i = 1; i <= line.count; ++i) read.tokens.emplace_back(line.token(i));
    lines.push_back(read);
  }
  EXPECT_EQ(line.count, 0);
  std::fclose(f);
  return lines;
}

struct TokenCase {
  const char* name;
  std::string line;
  std::vector<std::string> tokens;
};

TEST(TokenLine, SplitsLikeTheWireLayoutNeeds) {
  const std::vector<TokenCase> cases = {
      {"empty line", "", {}},
      {"delimiters only", " \t:-  --::", {}},
      {"runs of delimiters", "  Smith 2b:-4  3 ", {"Smith", "2b", "4", "3"}},
      {"apostrophe inside a word", "O'Neill", {"O'Neill"}},
      {"quoted word", "'Ray'", {"Ray"}},
      {"quote does not protect a blank", "\"New York\"", {"New", "York\""}},
      {"two double quotes", "\"\"", {""}},
      {"quote blank quote", "\" \"", {""}},
      {"lone double quote", "\"", {}},
      {"closing quote ends the token", "'abc'def", {"abc", "def"}},
      {"escaped blank", "Van\\ Slyke", {"Van Slyke"}},
      {"backslash at the end stays", "abc\\", {"abc\\"}},
      {"escaped hyphen and backslash", "a\\-b c\\\\d", {"a-b", "c\\d"}},
      {"high bytes are ordinary", "\x80\xff caf\xe9", {"\x80\xff", "caf\xe9"}},
      {"NUL ends the split text", std::string("ab cd\0ef gh", 11), {"ab", "cd"}},
      {"carriage return inside a line is dropped", "ab\rcd ef", {"abcd", "ef"}},
      {"notes split at hyphens",
       "E--Smith, Jones 2. HR--Brown (12).",
       {"E", "Smith,", "Jones", "2.", "HR", "Brown", "(12)."}},
  };
  for (const TokenCase& c : cases) {
    const std::vector<ReadLine> lines = read_all(c.line + "\n");
    ASSERT_EQ(lines.size(), 1u) << c.name;
    EXPECT_EQ(lines[0].tokens, c.tokens) << c.name;
    EXPECT_GE(lines[0].length, 0) << c.name;
  }
}

TEST(TokenLine, KeepsTwentyTokensAndLosesTheRest) {
  std::string line;
  for (int i = 1; i <= 25; ++i) line += "t" + std::to_string(i) + " ";
  const std::vector<ReadLine> lines = read_all(line + "\n");
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0].tokens.size(), 20u);
  EXPECT_EQ(lines[0].tokens.back(), "t20");
}

TEST(TokenLine, KeepsNinetyEightCharactersAndCountsTheRest) {
  std::string long_line(150, 'x');
  long_line[97] = ' ';  // a token boundary inside the kept part
  const std::vector<ReadLine> lines = read_all(long_line + "\nnext\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].length, 150);
  EXPECT_EQ(lines[0].tokens, (std::vector<std::string>{std::string(97, 'x')}));
  EXPECT_EQ(lines[1].tokens, (std::vector<std::string>{"next"}));

  const std::vector<ReadLine> exact = read_all(std::string(99, 'y') + "\n");
  EXPECT_EQ(exact[0].tokens, (std::vector<std::string>{std::string(98, 'y')}));
  EXPECT_EQ(exact[0].length, 99);
}

TEST(TokenLine, ReadsTextModeFiles) {
  // CR LF ends like LF; a last line without LF is returned; no extra line
  // after a final LF; a byte 26 ends the data.
  const std::vector<ReadLine> lines = read_all(
      "a b\r\n\r\nc\r\x1a"
      "d\ne\n");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].tokens, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(lines[0].length, 3);
  EXPECT_TRUE(lines[1].tokens.empty());
  EXPECT_EQ(lines[1].length, 0);
  EXPECT_EQ(lines[2].tokens, (std::vector<std::string>{"c"}));

  EXPECT_EQ(read_all("last").size(), 1u);
  EXPECT_EQ(read_all("one\n").size(), 1u);
  EXPECT_TRUE(read_all("").empty());
  EXPECT_TRUE(read_all("\x1a"
                       "abc\n")
                  .empty());
}

TEST(TokenLine, CountsCarriageReturnsOutOfTheLength) {
  // Carriage returns never count, wherever they stand, also past the 20th
  // token where the plain splitter stops looking.
  std::string line;
  for (int i = 0; i < 21; ++i) line += "a ";
  line += "\r\r";
  const std::vector<ReadLine> lines = read_all(line + "\r\n");
  EXPECT_EQ(lines[0].length, 42);
  EXPECT_EQ(lines[0].tokens.size(), 20u);
}

TEST(TokenLine, KeepsTheRawBytesOfEveryLine) {
  // Plain lines, lines for the full tokenizer (a quote, a carriage return
  // inside, more than 98 characters) and a last line without a line feed.
  const std::string long_line = "  x " + std::string(120, 'y');
  const std::vector<std::string> raws = {
      "   Gedman  c 1 0 0 0\r", "'Ray' \t ss", "a\rb", long_line, "", "end"};
  std::string bytes;
  for (const std::string& raw : raws) bytes += raw + "\n";
  bytes.pop_back();
  const std::vector<ReadLine> lines = read_all(bytes);
  ASSERT_EQ(lines.size(), raws.size());
  for (std::size_t i = 0; i < raws.size(); ++i) EXPECT_EQ(lines[i].raw, raws[i]) << i;

  TokenLine line;
  tokenize_line("  Gedman c", -1, line);
  EXPECT_EQ(line.raw, "  Gedman c");
}

TEST(TokenLine, HandlesLinesLongerThanABlock) {
  std::string huge(kBlockSize * 2 + 17, 'z');
  huge[3] = ' ';
  const std::vector<ReadLine> lines = read_all(huge + "\nafter\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].length, static_cast<long long>(huge.size()));
  EXPECT_EQ(lines[0].tokens, (std::vector<std::string>{"zzz", std::string(94, 'z')}));
  EXPECT_EQ(lines[1].tokens, (std::vector<std::string>{"after"}));
  EXPECT_EQ(lines[0].raw, huge.substr(0, kLongLineKeep));  // its start, as kept

  // A block of carriage returns with no line feed is one empty line.
  const std::vector<ReadLine> crs = read_all(std::string(kBlockSize + 5, '\r') + "x");
  ASSERT_EQ(crs.size(), 1u);
  EXPECT_EQ(crs[0].length, 1);
  EXPECT_EQ(crs[0].tokens, (std::vector<std::string>{"x"}));
}

TEST(TokenLine, FetchLineKeepsCapacityMinusOne) {
  std::FILE* f = std::tmpfile();
  std::fputs("abcdefgh\n\nxy", f);
  std::rewind(f);
  LineReader reader(f);
  char dest[5];
  EXPECT_EQ(fetch_line(reader, dest, 5), 8);
  EXPECT_STREQ(dest, "abcd");
  EXPECT_EQ(fetch_line(reader, dest, 5), 0);
  EXPECT_STREQ(dest, "");
  EXPECT_EQ(fetch_line(reader, dest, 5), 2);
  EXPECT_STREQ(dest, "xy");
  EXPECT_EQ(fetch_line(reader, dest, 5), -1);
  std::fclose(f);
}

}  // namespace
}  // namespace scorby
