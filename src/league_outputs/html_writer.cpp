#include "league_outputs/html_writer.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "text/utf8_text.h"

namespace scorby {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// A control character other than white space, or a noncharacter: HTML
// holds neither, not even as a reference.
bool unfit(std::uint32_t cp) {
  if (cp == '\t' || cp == '\n' || cp == '\f' || cp == '\r') return false;
  if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) return true;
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
    // utf8_text writes well-formed UTF-8 only: a character starts at every
    // byte the loop comes to.
    const Utf8Character c = utf8_character(utf8, at);
    const std::string_view character = std::string_view(utf8).substr(at, c.size);
    at += c.size;
    if (unfit(c.code)) {
      html += kReplacement;
    } else if (const char* ref = reference(character[0])) {
      html += ref;
    } else {
      html += character;
    }
  }
  return html;
}

void print_html_text(std::string_view text, std::FILE* out) {
  const std::string html = html_text(text);
  std::fwrite(html.data(), 1, html.size(), out);
}

void print_element(std::string_view tag, std::string_view text, std::FILE* out,
                   std::string_view attributes) {
  std::fprintf(out, "<%.*s%.*s>", static_cast<int>(tag.size()), tag.data(),
               static_cast<int>(attributes.size()), attributes.data());
  print_html_text(text, out);
  std::fprintf(out, "</%.*s>", static_cast<int>(tag.size()), tag.data());
}

}  // namespace scorby
