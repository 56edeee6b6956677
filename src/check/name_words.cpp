#include "check/name_words.h"

#include <string>
#include <string_view>

#include "check/findings.h"

namespace scorby {

namespace {

// The positions of the lineups that hold no digit; those that do make the
// name form misread, which is a finding of its own.
constexpr std::string_view kPositions[] = {"c", "p", "ss", "lf", "cf", "rf", "dh", "ph", "pr"};

bool is_position(std::string_view word) {
  for (const std::string_view position : kPositions) {
    if (word == position) return true;
  }
  return false;
}

// A byte that no name holds, in words; empty for a byte of names. Bytes
// beyond ASCII are letters of Latin-1 or UTF-8, but for 0xFF.
std::string foreign_byte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte == 0xFF) return "a byte 0xFF";
  if (byte < 0x20 || byte == 0x7F) return format_text("the control byte %d", byte);
  if (byte >= 0x80 || c == '\'' || c == '.' || c == '-' || c == ' ') return {};
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return {};
  return format_text("\"%c\"", c);
}

}  // namespace

std::string name_fault(const TokenLine& line, int from, int to) {
  for (int i = from; i <= to; ++i) {
    const std::string_view word = line.token(i);
    if (is_position(word)) {
      return format_text("holds the position \"%.*s\"", static_cast<int>(word.size()), word.data());
    }
    if (i == from && i < to && word.size() == 1 && word[0] >= 'a' && word[0] <= 'z') {
      return format_text("begins with the footnote \"%c\"", word[0]);
    }
    for (const char c : word) {
      if (std::string what = foreign_byte(c); !what.empty()) return "holds " + what;
    }
  }
  return {};
}

}  // namespace scorby
