/*
 * Matches printed findings against a list of accepted ones. Both sides go through accepted_key,
 * which drops the line number, so an entry still fits when its finding has moved to another line.
 * Reading fills the list and its index, accept_finding uses up one entry for each match, and
 * unused_lines then gives the entries left over.
 */
#include "check/accepted_findings.h"

#include "text/line_reader.h"
#include "text/text_file.h"

namespace scorby {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string accepted_key(std::string_view printed) {
  for (std::size_t colon = printed.find(':'); colon != std::string_view::npos;
       colon = printed.find(':', colon + 1)) {
    // A colon ends the path only if digits and ": " follow. In "c:\a.box:3: m" the first colon has
    // no digit after it, so the search goes on to the second.
    std::size_t end = colon + 1;
    while (end < printed.size() && is_digit(printed[end])) ++end;
    if (end > colon + 1 && printed.substr(end).starts_with(": ")) {
      // A line feed stands in no printed finding: it keeps the two parts apart.
      std::string key(printed.substr(0, colon));
      key += '\n';
      key += printed.substr(end + 2);
      return key;
    }
  }
  return std::string(printed);
}

bool read_accepted_findings(const std::string& path, AcceptedFindings& accepted, int& error) {
  bool regular = false;
  std::FILE* file = open_text_file(path, error, regular);
  if (file == nullptr) return false;
  accepted.path = path;
  LineReader reader(file);
  reader.short_read = regular ? ShortRead::kEndsData : ShortRead::kMaybeMore;
  long long number = 0;
  std::string_view raw;
  while (read_raw_line(reader, raw)) {
    ++number;
    if (raw.ends_with('\r')) raw.remove_suffix(1);
    if (raw.find_first_not_of(" \t") == std::string_view::npos) continue;
    // The size is the index that the entry pushed next will get, so this must come before the
    // push.
    accepted.by_key.emplace(accepted_key(raw), accepted.lines.size());
    accepted.lines.push_back({number, false});
  }
  error = reader.read_error;
  std::fclose(file);
  return error == 0;
}

bool accept_finding(AcceptedFindings& accepted, std::string_view printed) {
  if (accepted.by_key.empty()) return false;
  const auto [first, last] = accepted.by_key.equal_range(accepted_key(printed));
  // The earliest line not used yet.
  AcceptedFindings::Accepted* chosen = nullptr;
  for (auto it = first; it != last; ++it) {
    AcceptedFindings::Accepted& line = accepted.lines[it->second];
    // The multimap promises no order among equal keys, so the smallest line number is sought.
    if (!line.used && (chosen == nullptr || line.line < chosen->line)) chosen = &line;
  }
  if (chosen == nullptr) return false;
  chosen->used = true;
  ++accepted.accepted;
  return true;
}

std::vector<long long> unused_lines(const AcceptedFindings& accepted) {
  std::vector<long long> unused;
  for (const AcceptedFindings::Accepted& line : accepted.lines) {
    if (!line.used) unused.push_back(line.line);
  }
  return unused;
}

}  // namespace scorby
