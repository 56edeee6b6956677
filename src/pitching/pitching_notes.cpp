#include "pitching/pitching_notes.h"

#include <cstdint>
#include <string_view>

#include "registry/records.h"
#include "registry/registry.h"
#include "scan/note_entries.h"
#include "scan/scan_observer.h"
#include "text/token_text.h"

namespace scorby {

namespace {

// Each item credits either batters or pitchers.
struct PitchingItem {
  std::string_view keyword;
  int state;
  std::int32_t Batter::*batter_counter;
  std::int32_t Pitcher::*pitcher_counter;
};

constexpr PitchingItem kItems[] = {
    {"SO", 'K', &Batter::so, nullptr},    {"BB", 'B', &Batter::bb, nullptr},
    {"PB", 'P', &Batter::pb, nullptr},    {"WP", 'W', nullptr, &Pitcher::wp},
    {"BALK", 'A', nullptr, &Pitcher::bk},
};

const PitchingItem* item_of(int state) {
  for (const PitchingItem& item : kItems) {
    if (item.state == state) return &item;
  }
  return nullptr;
}

void start_item(ScanContext& ctx, std::string_view token) {
  if (const int state = pitching_item_of(token); state != kBetweenItems) ctx.ex_state = state;
}

// The record that an entry was credited to; neither when none.
struct Credited {
  const Batter* batter = nullptr;
  const Pitcher* pitcher = nullptr;
};

Credited credit(ScanContext& ctx, const NameEntry& entry) {
  // Names are held to the width of the record fields, messages included.
  const std::string_view first = cut_name(entry.first);
  const std::string_view last = cut_name(entry.last);
  const PitchingItem* item = item_of(ctx.ex_state);
  if (item != nullptr && item->pitcher_counter != nullptr) {
    // Wild pitches and balks: the pitcher of this league, no fallback.
    Pitcher* pitcher = find_pitcher(*ctx.registry, first, last, ctx.league);
    if (pitcher == nullptr) {
      report_unfound(ctx, first, last);
    } else {
      add_to(pitcher->*item->pitcher_counter, entry.count);
    }
    return {nullptr, pitcher};
  }
  Batter* batter = find_batter(*ctx.registry, first, last, ctx.league, NameMatch::kExactOrLastName);
  if (batter == nullptr) {
    report_unfound(ctx, first, last);
  } else if (item != nullptr) {
    add_to(batter->*item->batter_counter, entry.count);
    return {batter, nullptr};
  } else {
    report_unknown_state(ctx, "ex_state", ctx.ex_state);
  }
  return {};
}

// Reads and credits the name entry that starts at token `at`. Returns the
// position of the next token to handle.
int read_name_entry(ScanContext& ctx, const TokenLine& line, int at) {
  NameEntry entry;
  entry.start(line, at);
  char terminator = '\0';
  int next = line.count + 1;  // the entry may run to the end of the line
  if (ends_entry(line.token(at))) {
    terminator = line.token(at).back();
    entry.drop_terminator(at);
    next = at + 1;
  }
  for (int i = at + 1; terminator == '\0' && i <= line.count; ++i) {
    const std::string_view token = line.token(i);
    if (token == "BY") {
      // "BY" ends the entry before itself and keeps the item open, as ","
      // does; the walk goes on behind it.
      terminator = ',';
      next = i + 1;
    } else {
      entry.take(line, i);
      if (ends_entry(token)) {
        terminator = token.back();
        entry.drop_terminator(i);
        next = i + 1;
      }
    }
  }
  const Credited credited = credit(ctx, entry);
  if (ctx.observer != nullptr) {
    ctx.observer->note_entry(ctx, line,
                             {Notes::kPitching, ctx.ex_state, at, next - 1, &entry, credited.batter,
                              credited.pitcher, false});
  }

  if (terminator == '.') {
    ctx.ex_state = kBetweenItems;
  } else if (terminator != ',') {
    report_open_entry(ctx, "Name on more one line", "ex_state", ctx.ex_state);
  }
  return next;
}

}  // namespace

int pitching_item_of(std::string_view token) {
  for (const PitchingItem& item : kItems) {
    if (token == item.keyword) return item.state;
  }
  return kBetweenItems;
}

std::string_view pitching_keyword(int state) {
  const PitchingItem* item = item_of(state);
  return item != nullptr ? item->keyword : std::string_view();
}

void parse_pitching_notes(ScanContext& ctx, const TokenLine& line, int& section) {
  if (line.token(1) == "UMPIRES") {
    section = kTeamLine;
    return;
  }
  for (int at = 1; at <= line.count;) {
    if (ctx.ex_state == kBetweenItems) {
      start_item(ctx, line.token(at++));
    } else {
      // A token ending with ':' before a name is passed over as a label; the
      // entry starts at the token after it, whatever that holds. A colon
      // splits tokens, so only an escaped one (as in "Home\:") gets here.
      if (ends_with_char(line.token(at), ':')) ++at;
      if (at <= line.count) at = read_name_entry(ctx, line, at);
    }
  }
}

}  // namespace scorby
