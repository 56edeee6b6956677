/*
 * Pins what the line reader and the two tokenizers give for lines of bytes. The first tests send
 * text through a temporary file, with read_all or fetch_line, and compare tokens and lengths; one
 * test checks the text helpers alone. The last test draws lines from a fixed seed and holds
 * split_plain and split_plain_line, with AVX2 allowed and not, against classic_tokens, so a change
 * to one tokenizer needs the same change in the other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "scan/line_reader.h"
#include "scan/token_text.h"

namespace scorby {
namespace {

// Reads every line of `bytes` through the token line reader.
struct ReadLine {
  // The value read_token_line returned: the whole line's length without carriage returns and line
  // feed, even where fewer characters were kept for the tokens.
  long long length;
  std::vector<std::string> tokens;
};

std::vector<ReadLine> read_all(const std::string& bytes) {
  std::FILE* f = std::tmpfile();
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::rewind(f);
  LineReader reader(f);
  TokenLine line;
  std::vector<ReadLine> lines;
  for (long long n; (n = read_token_line(reader, line)) >= 0;) {
    ReadLine read{n, {}};
    // The views in `line` last only until the next line is read, so each token is copied into a
    // string.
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
  // The quote cases follow from next_token: an opening quote is skipped, and the token ends at the
  // same quote or at a delimiter. So "New York" splits at its blank, and the quote after York, in
  // a token that began without one, is an ordinary byte. Two quotes give one empty token because a
  // closing quote was met; a lone quote meets only the end of the text and gives none.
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
      {"notes split at hyphens", "E--Smith, Jones 2. HR--Brown (12).",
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
  // Twenty-five tokens take 9 * 3 + 16 * 4 = 91 bytes, under the 98 that are kept, so it is the 20
  // slots and not the storage that cut the line here.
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
  // Characters 0 to 97 are kept, the last of them the blank, so the 52 x behind it leave no second
  // token while the length still counts them.
  EXPECT_EQ(lines[0].tokens, (std::vector<std::string>{std::string(97, 'x')}));
  EXPECT_EQ(lines[1].tokens, (std::vector<std::string>{"next"}));

  const std::vector<ReadLine> exact = read_all(std::string(99, 'y') + "\n");
  EXPECT_EQ(exact[0].tokens, (std::vector<std::string>{std::string(98, 'y')}));
  EXPECT_EQ(exact[0].length, 99);
}

TEST(TokenLine, ReadsTextModeFiles) {
  // CR LF ends like LF; a last line without LF is returned; no extra line
  // after a final LF; a byte 26 ends the data.
  const std::vector<ReadLine> lines = read_all("a b\r\n\r\nc\r\x1a" "d\ne\n");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].tokens, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(lines[0].length, 3);
  EXPECT_TRUE(lines[1].tokens.empty());
  EXPECT_EQ(lines[1].length, 0);
  EXPECT_EQ(lines[2].tokens, (std::vector<std::string>{"c"}));

  EXPECT_EQ(read_all("last").size(), 1u);
  EXPECT_EQ(read_all("one\n").size(), 1u);
  EXPECT_TRUE(read_all("").empty());
  // The literal is split because a hex escape takes in every hex digit that follows, and a, b and
  // c are such digits.
  EXPECT_TRUE(read_all("\x1a" "abc\n").empty());
}

TEST(TokenLine, CountsCarriageReturnsOutOfTheLength) {
  // Carriage returns never count, wherever they stand, also past the 20th
  // token where the plain splitter stops looking.
  std::string line;
  for (int i = 0; i < 21; ++i) line += "a ";
  line += "\r\r";
  const std::vector<ReadLine> lines = read_all(line + "\r\n");
  // 21 times the two bytes of "a " make 42; the three carriage returns add nothing.
  EXPECT_EQ(lines[0].length, 42);
  EXPECT_EQ(lines[0].tokens.size(), 20u);
}

TEST(TokenLine, HandlesLinesLongerThanABlock) {
  std::string huge(kBlockSize * 2 + 17, 'z');
  huge[3] = ' ';
  const std::vector<ReadLine> lines = read_all(huge + "\nafter\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].length, static_cast<long long>(huge.size()));
  // Of the 98 kept characters three z and the blank take four, which leaves 94 for the second
  // token.
  EXPECT_EQ(lines[0].tokens, (std::vector<std::string>{"zzz", std::string(94, 'z')}));
  EXPECT_EQ(lines[1].tokens, (std::vector<std::string>{"after"}));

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
  // The result is the line's full length, 8, though only four characters and the terminator fit;
  // an empty line gives 0, which keeps it apart from the -1 at the end of the data.
  EXPECT_EQ(fetch_line(reader, dest, 5), 8);
  EXPECT_STREQ(dest, "abcd");
  EXPECT_EQ(fetch_line(reader, dest, 5), 0);
  EXPECT_STREQ(dest, "");
  EXPECT_EQ(fetch_line(reader, dest, 5), 2);
  EXPECT_STREQ(dest, "xy");
  EXPECT_EQ(fetch_line(reader, dest, 5), -1);
  std::fclose(f);
}

TEST(TokenText, Helpers) {
  EXPECT_TRUE(equals_folded("Smith", "SMITH"));
  EXPECT_TRUE(equals_folded("o'neill", "O'NEILL"));
  EXPECT_FALSE(equals_folded("caf\xe9", "CAF\xc9"));  // only a-z fold
  EXPECT_FALSE(equals_folded("Smith", "Smit"));
  EXPECT_TRUE(digit_led("2b"));
  EXPECT_FALSE(digit_led("b2"));
  EXPECT_FALSE(digit_led(""));

  struct NumberCase {
    const char* token;
    std::int32_t value;
  };
  // Digits count only from the start, after a sign if there is one, and reading stops at the first
  // other character, so "(12)" is 0 and "12)" is 12. Values too big stop at 2147483647 with either
  // sign, one short of INT32_MIN.
  for (const NumberCase& c : std::vector<NumberCase>{{"12)", 12},
                                                     {"(12)", 0},
                                                     {"", 0},
                                                     {"+7", 7},
                                                     {"-7x", -7},
                                                     {"-", 0},
                                                     {"007", 7},
                                                     {"2147483647", 2147483647},
                                                     {"999999999999999999999999999999", 2147483647},
                                                     {"-999999999999", -2147483647}}) {
    EXPECT_EQ(number_value(c.token), c.value) << c.token;
  }
  EXPECT_EQ(saturating_add(INT32_MAX, 1), INT32_MAX);
  EXPECT_EQ(saturating_add(INT32_MIN, -5), INT32_MIN);
  EXPECT_EQ(saturating_add(2, -5), -3);
}

}  // namespace
}  // namespace scorby

namespace scorby {
namespace {

// The full tokenizer on a line as text mode reads it: carriage returns
// dropped, 98 characters kept.
std::vector<std::string> classic_tokens(std::string line) {
  std::erase(line, '\r');
  char storage[kLineStorage] = {};
  const std::size_t n = std::min<std::size_t>(line.size(), kLineStorage - 2);
  // The text starts at index 1 and tokens are written from index 0, one behind the reading. After
  // a single token of 98 characters split_tokens calls next_token once more, which still writes a
  // terminator, here at index 99, the last of the storage; started level with the text it would
  // write at index 100.
  std::memcpy(storage + 1, line.data(), n);
  std::string_view slots[kMaxTokens];
  const int count = split_tokens(storage + 1, storage, slots, kMaxTokens, kBoxClasses);
  return std::vector<std::string>(slots, slots + count);
}

std::vector<std::string> tokens_of(const TokenLine& line) {
  std::vector<std::string> tokens;
  for (int i = 1; i <= line.count; ++i) tokens.emplace_back(line.token(i));
  return tokens;
}

// The plain splitter, with either classifier, gives what the full
// tokenizer gives for every line it takes, and takes every plain line.
TEST(PlainSplitter, AgreesWithTheFullTokenizer) {
  // The first eight characters are plain, so the even rounds, which draw from those alone, give
  // lines that only their length can make the splitter refuse.
  const std::string alphabet = "ab Z9-: \t\"'\\\r\0\n\x80\xff,.()";
  std::uint32_t seed = 12345;
  const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
  for (int round = 0; round < 20000; ++round) {
    const std::size_t length = next() % 130;
    const bool plain_only = round % 2 == 0;
    std::string line;
    for (std::size_t i = 0; i < length; ++i) {
      const std::size_t pick = next() % (plain_only ? 8 : alphabet.size());
      line += alphabet[pick];
    }
    const bool plain = line.size() <= 98 && line.find_first_of(std::string("\"'\\\r\0", 5)) == std::string::npos;
    for (bool avx2 : {false, true}) {
      // The x bytes make 128 bytes readable behind even an empty line, and would lengthen a token
      // at the line's end if the masks were not cut there.
      std::string padded = line + std::string(kPlainReadAhead, 'x');
      TokenLine got;
      const bool taken = split_plain(std::string_view(padded.data(), line.size()), got, avx2);
      EXPECT_EQ(taken, plain) << line;
      if (taken) {
        EXPECT_EQ(tokens_of(got), classic_tokens(line)) << line;
      }

      // As the next line of a block, ended by a line feed (CR LF too).
      const std::string ending = round % 3 == 0 ? "\r\n" : "\n";
      const std::size_t feed = line.find('\n');
      const std::string first_line = feed == std::string::npos ? line : line.substr(0, feed);
      std::string block = first_line + ending + "next" + std::string(kPlainReadAhead, 'y');
      std::size_t raw = 0;
      TokenLine from_block;
      const std::size_t available = first_line.size() + ending.size() + 4;
      if (split_plain_line(block.data(), available, from_block, raw, avx2)) {
        // `raw` reaches up to the line feed, so a carriage return counts: 10 bytes and CR LF give
        // 10 + 2 - 1 = 11.
        EXPECT_EQ(raw, first_line.size() + ending.size() - 1) << first_line;
        EXPECT_EQ(tokens_of(from_block), classic_tokens(first_line)) << first_line;
      } else {
        const bool first_plain = first_line.size() <= 98 &&
            first_line.find_first_of(std::string("\"'\\\r\0", 5)) == std::string::npos;
        EXPECT_FALSE(first_plain) << first_line;
      }
    }
  }
}

}  // namespace
}  // namespace scorby
