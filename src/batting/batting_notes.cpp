#include "batting/batting_notes.h"

#include <cstdint>
#include <cstdio>
#include <string_view>

#include "registry/registry.h"
#include "scan/note_entries.h"
#include "scan/scan_observer.h"
#include "text/token_text.h"

namespace scorby {

namespace {

struct BattingItem {
  std::string_view keyword;
  int state;
  std::int32_t Batter::*counter;  // nullptr: the item is passed over
};

constexpr BattingItem kItems[] = {
    {"E", 'E', &Batter::e},        {"DP", 'D', nullptr},          {"LOB", 'L', nullptr},
    {"2B", '2', &Batter::doubles}, {"3B", '3', &Batter::triples}, {"HR", 'H', &Batter::hr},
    {"S", 'S', &Batter::sac},      {"SB", 'B', &Batter::sb},      {"CS", 'C', &Batter::cs},
    {"SF", 'F', &Batter::sf},
};

std::int32_t Batter::*counter_of(int state) {
  for (const BattingItem& item : kItems) {
    if (item.state == state) return item.counter;
  }
  return nullptr;
}

void start_item(ScanContext& ctx, std::string_view token) {
  if (const int state = batting_item_of(token); state != kBetweenItems) ctx.sp_state = state;
}

// A parenthesis left open by a name: consumes up to the token that closes
// it. Returns the position of the next token to handle.
int finish_parenthesis(ScanContext& ctx, const TokenLine& line, int at) {
  for (int i = at; i <= line.count; ++i) {
    const std::string_view token = line.token(i);
    if (closes_parenthesis(token)) {
      if (ctx.observer != nullptr) {
        ctx.observer->parenthesis_ended(ctx, line, at, i, ParenthesisEnd::kClosed);
      }
      ctx.sp_state = ends_with_char(token, '.') ? kBetweenItems : ctx.saved_sp_state;
      return i + 1;
    }
  }
  if (ctx.observer != nullptr) {
    ctx.observer->parenthesis_ended(ctx, line, at, line.count, ParenthesisEnd::kUnclosed);
  }
  std::fprintf(ctx.err, "Multi line '()' on line %lld in %s!", ctx.line_number, ctx.path.c_str());
  ctx.sp_state = kBetweenItems;
  return line.count + 1;
}

// Returns the batter credited, or nullptr.
const Batter* credit(ScanContext& ctx, const NameEntry& entry) {
  Batter* batter =
      find_batter(*ctx.registry, entry.first, entry.last, ctx.league, NameMatch::kExactOrLastName);
  if (batter == nullptr) {
    // Errors name fielders who may never bat, such as pitchers.
    if (ctx.sp_state != 'E') report_unfound(ctx, entry.first, entry.last);
    return nullptr;
  }
  if (std::int32_t Batter::*counter = counter_of(ctx.sp_state)) {
    add_to(batter->*counter, entry.count);
    return batter;
  }
  report_unknown_state(ctx, "sp_state", ctx.sp_state);
  return nullptr;
}

// Reads and credits the name entry that starts at token `at`. Returns the
// position of the next token to handle.
int read_name_entry(ScanContext& ctx, const TokenLine& line, int at) {
  NameEntry entry;
  entry.start(line, at);
  bool in_parenthesis = false;
  int end = at;
  bool ended_at_token = ends_entry(line.token(at));
  while (!ended_at_token && end < line.count) {
    const std::string_view token = line.token(++end);
    if (!in_parenthesis) {
      if (!token.empty() && token.front() == '(') {
        in_parenthesis = true;
      } else {
        entry.take(line, end);
      }
    }
    if (in_parenthesis && closes_parenthesis(token)) in_parenthesis = false;
    ended_at_token = ends_entry(token);
  }

  char terminator = '\0';
  if (ended_at_token && !in_parenthesis) {
    terminator = line.token(end).back();
    entry.drop_terminator(end);
  }
  const Batter* credited = credit(ctx, entry);
  if (ctx.observer != nullptr) {
    ctx.observer->note_entry(
        ctx, line,
        {Notes::kBatting, ctx.sp_state, at, end, &entry, credited, nullptr, in_parenthesis});
  }

  if (in_parenthesis) {
    ctx.saved_sp_state = ctx.sp_state;
    ctx.sp_state = kInParenthesis;
  } else if (terminator == '.') {
    ctx.sp_state = kBetweenItems;
  } else if (terminator != ',') {
    report_open_entry(ctx, "More than two names", "sp_state", ctx.sp_state);
  }
  return end + 1;
}

}  // namespace

int batting_item_of(std::string_view token) {
  for (const BattingItem& item : kItems) {
    if (token == item.keyword) return item.state;
  }
  return kBetweenItems;
}

std::string_view batting_keyword(int state) {
  for (const BattingItem& item : kItems) {
    if (item.state == state) return item.keyword;
  }
  return {};
}

void parse_batting_notes(ScanContext& ctx, const TokenLine& line, int& section) {
  if (line.token(1) == "IP") {
    section = kPitchingLines;
    return;
  }
  for (int at = 1; at <= line.count;) {
    const int state = ctx.sp_state;
    if (state == kBetweenItems) {
      start_item(ctx, line.token(at++));
    } else if (state == kInParenthesis) {
      at = finish_parenthesis(ctx, line, at);
    } else if (state == 'D' || state == 'L') {
      // DP and LOB name clubs: passed over up to the item's period.
      if (ends_with_char(line.token(at++), '.')) ctx.sp_state = kBetweenItems;
    } else {
      at = read_name_entry(ctx, line, at);
    }
  }
}

}  // namespace scorby
