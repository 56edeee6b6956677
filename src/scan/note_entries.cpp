#include "scan/note_entries.h"

#include <cstdio>

namespace scorby {

namespace {

// Token positions run from 1 to 20.
constexpr std::uint32_t token_bit(int at) { return std::uint32_t{1} << (at & 31); }

}  // namespace

void NameEntry::start(const TokenLine&, int at) {
  first_at = 0;
  last_at = at;
  terminator_dropped = false;
  count = 1;
  taken = token_bit(at);
}

void NameEntry::take(const TokenLine& line, int at) {
  const std::string_view token = line.token(at);
  taken |= token_bit(at);
  if (digit_led(token)) {
    count = number_value(token);
    return;
  }
  first_at = last_at;
  last_at = at;
}

void NameEntry::drop_terminator(int end_at) {
  if (end_at == last_at) terminator_dropped = true;
}

void report_unfound(const RunSettings& run, const FileCursor& at, std::string_view first,
                    std::string_view last) {
  std::fprintf(run.err, "Unable to find: %.*s %.*s on line %lld in %s.\n",
               static_cast<int>(first.size()), first.data(), static_cast<int>(last.size()),
               last.data(), at.line_number, at.path.c_str());
}

void report_open_entry(const RunSettings& run, const FileCursor& at, const char* lead,
                       const char* state_name, int state) {
  std::fprintf(run.err, "%s on line %lld in %s. ", lead, at.line_number, at.path.c_str());
  std::fprintf(run.err, "%s = %c.\n", state_name, state);
}

void report_unknown_state(const RunSettings& run, const FileCursor& at, const char* state_name,
                          int state) {
  std::fprintf(run.err, "Unknown %s: %d. Line: %lld. File: %s.\n", state_name, state,
               at.line_number, at.path.c_str());
}

}  // namespace scorby
