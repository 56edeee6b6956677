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
  std::uint64_t word = 0;
  int state = kBetweenItems;
};

template <std::size_t N>
constexpr bool all_short(const NoteItem (&items)[N]) {
  for (const NoteItem& item : items) {
    if (item.keyword.empty() || item.keyword.size() > 4) return false;
  }
  return true;
}
static_assert(all_short(kBattingItems) && all_short(kPitchingItems),
              "read_keyword passes over tokens of more than four bytes");

// The keywords of a kind by a hash of their packed bytes, one a slot: a
// token is told by one compare. An empty slot's word is no token's.
constexpr int kSlotBits = 5;
using KeywordSlots = std::array<PackedKeyword, std::size_t{1} << kSlotBits>;

constexpr std::size_t slot_of(std::uint64_t word) {
  return static_cast<std::size_t>((word * 0x9E3779B97F4A7C15ULL) >> (64 - kSlotBits));
}

template <std::size_t N>
constexpr KeywordSlots keyword_slots(const NoteItem (&items)[N]) {
  KeywordSlots slots{};
  for (const NoteItem& item : items) {
    slots[slot_of(packed(item.keyword))] = {packed(item.keyword), item.state};
  }
  return slots;
}

// Each keyword of `items` has a slot of its own.
template <std::size_t N>
constexpr bool slots_apart(const NoteItem (&items)[N]) {
  const KeywordSlots slots = keyword_slots(items);
  for (const NoteItem& item : items) {
    if (slots[slot_of(packed(item.keyword))].word != packed(item.keyword)) return false;
  }
  return true;
}
static_assert(slots_apart(kBattingItems) && slots_apart(kPitchingItems),
              "two keywords of a kind share a slot: choose another multiplier");

constexpr KeywordSlots kBattingKeywords = keyword_slots(kBattingItems);
constexpr KeywordSlots kPitchingKeywords = keyword_slots(kPitchingItems);

int state_of(const KeywordSlots& keywords, std::uint64_t word) {
  const PackedKeyword& keyword = keywords[slot_of(word)];
  return keyword.word == word ? keyword.state : kBetweenItems;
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
  // One compare of the token folded to capitals against the keyword of its slot.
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
