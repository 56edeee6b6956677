#include "scan/note_entries.h"

#include <cstdio>

namespace scorby {

void NameEntry::start(const TokenLine& line, int at) {
  first = std::string_view();
  last = line.token(at);
  last_at = at;
  count = 1;
}

void NameEntry::take(const TokenLine& line, int at) {
  const std::string_view token = line.token(at);
  if (digit_led(token)) {
    count = number_value(token);
    return;
  }
  first = last;
  last = token;
  last_at = at;
}

void NameEntry::drop_terminator(int end_at) {
  if (end_at == last_at && !last.empty()) last.remove_suffix(1);
}

void report_unfound(const ScanContext& ctx, std::string_view first, std::string_view last) {
  std::fprintf(ctx.err, "Unable to find: %.*s %.*s on line %lld in %s.\n",
               static_cast<int>(first.size()), first.data(), static_cast<int>(last.size()),
               last.data(), ctx.line_number, ctx.path.c_str());
}

void report_open_entry(const ScanContext& ctx, const char* lead, const char* state_name,
                       int state) {
  std::fprintf(ctx.err, "%s on line %lld in %s. ", lead, ctx.line_number, ctx.path.c_str());
  std::fprintf(ctx.err, "%s = %c.\n", state_name, state);
}

void report_unknown_state(const ScanContext& ctx, const char* state_name, int state) {
  std::fprintf(ctx.err, "Unknown %s: %d. Line: %lld. File: %s.\n", state_name, state,
               ctx.line_number, ctx.path.c_str());
}

}  // namespace scorby
