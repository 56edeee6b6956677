// Findings that a person has looked at and accepted, one a line as they
// were printed: each line accepts one finding of the same path, kind and
// names and numbers, whatever its line number and however its message is
// worded now, so that a season whose layout forces a finding can still
// pass the check. A line without its kind (as findings were printed before
// kinds) accepts a finding of the same path and message.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "check/finding_kinds.h"

namespace scorby {

struct AcceptedFindings {
  struct Accepted {
    long long line = 0;  // in the file of accepted findings
    bool used = false;   // it has accepted a finding
  };
  std::string path;
  std::vector<Accepted> lines;
  // Each line by the finding it accepts (see accepted_key and
  // named_key), in file order.
  std::unordered_multimap<std::string, std::size_t> by_key;
  long long accepted = 0;  // findings accepted so far
};

// What a printed finding is matched by: "path:12: message" gives the path
// and the message (the path ends at the first ":" that a line number and
// ": " follow); a finding that names no line, "path: message", is the
// whole text.
std::string accepted_key(std::string_view printed);

// What a printed finding of a kind is matched by: its path, its kind, and
// the names and numbers of its message (each word that begins with a
// capital or a digit, and every word in quotes).
std::string named_key(std::string_view printed, FindingKind kind);

// Reads the accepted findings, one a line (CR LF line ends too; lines of
// blanks only are passed over). False when the file cannot be opened or read,
// with `error` the platform's error number.
bool read_accepted_findings(const std::string& path, AcceptedFindings& accepted, int& error);

// Whether a finding as printed (without its kind) is accepted by a line
// that has accepted none yet; that line has then accepted it.
bool accept_finding(AcceptedFindings& accepted, std::string_view printed, FindingKind kind);

// The lines that have accepted no finding, by their line number.
std::vector<long long> unused_lines(const AcceptedFindings& accepted);

}  // namespace scorby
