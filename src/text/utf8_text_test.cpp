#include "text/utf8_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace scorby {
namespace {

struct Utf8Case {
  const char* what;
  std::string text;
  std::string utf8;
};

TEST(Utf8Text, KeepsUtf8AndWritesOtherBytesAsLatin1) {
  // A failed sequence uses up one byte and the next is judged afresh: in E2 82 x, E2 becomes C3
  // A2, then 82 becomes C2 82, and x stays. The literals before "a" are split because \xB1a would
  // read as one hex escape.
  const std::vector<Utf8Case> cases = {
      {"plain", "Boggs", "Boggs"},
      {"empty", "", ""},
      {"two-byte UTF-8",
       "Pe\xC3\xB1"
       "a",
       "Pe\xC3\xB1"
       "a"},
      {"three-byte UTF-8", "\xE2\x82\xAC", "\xE2\x82\xAC"},
      {"four-byte UTF-8", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
      {"highest character", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
      {"a Latin-1 letter", "Mu\xF1oz", "Mu\xC3\xB1oz"},
      {"a lone continuation byte", "\x80", "\xC2\x80"},
      {"a sequence cut short by the end", "ab\xC3", "ab\xC3\x83"},
      {"a sequence cut short by a letter", "\xE2\x82x", "\xC3\xA2\xC2\x82x"},
      {"an overlong form", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
      {"an overlong three-byte form", "\xE0\x80\xAF", "\xC3\xA0\xC2\x80\xC2\xAF"},
      {"a surrogate", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80"},
  };
  for (const Utf8Case& c : cases) EXPECT_EQ(utf8_text(c.text), c.utf8) << c.what;
}

// A character's code point and length at a byte; none where a byte is no
// character's start or its sequence is cut short.
TEST(Utf8Text, TellsTheCharacterAtAByte) {
  // For C3 B1 the lead keeps 3, and 3 << 6 | 0x31 is 0xF1; offset 3 lands on B1 itself.
  const struct {
    std::string_view text;
    std::size_t at;
    std::uint32_t code;
    std::size_t size;
  } cases[] = {
      {"A", 0, 0x41, 1},
      {"Mu\xC3\xB1oz", 2, 0xF1, 2},
      {"\xE2\x82\xAC", 0, 0x20AC, 3},
      {"\xF4\x8F\xBF\xBF", 0, 0x10FFFF, 4},
      {"\xFF", 0, 0, 0},
      {"\xE2\x82", 0, 0, 0},
      {"Mu\xC3\xB1oz", 3, 0, 0},
  };
  for (const auto& c : cases) {
    const Utf8Character character = utf8_character(c.text, c.at);
    EXPECT_EQ(character.code, c.code) << c.text;
    EXPECT_EQ(character.size, c.size) << c.text;
  }
}

}  // namespace
}  // namespace scorby

namespace scorby {
namespace {

// A column counts a UTF-8 character once, and a byte of no character once.
TEST(TextColumns, CharactersNotBytes) {
  const std::vector<std::pair<std::string, std::size_t>> cases = {
      {"", 0},
      {"Owls", 4},
      {"\xC3\x89lan", 4},                   // Élan in UTF-8
      {"\xC9lan", 4},                       // Élan in Latin-1
      {"\xE2\x80\x94\xF0\x9F\x90\xA6", 2},  // a dash and a bird
      {"\xC3", 1},                          // a character cut short
  };
  for (const auto& [text, columns] : cases) EXPECT_EQ(text_columns(text), columns) << text;
  EXPECT_EQ(padded("\xC3\x89lan", 6, Align::kLeft), "\xC3\x89lan  ");
  EXPECT_EQ(padded("\xC3\x89lan", 6, Align::kRight), "  \xC3\x89lan");
  EXPECT_EQ(padded("Owls", 2, Align::kLeft), "Owls");
}

}  // namespace
}  // namespace scorby
