// The full tokenizer: splits a NUL-terminated text on delimiters, with
// quotes and backslash escapes. Every line the plain splitter does not
// take goes through it.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace scorby {

inline constexpr int kMaxTokenLength = 9999;
inline constexpr std::string_view kBoxDelimiters = " \t:-";

// A 256-entry byte-class table: each byte is a delimiter or ordinary.
struct CharClasses {
  std::array<bool, 256> delimiter{};
  constexpr explicit CharClasses(std::string_view delimiters) {
    for (char c : delimiters) delimiter[static_cast<unsigned char>(c)] = true;
  }
  constexpr bool is_delimiter(char c) const { return delimiter[static_cast<unsigned char>(c)]; }
};

inline constexpr CharClasses kBoxClasses{kBoxDelimiters};

// Where a token was written in the text it was split from: the offsets of
// its first character (an opening quote included) and of the character
// after its last (a closing quote included, the delimiter that ended it
// not).
struct WrittenSpan {
  std::size_t begin = 0;
  std::size_t end = 0;
};

// Extracts the token at `pos` (a NUL-terminated text) into `out`, with its
// terminator. Returns the position behind the token, or nullptr when no
// token was left. `out` may lie up to one character before `pos`. When
// `written` is given, it is set to where the token stood, from `pos` on.
char* next_token(char* pos, char* out, int max_length, const CharClasses& classes,
                 WrittenSpan* written = nullptr);

// Splits `text` into at most `max_tokens` tokens written from `out` on;
// returns the number found. Further tokens of the line are lost. When
// `spans` is given, it is filled with where each token stood in `text`.
int split_tokens(char* text, char* out, std::string_view* slots, int max_tokens,
                 const CharClasses& classes, WrittenSpan* spans = nullptr);

}  // namespace scorby
