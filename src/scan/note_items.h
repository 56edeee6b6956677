// The items of the two kinds of notes: each keyword, the state letter its
// item puts the notes in (the diagnostics show it), the counter a name of
// it credits, and what that counts, in words.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "registry/records.h"

namespace scorby {

enum class Notes { kBatting, kPitching };

inline constexpr int kBetweenItems = -1;

// The states of the batting notes' items (sp_state) ...
enum BattingItemState : int {
  kErrorItem = 'E',
  kDoublePlayItem = 'D',
  kLeftOnBaseItem = 'L',
  kDoubleItem = '2',
  kTripleItem = '3',
  kHomeRunItem = 'H',
  kSacrificeItem = 'S',
  kStolenBaseItem = 'B',
  kCaughtStealingItem = 'C',
  kSacrificeFlyItem = 'F',
};

// ... and of the pitching notes' (ex_state). A letter may stand for an
// item of each kind ('B'): a state means nothing without its kind.
enum PitchingItemState : int {
  kStrikeoutItem = 'K',
  kWalkItem = 'B',
  kPassedBallItem = 'P',
  kWildPitchItem = 'W',
  kBalkItem = 'A',
};

struct NoteItem {
  std::string_view keyword;
  int state;
  // The counter a name of the item adds to: a batter's or a pitcher's;
  // neither for an item that names clubs (DP, LOB), which is passed over.
  std::int32_t Batter::*batter_counter;
  std::int32_t Pitcher::*pitcher_counter;
  const char* counts;  // one name's figure: "home run"
};

inline constexpr NoteItem kBattingItems[] = {
    {"E", kErrorItem, &Batter::e, nullptr, "error"},
    {"DP", kDoublePlayItem, nullptr, nullptr, "double play"},
    {"LOB", kLeftOnBaseItem, nullptr, nullptr, "runner left on base"},
    {"2B", kDoubleItem, &Batter::doubles, nullptr, "double"},
    {"3B", kTripleItem, &Batter::triples, nullptr, "triple"},
    {"HR", kHomeRunItem, &Batter::hr, nullptr, "home run"},
    {"S", kSacrificeItem, &Batter::sac, nullptr, "sacrifice"},
    {"SB", kStolenBaseItem, &Batter::sb, nullptr, "stolen base"},
    {"CS", kCaughtStealingItem, &Batter::cs, nullptr, "caught stealing"},
    {"SF", kSacrificeFlyItem, &Batter::sf, nullptr, "sacrifice fly"},
};

inline constexpr NoteItem kPitchingItems[] = {
    {"SO", kStrikeoutItem, &Batter::so, nullptr, "strikeout"},
    {"BB", kWalkItem, &Batter::bb, nullptr, "walk"},
    {"PB", kPassedBallItem, &Batter::pb, nullptr, "passed ball"},
    {"WP", kWildPitchItem, nullptr, &Pitcher::wp, "wild pitch"},
    {"BALK", kBalkItem, nullptr, &Pitcher::bk, "balk"},
};

constexpr std::span<const NoteItem> items_of(Notes notes) {
  return notes == Notes::kBatting ? std::span<const NoteItem>(kBattingItems)
                                  : std::span<const NoteItem>(kPitchingItems);
}

// The item of a state; nullptr for a state that is no item's.
constexpr const NoteItem* note_item(Notes notes, int state) {
  for (const NoteItem& item : items_of(notes)) {
    if (item.state == state) return &item;
  }
  return nullptr;
}

// The state that a token opens as a keyword (compared exactly), or
// kBetweenItems for a token that is no keyword.
constexpr int item_of(Notes notes, std::string_view token) {
  for (const NoteItem& item : items_of(notes)) {
    if (token == item.keyword) return item.state;
  }
  return kBetweenItems;
}

// The keyword of a state; empty for none.
constexpr std::string_view item_keyword(Notes notes, int state) {
  const NoteItem* item = note_item(notes, state);
  return item != nullptr ? item->keyword : std::string_view();
}

}  // namespace scorby
