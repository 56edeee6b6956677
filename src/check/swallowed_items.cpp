/*
 * Gathers one finding over several tokens and lines: start_swallow opens it, swallow_name and
 * swallow_word add to it, and end_swallow logs it. A `line` of 0 means that none is open, and the
 * last three then do nothing.
 */
#include "check/swallowed_items.h"

#include <utility>

#include "check/line_layout.h"

namespace scorby {

// A keyword swallowed is a fault: these stay out of the notes' common path.

[[gnu::cold, gnu::noinline]] void start_swallow(SwallowedItem& swallowed, long long line,
                                                std::string finding, const char* counts,
                                                const char* meant, GameFaults& faults,
                                                FindingLog& log) {
  // An open finding must be logged before its fields are overwritten, and the reset keeps its
  // names and words out of the new one.
  end_swallow(swallowed, log);
  swallowed.line = line;
  swallowed.finding = std::move(finding);
  swallowed.counts = counts;
  swallowed.meant = meant;
  note_fault(faults, line, kBothSides, kNotedFigures);
}

[[gnu::cold, gnu::noinline]] void swallow_name(SwallowedItem& swallowed,
                                               const std::string& credited) {
  if (swallowed.line == 0) return;
  swallowed.moved += (swallowed.moved.empty() ? "" : " and to ") + credited;
}

[[gnu::cold, gnu::noinline]] void swallow_word(SwallowedItem& swallowed, const TokenLine& line,
                                               long long number, int at) {
  if (swallowed.line == 0) return;
  // Words of one line are not appended singly: `passed_here` is rewritten each time from
  // `passed_from` to the present token. A new line number first moves the finished line's words
  // into `passed`.
  if (number != swallowed.passed_line) {
    if (!swallowed.passed_here.empty()) {
      swallowed.passed += (swallowed.passed.empty() ? "" : " ") + swallowed.passed_here;
    }
    swallowed.passed_line = number;
    swallowed.passed_from = at;
  }
  swallowed.passed_here = written(line, swallowed.passed_from, at);
}

[[gnu::cold, gnu::noinline]] void end_swallow(SwallowedItem& swallowed, FindingLog& log) {
  if (swallowed.line == 0) return;
  std::string finding = std::move(swallowed.finding);
  std::string passed = std::move(swallowed.passed);
  // The latest line's words have not been moved to `passed` yet.
  if (!swallowed.passed_here.empty()) {
    passed += (passed.empty() ? "" : " ") + swallowed.passed_here;
  }
  if (!passed.empty()) finding += " \"" + passed + "\"";
  if (!swallowed.moved.empty()) {
    finding += format_text("; it also credits the %s, not the %s, to %s", swallowed.counts,
                           swallowed.meant, swallowed.moved.c_str());
  }
  add_finding(log, FindingKind::kKeywordInItem, swallowed.line, std::move(finding));
  // Sets `line` back to 0, so a second call logs nothing.
  swallowed = SwallowedItem{};
}

}  // namespace scorby
