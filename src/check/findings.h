// What scorby-check prints: one finding a line, "path:line: message
// [kind]", the findings of a box file once the file has been read. A finding may name
// the line whose fault explains it: it is printed after that line's
// findings, each cause before what follows from it, so that the first
// finding of a game is always one to mend first.
#pragma once

#include <array>
#include <bitset>
#include <cstdio>
#include <string>
#include <vector>

#include "check/finding_kinds.h"

namespace scorby {

struct Finding {
  long long line = 0;
  std::string message;
  long long cause = 0;  // the line of the fault that explains it; 0: none
  FindingKind kind = FindingKind::kGameSkipped;
};

struct AcceptedFindings;

struct FindingLog {
  std::FILE* out = stdout;
  std::vector<Finding> pending;  // of the file being read
  long long printed = 0;
  std::array<long long, kFindingKinds> printed_by_kind{};
  // Findings accepted by it are not printed; none without -k.
  AcceptedFindings* accepted = nullptr;
  // The kinds left out of the run (-x): neither printed nor counted.
  std::bitset<kFindingKinds> left_out;
};

// A finding on `line`; with a `cause`, one that follows from the finding
// on that line (" (follows from line N)" is added to its message, unless
// the cause is its own line, after whose other findings it then comes).
// Findings are rare: the code that makes them is kept out of the paths of
// the lines that hold none.
[[gnu::cold]] void add_finding(FindingLog& log, FindingKind kind, long long line,
                               std::string message, long long cause = 0);

// Prints the pending findings as "path:line: message [kind]" and clears them: in
// line order (those of one line in the order they were found), except
// that a finding with a cause follows the findings of the line it follows
// from. A cause that itself follows from another line is followed back to
// the line that nothing explains, and that line is named. Findings
// accepted are left out.
void print_pending(FindingLog& log, const std::string& path);

// Prints a finding that names no line, "where: message [kind]", unless
// accepted.
void print_unlined(FindingLog& log, FindingKind kind, const std::string& where,
                   const std::string& message);

// "2 findings (proof 1, season-count 1)": the findings printed, by kind in
// the order of their names.
std::string findings_summary(const FindingLog& log);

// printf into a string.
[[gnu::cold]] std::string format_text(const char* format, ...)
    __attribute__((format(printf, 1, 2)));

}  // namespace scorby
