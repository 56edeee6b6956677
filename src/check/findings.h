// What scorby-check prints: one finding a line, "path:line: message", the
// findings of a box file in line order once the file has been read.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace scorby {

struct Finding {
  long long line = 0;
  std::string message;
};

struct AcceptedFindings;

struct FindingLog {
  std::FILE* out = stdout;
  std::vector<Finding> pending;  // of the file being read
  long long printed = 0;
  // Findings accepted by it are not printed; none without -k.
  AcceptedFindings* accepted = nullptr;
};

void add_finding(FindingLog& log, long long line, std::string message);

// Prints the pending findings as "path:line: message" in line order (those
// of one line in the order they were found), but those accepted, and
// clears them.
void print_pending(FindingLog& log, const std::string& path);

// Prints a finding that names no line, "where: message", unless accepted.
void print_unlined(FindingLog& log, const std::string& where, const std::string& message);

// printf into a string.
std::string format_text(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace scorby
