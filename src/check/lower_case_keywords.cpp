#include "check/lower_case_keywords.h"

#include <array>
#include <cstdint>

#include "registry/folded_word.h"
#include "scan/scan_context.h"
#include "text/token_text.h"

namespace scorby {

namespace {

// A token of at most four bytes as one number, its length above its
// bytes, so that a name word is told from every keyword by a compare.
constexpr std::uint64_t packed(std::string_view token) {
  std::uint64_t word = token.size() << 32;
  for (std::size_t i = 0; i < token.size(); ++i) {
    word |= std::uint64_t{static_cast<unsigned char>(token[i])} << (8 * i);
  }
  return word;
}

struct PackedKeyword {
  std::uint64_t word;
  int state;
};

template <std::size_t N>
constexpr std::array<PackedKeyword, N> packed_items(const NoteItem (&items)[N]) {
  std::array<PackedKeyword, N> keywords{};
  for (std::size_t i = 0; i < N; ++i) keywords[i] = {packed(items[i].keyword), items[i].state};
  return keywords;
}

template <std::size_t N>
constexpr bool all_short(const NoteItem (&items)[N]) {
  for (const NoteItem& item : items) {
    if (item.keyword.empty() || item.keyword.size() > 4) return false;
  }
  return true;
}
static_assert(all_short(kBattingItems) && all_short(kPitchingItems),
              "read_keyword passes over tokens of more than four bytes");

constexpr auto kBattingKeywords = packed_items(kBattingItems);
constexpr auto kPitchingKeywords = packed_items(kPitchingItems);

template <std::size_t N>
int state_of(const std::array<PackedKeyword, N>& keywords, std::uint64_t word) {
  for (const PackedKeyword& keyword : keywords) {
    if (keyword.word == word) return keyword.state;
  }
  return kBetweenItems;
}

// `token` is `keyword` in other letter case. Nearly every token is told
// by its length, known here when the keyword is.
template <std::size_t N>
bool folded_only(std::string_view token, const char (&keyword)[N]) {
  const std::string_view word(keyword, N - 1);
  return token.size() == word.size() && fold_letter(token[0]) == word[0] && token != word &&
         equals_folded(token, word);
}

}  // namespace

KeywordReading read_short_keyword(Notes notes, std::string_view token) {
  // One compare of the token folded to capitals against each keyword.
  const std::uint64_t word = packed(token);
  const std::uint64_t capitals = fold_word(word);
  const int state = notes == Notes::kBatting ? state_of(kBattingKeywords, capitals)
                                             : state_of(kPitchingKeywords, capitals);
  if (state == kBetweenItems) return {};
  // Keywords are capitals: the token is one as written, or one in lower case.
  if (capitals == word) return {state, kBetweenItems};
  return {kBetweenItems, state};
}

std::string_view lower_case_section_keyword(const TokenLine& line, int section) {
  const std::string_view first = line.token(1);
  switch (section) {
    case kBattingLines: {
      if (folded_only(first, "TOTALS")) return "TOTALS";
      const std::string_view second = line.token(2);
      const std::string_view third = line.token(3);
      const bool heading = folded_only(second, "AB") || folded_only(third, "AB");
      return heading && second != "AB" && third != "AB" ? "AB" : std::string_view();
    }
    case kBattingNotes:
      return folded_only(first, "IP") ? "IP" : std::string_view();
    case kPitchingLines:
    case kPitchingNotes:
      return folded_only(first, "UMPIRES") ? "UMPIRES" : std::string_view();
    default:
      return {};
  }
}

}  // namespace scorby
