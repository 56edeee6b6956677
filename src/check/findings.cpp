#include "check/findings.h"

#include <algorithm>
#include <cstdarg>
#include <utility>

#include "check/accepted_findings.h"

namespace scorby {

void add_finding(FindingLog& log, long long line, std::string message) {
  log.pending.push_back({line, std::move(message)});
}

void print_pending(FindingLog& log, const std::string& path) {
  std::stable_sort(log.pending.begin(), log.pending.end(),
                   [](const Finding& a, const Finding& b) { return a.line < b.line; });
  for (const Finding& f : log.pending) {
    const std::string printed = format_text("%s:%lld: %s", path.c_str(), f.line, f.message.c_str());
    if (log.accepted != nullptr && accept_finding(*log.accepted, printed)) continue;
    std::fprintf(log.out, "%s\n", printed.c_str());
    ++log.printed;
  }
  log.pending.clear();
}

void print_unlined(FindingLog& log, const std::string& where, const std::string& message) {
  const std::string printed = where + ": " + message;
  if (log.accepted != nullptr && accept_finding(*log.accepted, printed)) return;
  std::fprintf(log.out, "%s\n", printed.c_str());
  ++log.printed;
}

std::string format_text(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::va_list again;
  va_copy(again, args);
  const int size = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string text(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
  if (size > 0) std::vsnprintf(text.data(), text.size() + 1, format, again);
  va_end(again);
  return text;
}

}  // namespace scorby
