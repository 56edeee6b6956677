#include "check/name_words.h"

#include <array>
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

// What a byte is to a name, told by a table for every name word.
enum class NameByte : unsigned char { kLetter, kDigit, kOther, kForeign };

constexpr std::array<NameByte, 256> name_bytes() {
  std::array<NameByte, 256> kinds{};
  for (int c = 0; c < 256; ++c) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0x80 && c < 0xFF);
    const bool digit = c >= '0' && c <= '9';
    const bool other = c == '\'' || c == '.' || c == '-' || c == ' ';
    kinds[static_cast<std::size_t>(c)] = letter  ? NameByte::kLetter
                                         : digit ? NameByte::kDigit
                                         : other ? NameByte::kOther
                                                 : NameByte::kForeign;
  }
  return kinds;
}

constexpr std::array<NameByte, 256> kNameBytes = name_bytes();

// What the bytes of a name word tell: a byte no name holds, a digit among
// letters, or no letter at all; empty when none of these.
std::string bytes_fault(std::string_view word) {
  bool has_letter = false;
  char digit = '\0';
  bool foreign = false;
  for (const char c : word) {
    const NameByte kind = kNameBytes[static_cast<unsigned char>(c)];
    has_letter = has_letter || kind == NameByte::kLetter;
    if (kind == NameByte::kDigit && digit == '\0') digit = c;
    foreign = foreign || kind == NameByte::kForeign;
  }
  if (foreign) {
    for (const char c : word) {
      if (std::string what = foreign_byte(c); !what.empty()) return "holds " + what;
    }
  }
  if (has_letter && digit != '\0') return format_text("holds the digit \"%c\"", digit);
  if (!has_letter && !word.empty() && !(word[0] >= '0' && word[0] <= '9')) {
    return format_text("holds the word \"%.*s\"", static_cast<int>(word.size()), word.data());
  }
  return {};
}

// A last name that is no name but a slip: empty (a stray quote, which
// scorby drops), one letter, or an initial ("Gray J."); empty when none.
std::string last_word_fault(std::string_view word, bool alone) {
  if (word.empty()) return "ends in an empty word (a stray quote?)";
  const bool letter = kNameBytes[static_cast<unsigned char>(word[0])] == NameByte::kLetter;
  if (!letter || word.size() > 2 || (word.size() == 2 && word[1] != '.')) return {};
  return alone ? std::string("is a single letter")
               : format_text("ends in \"%.*s\", which scorby reads as a last name",
                             static_cast<int>(word.size()), word.data());
}

}  // namespace

std::string name_fault(const TokenLine& line, int from, int to) {
  for (int i = from; i <= to; ++i) {
    const std::string_view word = line.token(i);
    if (std::string fault = bytes_fault(word); !fault.empty()) return fault;
    // Positions and footnotes are one or two letters.
    if (word.size() <= 2 && is_position(word)) {
      return format_text("holds the position \"%.*s\"", static_cast<int>(word.size()), word.data());
    }
    if (i == from && i < to && word.size() == 1 && word[0] >= 'a' && word[0] <= 'z') {
      return format_text("begins with the footnote \"%c\"", word[0]);
    }
  }
  return last_word_fault(line.token(to), from == to);
}

std::string looked_up_name_fault(OddNames& odd, const void* record, const TokenLine& line, int from,
                                 int to) {
  std::string fault = name_fault(line, from, to);
  if (!fault.empty()) odd.records.insert(record);
  return fault;
}

}  // namespace scorby
