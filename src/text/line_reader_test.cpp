#include "text/line_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "testing/run_program.h"
#include "text/line_reader_internal.h"

namespace scorby {
namespace {

// Every line of a file as read_token_line reads it.
struct ReadLine {
  long long length;
  std::vector<std::string> tokens;
  std::string raw;
  friend bool operator==(const ReadLine&, const ReadLine&) = default;
};

std::vector<ReadLine> read_lines(std::FILE* f, ReadBlockFunction read_block) {
  LineReader reader(f, read_block);
  TokenLine line;
  std::vector<ReadLine> lines;
  for (long long n; (n = read_token_line(reader, line)) >= 0;) {
    ReadLine read{n, {}, std::string(line.raw)};
    for (int i = 1; i <= line.count; ++i) read.tokens.emplace_back(line.token(i));
    lines.push_back(read);
  }
  EXPECT_EQ(line.count, 0);
  return lines;
}

// Every line of these bytes, read from a file.
std::vector<ReadLine> read_all(const std::string& bytes,
                               ReadBlockFunction read_block = &read_block_from_file) {
  std::FILE* f = std::tmpfile();
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::rewind(f);
  std::vector<ReadLine> lines = read_lines(f, read_block);
  std::fclose(f);
  return lines;
}

// A file's first line is split as it is read into the block; every later
// line straight from the block.
const std::vector<std::string> kLinesBefore = {"", "before\n"};

struct TokenCase {
  const char* name;
  std::string line;
  std::vector<std::string> tokens;
  long long length;  // in characters, carriage returns not counted
};

TEST(TokenLine, SplitsLikeTheWireLayoutNeeds) {
  const std::vector<TokenCase> cases = {
      {"empty line", "", {}, 0},
      {"delimiters only", " \t:-  --::", {}, 10},
      {"runs of delimiters", "  Smith 2b:-4  3 ", {"Smith", "2b", "4", "3"}, 17},
      {"apostrophe inside a word", "O'Neill", {"O'Neill"}, 7},
      {"quoted word", "'Ray'", {"Ray"}, 5},
      {"quote does not protect a blank", "\"New York\"", {"New", "York\""}, 10},
      {"two double quotes", "\"\"", {""}, 2},
      {"quote blank quote", "\" \"", {""}, 3},
      {"lone double quote", "\"", {}, 1},
      {"closing quote ends the token", "'abc'def", {"abc", "def"}, 8},
      {"escaped blank", "Van\\ Slyke", {"Van Slyke"}, 10},
      {"backslash at the end stays", "abc\\", {"abc\\"}, 4},
      {"escaped hyphen and backslash", "a\\-b c\\\\d", {"a-b", "c\\d"}, 9},
      {"high bytes are ordinary", "\x80\xff caf\xe9", {"\x80\xff", "caf\xe9"}, 7},
      {"NUL ends the split text", std::string("ab cd\0ef gh", 11), {"ab", "cd"}, 11},
      {"carriage return inside a line is dropped", "ab\rcd ef", {"abcd", "ef"}, 7},
      {"notes split at hyphens",
       "E--Smith, Jones 2. HR--Brown (12).",
       {"E", "Smith,", "Jones", "2.", "HR", "Brown", "(12)."},
       34},
  };
  for (const TokenCase& c : cases) {
    for (const std::string& before : kLinesBefore) {
      const std::vector<ReadLine> lines = read_all(before + c.line + "\n");
      ASSERT_FALSE(lines.empty()) << c.name;
      EXPECT_EQ(lines.back().tokens, c.tokens) << c.name;
      EXPECT_EQ(lines.back().length, c.length) << c.name;
    }
  }
}

// A token's first byte is there to read, an empty token's being a NUL,
// on either splitter: tools look at it without a length test.
TEST(TokenLine, EveryTokenHasAFirstByte) {
  const struct {
    std::string text;
    int empty_tokens;
  } cases[] = {{"Smith 2b 4 0 1 0\n", 0}, {"'' \"\" \" \" x ''\n", 5}, {"\"\"\n", 1}};
  for (const auto& c : cases) {
    std::FILE* f = std::tmpfile();
    std::fwrite(c.text.data(), 1, c.text.size(), f);
    std::rewind(f);
    LineReader reader(f, &read_block_from_file);
    TokenLine line;
    ASSERT_GE(read_token_line(reader, line), 0) << c.text;
    int empty = 0;
    for (int i = 1; i <= line.count; ++i) {
      const std::string_view token = line.token(i);
      empty += token.empty() ? 1 : 0;
      EXPECT_EQ(*token.data(), token.empty() ? '\0' : token[0]) << c.text << " token " << i;
    }
    EXPECT_EQ(empty, c.empty_tokens) << c.text;
    std::fclose(f);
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

// Twenty tokens fill the slots and a twenty-first is lost, on each of the
// three ways a line is split: within one 64-byte word of the plain
// splitter, across two of its words, and by the full tokenizer (a quote).
TEST(TokenLine, FillsTheTwentySlotsOnEveryPath) {
  struct PathCase {
    const char* name;
    std::string stem;   // each token is the stem and a letter
    std::string quote;  // written around the first token
    std::size_t min_length, max_length;
  };
  const std::vector<PathCase> paths = {
      {"shorter than 64 bytes", "", "", 1, 63},
      {"64 to 98 bytes", "xy", "", 64, 98},
      {"with a quote", "", "'", 1, 98},
  };
  for (const PathCase& path : paths) {
    for (int count : {20, 21}) {
      SCOPED_TRACE(std::string(path.name) + ", " + std::to_string(count) + " tokens");
      std::vector<std::string> tokens;
      std::string line;
      for (int i = 0; i < count; ++i) {
        tokens.push_back(path.stem + static_cast<char>('a' + i));
        line += i == 0 ? path.quote + tokens[0] + path.quote : " " + tokens.back();
      }
      ASSERT_GE(line.size(), path.min_length);
      ASSERT_LE(line.size(), path.max_length);
      tokens.resize(20);
      for (const std::string& before : kLinesBefore) {
        const std::vector<ReadLine> lines = read_all(before + line + "\n");
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().tokens, tokens);
        EXPECT_EQ(lines.back().length, static_cast<long long>(line.size()));
      }
    }
  }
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

// What a byte 26 leaves unread: the text after it, blanks and line ends
// not counted, and whether it opens its line; and whether the data's last
// line lacks its line feed, a line longer than a block too.
TEST(TokenLine, TellsHowTheDataEnds) {
  struct Case {
    std::string bytes;
    std::size_t text_after;
    bool opens_line;
    bool unended;
  };
  const Case cases[] = {
      {"a b\r\n\x1a", 0, true, false},
      {"a b\r\n\x1a \r\n\x1a\t", 0, true, false},
      {"a b\r\nc\x1a"
       "d\ne\n",
       2, false, true},
      {"\x1a"
       "abc\n",
       3, true, false},
      {"no stop\n", 0, false, false},
      {"a b\nno line feed", 0, false, true},
      {"", 0, false, false},
      // A byte 26 that begins a block in the middle of a long line.
      {std::string(2 * kBlockSize, 'x') + "\x1a" + "d\n", 1, false, true},
      {std::string(kBlockSize + 10, 'x'), 0, false, true},
  };
  for (const Case& c : cases) {
    std::FILE* f = std::tmpfile();
    std::fwrite(c.bytes.data(), 1, c.bytes.size(), f);
    std::rewind(f);
    LineReader reader(f);
    TokenLine line;
    while (read_token_line(reader, line) >= 0) {
    }
    EXPECT_EQ(reader.text_after_stop, c.text_after) << c.bytes.substr(0, 40);
    if (c.text_after > 0) {
      EXPECT_EQ(reader.stop_opens_line, c.opens_line) << c.bytes.substr(0, 40);
    }
    EXPECT_EQ(reader.last_line_unended, c.unended) << c.bytes.substr(0, 40);
    std::fclose(f);
  }
}

// A byte-order mark is dropped only as the data's first three bytes, as
// stored; a read of one byte a call sees it too.
std::size_t read_one_byte(std::FILE* file, char* dst, std::size_t n, int& error) {
  const std::size_t got = std::fread(dst, 1, std::min<std::size_t>(n, 1), file);
  if (std::ferror(file)) error = EIO;
  return got;
}

TEST(TokenLine, DropsAByteOrderMarkAtTheStartOnly) {
  struct MarkCase {
    std::string bytes;
    std::vector<std::string> first_tokens;
  };
  const std::vector<MarkCase> cases = {
      {"\xEF\xBB\xBF"
       "AMERICAN LEAGUE\n",
       {"AMERICAN", "LEAGUE"}},
      {"\xEF\xBB\xBF"
       "\r\nx\n",
       {}},
      {"\xEF\xBB\xBF", {}},  // a mark alone: no line at all
      {"\xEF\xBB"
       "AL\n",
       {"\xEF\xBB"
        "AL"}},
      {"\xEF\xBB", {"\xEF\xBB"}},
      {"\xEF\r\xBB\xBF"
       "x\n",
       {"\xEF\xBB\xBF"
        "x"}},  // not three bytes as stored
      {" \xEF\xBB\xBF"
       "x\n",
       {"\xEF\xBB\xBF"
        "x"}},
      {"\xEF\xBB\xBF"
       "\xEF\xBB\xBF"
       "x\n",
       {"\xEF\xBB\xBF"
        "x"}},
      {"\xEF\xBB\x1a\xBF"
       "x\n",
       {"\xEF\xBB"}},
  };
  for (const MarkCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    for (ReadBlockFunction read : {&read_block_from_file, &read_one_byte}) {
      const std::vector<ReadLine> lines = read_all(c.bytes, read);
      if (c.bytes == "\xEF\xBB\xBF") {
        EXPECT_TRUE(lines.empty());
        continue;
      }
      ASSERT_FALSE(lines.empty());
      EXPECT_EQ(lines[0].tokens, c.first_tokens);
    }
  }
  // The mark is not counted in the first line's length.
  EXPECT_EQ(read_all("\xEF\xBB\xBF"
                     "ab\n")[0]
                .length,
            2);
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

// Where each token stands in the raw line, as the plain splitter and the
// full tokenizer each tell it: the token as written, quotes and escapes
// and carriage returns included.
TEST(TokenLine, TellsWhereEachTokenStandsInTheRawLine) {
  struct SpanCase {
    std::string raw;
    std::vector<std::string> written;
  };
  const std::vector<SpanCase> cases = {
      {"  Smith 2b:-4  3 ", {"Smith", "2b", "4", "3"}},
      {"Gedman c 1 0 0 0\r", {"Gedman", "c", "1", "0", "0", "0"}},
      {"'Ray' \"New York\" O'Neill", {"'Ray'", "\"New", "York\"", "O'Neill"}},
      {"Van\\ Slyke  a\\-b", {"Van\\ Slyke", "a\\-b"}},
      {"ab\rcd ef\r\rgh", {"ab\rcd", "ef\r\rgh"}},
      {"\"\" x", {"\"\"", "x"}},
      {"x " + std::string(110, 'y'), {"x", std::string(96, 'y')}},
      {"\tKansas\tCity 2", {"Kansas", "City", "2"}},
  };
  for (const SpanCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.raw));
    // Read from a block, and split from a copy of the raw bytes.
    std::FILE* f = std::tmpfile();
    std::fwrite(c.raw.data(), 1, c.raw.size(), f);
    std::fputs("\n", f);
    std::rewind(f);
    LineReader reader(f);
    TokenLine read;
    ASSERT_GE(read_token_line(reader, read), 0);
    TokenLine copied;
    tokenize_line(c.raw, -1, copied);
    for (const TokenLine* line : {&read, &copied}) {
      ASSERT_EQ(line->count, static_cast<int>(c.written.size()));
      for (int i = 1; i <= line->count; ++i) {
        const TokenSpan span = line->span(i);
        EXPECT_EQ(line->raw.substr(span.begin, span.end - span.begin),
                  c.written[static_cast<std::size_t>(i - 1)])
            << i;
      }
    }
    std::fclose(f);
  }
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

// A read that hands out 1 to 7 bytes a call, as a slow pipe might: lines
// straddle the end of what the block holds and are carried to its front.
std::size_t read_a_few_bytes(std::FILE* file, char* dst, std::size_t n, int& error) {
  const auto at = static_cast<std::size_t>(std::ftell(file));
  const std::size_t few = 1 + (at * 2654435761u >> 7) % 7;
  const std::size_t got = std::fread(dst, 1, std::min(n, few), file);
  if (std::ferror(file)) error = EIO;
  return got;
}

TEST(TokenLine, ShortReadsGiveTheLinesThatWholeReadsGive) {
  std::vector<std::string> paths;
  for (const char* folder : {"examples", "tests/realdata-1981"}) {
    for (const auto& entry :
         std::filesystem::directory_iterator(scorby_test::source_path(folder))) {
      if (entry.is_regular_file()) paths.push_back(entry.path().string());
    }
  }
  ASSERT_GT(paths.size(), 60u);
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    std::FILE* whole = std::fopen(path.c_str(), "rb");
    std::FILE* few = std::fopen(path.c_str(), "rb");
    ASSERT_NE(whole, nullptr);
    ASSERT_NE(few, nullptr);
    const std::vector<ReadLine> expected = read_lines(whole, &read_block_from_file);
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(read_lines(few, &read_a_few_bytes), expected);
    std::fclose(whole);
    std::fclose(few);
  }

  // A line longer than a block is carried on in pieces; text mode holds.
  std::string huge(kBlockSize + 300, 'w');
  huge[5] = ' ';
  huge[kBlockSize - 2] = '\r';
  const std::string bytes = "a b\r\n" + huge + "\nafter 'it'\n\nlast \x1a gone";
  const std::vector<ReadLine> expected = read_all(bytes);
  ASSERT_EQ(expected.size(), 5u);
  EXPECT_EQ(expected[1].length, static_cast<long long>(huge.size() - 1));
  EXPECT_EQ(read_all(bytes, &read_a_few_bytes), expected);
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
