// Text of old files as UTF-8: names in box files and rosters may hold
// Latin-1 bytes, which the outputs for other programs must not pass on
// raw.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace scorby {

// `text` with each byte that is no part of a UTF-8 character written as
// the Latin-1 character it would be; well-formed UTF-8 stays as it is.
std::string utf8_text(std::string_view text);

// The well-formed UTF-8 character at byte `at` of `text`: its code point
// and its length in bytes; a length of 0 where none starts.
struct Utf8Character {
  std::uint32_t code = 0;
  std::size_t size = 0;
};
Utf8Character utf8_character(std::string_view text, std::size_t at);

// How many columns `text` fills: one for each well-formed UTF-8
// character, and one for each byte that is no part of one.
std::size_t text_columns(std::string_view text);

// `text` padded with blanks to `columns` columns, after it (kLeft) or
// before it (kRight), as printf pads bytes; a wider text as it is.
enum class Align { kLeft, kRight };
std::string padded(std::string_view text, std::size_t columns, Align align);

}  // namespace scorby
