// What the batting notes and the pitching notes share: the name entry being
// read and the messages about it.
#pragma once

#include <cstdint>
#include <string_view>

#include "scan/note_items.h"
#include "scan/scan_context.h"
#include "text/token_line.h"
#include "text/token_text.h"

namespace scorby {

// One name of a notes item and its count, read token by token: the latest
// name word is the last-name candidate, the one before it the first name.
// The words are held as their tokens' positions, so that an entry means
// the same beside any copy of its line.
struct NameEntry {
  // Token positions run from 1 to kMaxTokens.
  static constexpr std::uint32_t token_bit(int at) { return std::uint32_t{1} << (at & 31); }

  int first_at = 0;  // token position of the first name; 0: none
  int last_at = 0;   // token position of the last-name candidate
  // The last name's token ends with the entry's terminator, which is no
  // part of the name.
  bool terminator_dropped = false;
  std::int32_t count = 1;
  // Bit i: token i was read as a name word or a count (the entry's first
  // token always is), not passed over inside a parenthesis: for an
  // observer that looks for keywords among them.
  std::uint32_t taken = 0;

  // The entry's first token is its last-name candidate, whatever it holds.
  void start(int at) {
    first_at = 0;
    last_at = at;
    terminator_dropped = false;
    count = 1;
    taken = token_bit(at);
  }
  // A digit-led token replaces the count; any other token is a name word.
  void take(const TokenLine& line, int at) {
    const std::string_view token = line.token(at);
    taken |= token_bit(at);
    if (digit_led(token)) {
      count = number_value(token);
      return;
    }
    first_at = last_at;
    last_at = at;
  }
  // The entry ended at token `end_at` with a terminator: it is not part of
  // the name when that token is the last name.
  void drop_terminator(int end_at) {
    if (end_at == last_at) terminator_dropped = true;
  }

  // The words of `line`, the line the entry was read from.
  std::string_view first(const TokenLine& line) const { return line.token(first_at); }
  std::string_view last(const TokenLine& line) const {
    std::string_view word = line.token(last_at);
    if (terminator_dropped && !word.empty()) word.remove_suffix(1);
    return word;
  }
};
static_assert(kMaxTokens < 32, "a bit of `taken` for each token position");

// A token that ends a name entry with its last character.
constexpr bool ends_entry(std::string_view token) {
  return ends_with_char(token, ',') || ends_with_char(token, '.');
}

// "Unable to find: <first> <last> on line N in <path>."
void report_unfound(const RunSettings& run, const FileCursor& at, std::string_view first,
                    std::string_view last);

// An entry that ran to the end of its line: `lead` with the line and file,
// then the item's state as a character, in two writes that make one line.
void report_open_entry(const RunSettings& run, const FileCursor& at, const char* lead,
                       const char* state_name, int state);

// An item state that has no counter to credit.
void report_unknown_state(const RunSettings& run, const FileCursor& at, const char* state_name,
                          int state);

}  // namespace scorby
