// One input line split into tokens.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

#include "text/read_ahead.h"

namespace scorby {

inline constexpr int kLineStorage = 100;            // a line's text storage, terminator included
inline constexpr int kLineKeep = kLineStorage - 2;  // characters of a line that are split
inline constexpr int kMaxTokens = 20;               // token slots of a line

static_assert(kPlainReadAhead >= kLineStorage, "a line's storage holds the kept characters");

// Where a token stands in its line's token bytes: the offset of its first
// byte and its size. A byte each: the plain splitter's tokens lie within
// the first kLineKeep raw bytes, the full tokenizer's within the storage.
struct TokenPlace {
  std::uint8_t at = 0;
  std::uint8_t size = 0;
};
static_assert(kPlainReadAhead - 1 <= std::numeric_limits<std::uint8_t>::max(),
              "a token's offset and size within the storage fit a byte");

// Where a token stands in its line's raw bytes: the offset of its first
// byte (an opening quote included) and of the byte after its last.
struct TokenSpan {
  std::size_t begin = 0;
  std::size_t end = 0;
  bool operator==(const TokenSpan&) const = default;
};

// Where a line's tokens are: the bytes their places count from.
enum class TokenBytes : std::uint8_t {
  kRaw,          // the plain splitter's, in the raw bytes
  kRawCopy,      // the plain splitter's, in `text`, a copy of the raw bytes from their start
  kWrittenAnew,  // the full tokenizer's, written anew in `text`
};

// The current line: a text storage, the token count and the token places.
// It refers to the reader's block, and stays valid until the next line is
// read. It is not copied: its tokens may stand in its own storage.
struct TokenLine {
  TokenLine() = default;
  TokenLine(const TokenLine&) = delete;
  TokenLine& operator=(const TokenLine&) = delete;

  // The line's storage: kLineStorage characters, sized to the read-ahead
  // so that the plain splitter may split a line held here.
  char text[kPlainReadAhead] = {};
  int count = 0;
  std::array<TokenPlace, kMaxTokens> places{};
  TokenBytes bytes = TokenBytes::kWrittenAnew;
  // Where the places count from: the first raw byte, or `text`.
  const char* base = text;
  // The line's bytes as read, without the line feed (carriage returns and
  // characters past the 98th still in them): where a word stands on the
  // line, for tools that look at the layout. Only the full tokenizer
  // splits a line that holds a quote, a backslash, a carriage return (but
  // for one that ends it), a NUL or a byte beyond ASCII, or more than 98
  // characters; where its tokens stood is found again when asked.
  std::string_view raw;

  // Token i, counted from 1. A position beyond the count is an absent
  // token: empty text, equal to no keyword and no name. The first byte of
  // a token the line holds may always be read, even of an empty one: the
  // plain splitter makes none, and the full tokenizer ends every token it
  // writes with a NUL.
  std::string_view token(int i) const {
    if (i < 1 || i > count) return {};
    const TokenPlace place = places[static_cast<std::size_t>(i - 1)];
    return {base + place.at, place.size};
  }
  bool has(int i) const { return i >= 1 && i <= count; }

  // Where token i (1 to count) stands in `raw`.
  TokenSpan span(int i) const;
};

// Where token i of a raw line stands in it, as the full tokenizer splits
// the line.
TokenSpan full_tokenizer_span(std::string_view raw, int i);

inline TokenSpan TokenLine::span(int i) const {
  if (bytes == TokenBytes::kWrittenAnew) return full_tokenizer_span(raw, i);
  const TokenPlace place = places[static_cast<std::size_t>(i - 1)];
  return {place.at, std::size_t{place.at} + place.size};
}

}  // namespace scorby
