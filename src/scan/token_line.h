// One input line split into tokens, and the tokenizer that splits it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace scorby {

inline constexpr int kLineStorage = 100;  // a reader's text storage
inline constexpr int kMaxTokens = 20;     // token slots of a line
inline constexpr int kMaxTokenLength = 9999;
inline constexpr std::string_view kBoxDelimiters = " \t:-";
// The plain splitter reads this many bytes from a line's start, whatever
// follows the line; lines it takes are shorter.
inline constexpr std::size_t kPlainReadAhead = 128;

// The current line: a text storage, the token count and the token slots.
// A slot refers either into `text` or into the reader's block, and stays
// valid until the next line is read.
struct TokenLine {
  // The reader's storage: kLineStorage characters, plus room for the plain
  // splitter to read ahead when a line is split from here.
  char text[kPlainReadAhead] = {};
  int count = 0;
  std::array<std::string_view, kMaxTokens> tokens{};

  // Token i, counted from 1. A position beyond the count is an absent
  // token: empty text, equal to no keyword and no name.
  std::string_view token(int i) const {
    return (i >= 1 && i <= count) ? tokens[static_cast<std::size_t>(i - 1)]
                                  : std::string_view();
  }
  bool has(int i) const { return i >= 1 && i <= count; }
};

// A 256-entry byte-class table: each byte is a delimiter or ordinary.
struct CharClasses {
  std::array<bool, 256> delimiter{};
  constexpr explicit CharClasses(std::string_view delimiters) {
    for (char c : delimiters) delimiter[static_cast<unsigned char>(c)] = true;
  }
  constexpr bool is_delimiter(char c) const {
    return delimiter[static_cast<unsigned char>(c)];
  }
};

inline constexpr CharClasses kBoxClasses{kBoxDelimiters};

// Extracts the token at `pos` (a NUL-terminated text) into `out`, with its
// terminator. Returns the position behind the token, or nullptr when no
// token was left. `out` may lie up to one character before `pos`.
char* next_token(char* pos, char* out, int max_length, const CharClasses& classes);

// Splits `text` into at most `max_tokens` tokens written from `out` on;
// returns the number found. Further tokens of the line are lost.
int split_tokens(char* text, char* out, std::string_view* slots, int max_tokens,
                 const CharClasses& classes);

// The plain splitter: a line of at most 98 bytes that holds no quote,
// backslash, carriage return or NUL byte is split straight into views of
// its bytes. It reads kPlainReadAhead bytes from the line's start, whatever
// follows the line, so the caller must make them readable. A false result
// means the full tokenizer must split the line; nothing final was written.
// `allow_avx2` off keeps to the portable classifier (for tests).
bool split_plain(std::string_view line, TokenLine& out, bool allow_avx2 = true);

// The same for the next line of a block: p holds `available` bytes of data
// and is readable for kPlainReadAhead bytes. On success `raw_length` is the
// line's length up to its line feed (a carriage return before it dropped
// from the tokens). False when the line feed is not within reach or the
// line is not plain.
bool split_plain_line(const char* p, std::size_t available, TokenLine& out,
                      std::size_t& raw_length, bool allow_avx2 = true);

}  // namespace scorby
