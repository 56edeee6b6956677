/*
 * Turns text of any bytes into HTML text: it is first made UTF-8, then walked character by
 * character, each one replaced, escaped or copied.
 */
#include "league/html_text.h"

#include <cstddef>
#include <cstdint>

#include "text/utf8_text.h"

namespace scorby {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Right only for the first byte of a well-formed character; a continuation byte would be taken for
// a lead of two.
std::size_t length_of(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xE0) return 2;
  return lead < 0xF0 ? 3 : 4;
}

std::uint32_t code_point(std::string_view utf8) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(utf8[i]) & 0xFF; };
  if (utf8.size() == 1) return byte(0);
  // The mask drops the length bits of the lead byte: for C3 A9 it is 1F, leaving 3, and 3 shifted
  // by six with 29 added gives E9.
  std::uint32_t cp = byte(0) & (0x7F >> utf8.size());
  for (std::size_t i = 1; i < utf8.size(); ++i) cp = cp << 6 | (byte(i) & 0x3F);
  return cp;
}

// A control character other than white space, or a noncharacter: HTML
// holds neither, not even as a reference.
bool unfit(std::uint32_t cp) {
  if (cp == '\t' || cp == '\n' || cp == '\f' || cp == '\r') return false;
  if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) return true;
  // The second test catches the last two code points of every plane, such as FFFE, FFFF and 1FFFE.
  return (cp >= 0xFDD0 && cp <= 0xFDEF) || (cp & 0xFFFE) == 0xFFFE;
}

const char* reference(char c) {
  switch (c) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '"':
      return "&quot;";
    case '\'':
      return "&#39;";
    default:
      return nullptr;
  }
}

}  // namespace

std::string html_text(std::string_view text) {
  const std::string utf8 = utf8_text(text);
  std::string html;
  html.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const std::string_view character =
        std::string_view(utf8).substr(at, length_of(static_cast<unsigned char>(utf8[at])));
    at += character.size();
    if (unfit(code_point(character))) {
      html += kReplacement;
    } else if (const char* ref = reference(character[0])) {
      html += ref;
    } else {
      html += character;
    }
  }
  return html;
}

}  // namespace scorby
