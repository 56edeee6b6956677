#include "text/utf8_text.h"

#include <algorithm>
#include <cstddef>

namespace scorby {

namespace {

// A byte that begins a UTF-8 character of `length` bytes, the second of
// which lies between `low` and `high`; the others are 0x80 to 0xBF.
struct Lead {
  unsigned char first_low, first_high;
  int length;
  unsigned char low, high;
};
constexpr Lead kLeads[] = {
    {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF}, {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF},
    {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
};

// The length of the UTF-8 character at `at`, or 0 when none starts there.
int utf8_length(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  if (byte(at) < 0x80) return 1;
  for (const Lead& lead : kLeads) {
    if (byte(at) < lead.first_low || byte(at) > lead.first_high) continue;
    const std::size_t length = static_cast<std::size_t>(lead.length);
    if (at + length > text.size()) return 0;
    if (byte(at + 1) < lead.low || byte(at + 1) > lead.high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
      if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
    }
    return lead.length;
  }
  return 0;
}

}  // namespace

Utf8Character utf8_character(std::string_view text, std::size_t at) {
  const auto size = static_cast<std::size_t>(utf8_length(text, at));
  if (size == 0) return {};
  const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(text[at + i]) & 0xFF; };
  // The lead byte's bits below its length marks, then six bits a byte.
  std::uint32_t code = size == 1 ? byte(0) : byte(0) & (0x7Fu >> size);
  for (std::size_t i = 1; i < size; ++i) code = code << 6 | (byte(i) & 0x3F);
  return {code, size};
}

std::string utf8_text(std::string_view text) {
  std::string utf8;
  utf8.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const int length = utf8_length(text, at);
    if (length > 0) {
      utf8.append(text.substr(at, static_cast<std::size_t>(length)));
      at += static_cast<std::size_t>(length);
      continue;
    }
    const auto byte = static_cast<unsigned char>(text[at++]);  // Latin-1: U+0080 to U+00FF
    utf8.push_back(static_cast<char>(0xC0 | (byte >> 6)));
    utf8.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
  }
  return utf8;
}

std::size_t text_columns(std::string_view text) {
  std::size_t columns = 0;
  for (std::size_t at = 0; at < text.size(); ++columns) {
    at += std::max<std::size_t>(static_cast<std::size_t>(utf8_length(text, at)), 1);
  }
  return columns;
}

std::string padded(std::string_view text, std::size_t columns, Align align) {
  const std::size_t used = text_columns(text);
  const std::string blanks(used < columns ? columns - used : 0, ' ');
  return align == Align::kLeft ? std::string(text) + blanks : blanks + std::string(text);
}

}  // namespace scorby
