// One input line split into tokens.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "text/read_ahead.h"

namespace scorby {

inline constexpr int kLineStorage = 100;            // a line's text storage, terminator included
inline constexpr int kLineKeep = kLineStorage - 2;  // characters of a line that are split
inline constexpr int kMaxTokens = 20;               // token slots of a line

static_assert(kPlainReadAhead >= kLineStorage, "a line's storage holds the kept characters");

// Where a token stands in its line's raw bytes: the offset of its first
// byte (an opening quote included) and of the byte after its last.
struct TokenSpan {
  std::size_t begin = 0;
  std::size_t end = 0;
  bool operator==(const TokenSpan&) const = default;
};

// The current line: a text storage, the token count and the token slots.
// A slot refers either into `text` or into the reader's block, and stays
// valid until the next line is read.
struct TokenLine {
  // The line's storage: kLineStorage characters, sized to the read-ahead
  // so that the plain splitter may split a line held here.
  char text[kPlainReadAhead] = {};
  int count = 0;
  std::array<std::string_view, kMaxTokens> tokens{};
  // The line's bytes as read, without the line feed (carriage returns and
  // characters past the 98th still in them), valid as long as the tokens:
  // where a word stands on the line, for tools that look at the layout.
  std::string_view raw;
  // Where the tokens stand in `raw`. The plain splitter's tokens view the
  // raw bytes, or a copy of them that starts where `raw` does: `views` is
  // the first of those bytes. The full tokenizer writes its tokens anew
  // (`views` is null): where they stood is found again when asked. Only
  // the full tokenizer splits a line that holds a quote, a backslash, a
  // carriage return (but for one that ends it), a NUL or a byte beyond
  // ASCII, or more than 98 characters.
  const char* views = nullptr;

  // Token i, counted from 1. A position beyond the count is an absent
  // token: empty text, equal to no keyword and no name. The first byte of
  // a token the line holds may always be read, even of an empty one: the
  // plain splitter makes none, and the full tokenizer ends every token it
  // writes with a NUL.
  std::string_view token(int i) const {
    return (i >= 1 && i <= count) ? tokens[static_cast<std::size_t>(i - 1)] : std::string_view();
  }
  bool has(int i) const { return i >= 1 && i <= count; }

  // Where token i (1 to count) stands in `raw`.
  TokenSpan span(int i) const;
};

// Where token i of a raw line stands in it, as the full tokenizer splits
// the line.
TokenSpan full_tokenizer_span(std::string_view raw, int i);

inline TokenSpan TokenLine::span(int i) const {
  if (views == nullptr) return full_tokenizer_span(raw, i);
  const auto slot = static_cast<std::size_t>(i - 1);
  const auto begin = static_cast<std::size_t>(tokens[slot].data() - views);
  return {begin, begin + tokens[slot].size()};
}

}  // namespace scorby
