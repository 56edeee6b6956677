// Keywords of the notes and of the sections written in lower case, which
// scorby does not read as keywords.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "scan/note_items.h"
#include "text/token_line.h"

namespace scorby {

// What a token is to the items of `notes`: the state it opens as written
// (item_of), and the state it would open if written in capitals, when it
// is no keyword as written. Either is kBetweenItems when there is none.
struct KeywordReading {
  int as_written = kBetweenItems;
  int in_capitals = kBetweenItems;
};
// For a token of one to four bytes, the longest keyword's length.
KeywordReading read_short_keyword(Notes notes, std::string_view token);

// The first letters of the keywords of `items` of each length, one to four
// bytes: a bit each by their low five bits, which a letter's case leaves
// alone.
constexpr std::array<std::uint32_t, 4> first_letters(std::span<const NoteItem> items) {
  std::array<std::uint32_t, 4> letters{};
  for (const NoteItem& item : items) {
    letters.at(item.keyword.size() - 1) |= 1u << (item.keyword[0] & 31);
  }
  return letters;
}

inline KeywordReading read_keyword(Notes notes, std::string_view token) {
  // Nearly every name word is longer than any keyword, and most short
  // tokens are initials and figures, which begin no keyword of their length.
  if (token.empty() || token.size() > 4) return {};
  static constexpr std::array<std::uint32_t, 4> kBatting = first_letters(kBattingItems);
  static constexpr std::array<std::uint32_t, 4> kPitching = first_letters(kPitchingItems);
  const std::uint32_t letters = (notes == Notes::kBatting ? kBatting : kPitching)[token.size() - 1];
  if ((letters >> (token[0] & 31) & 1) == 0) return {};
  return read_short_keyword(notes, token);
}

// The item state that a token would open if written in capitals; -1 when
// it is a keyword as written, or no keyword in any case.
inline int lower_case_item(Notes notes, std::string_view token) {
  return read_keyword(notes, token).in_capitals;
}

// The section keyword that a line read in `section` writes in other than
// capitals where scorby looks for it: "TOTALS" for "Totals" opening a
// lineup line, "AB" in a lineup heading, "IP" opening a batting notes
// line, "UMPIRES" opening a line of the pitching lines or notes; empty
// when there is none.
std::string_view lower_case_section_keyword(const TokenLine& line, int section);

}  // namespace scorby
