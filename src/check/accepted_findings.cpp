#include "check/accepted_findings.h"

#include <optional>

#include "text/line_reader.h"
#include "text/text_file.h"

namespace scorby {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The names and numbers of a message, one a line.
std::string names_and_numbers(std::string_view message) {
  std::string kept;
  bool quoted = false;
  for (std::size_t at = 0; at < message.size();) {
    const char c = message[at];
    if (c == '"') quoted = !quoted;
    if (!is_letter(c) && !is_digit(c)) {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < message.size() &&
           (is_letter(message[end]) || is_digit(message[end]) || message[end] == '\'')) {
      ++end;
    }
    if (quoted || is_digit(c) || (c >= 'A' && c <= 'Z')) {
      kept += message.substr(at, end - at);
      kept += '\n';
    }
    at = end;
  }
  return kept;
}

// The kind an accepted line ends with, " [lone-home-entry]", and the line
// without it; none for a line without a kind.
std::optional<FindingKind> take_kind(std::string_view& line) {
  if (!line.ends_with(']')) return std::nullopt;
  const std::size_t open = line.rfind(" [");
  if (open == std::string_view::npos) return std::nullopt;
  const std::optional<FindingKind> kind = kind_named(line.substr(open + 2, line.size() - open - 3));
  if (kind) line = line.substr(0, open);
  return kind;
}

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

namespace {

// The named key of a finding whose accepted key is `key`.
std::string named_key_of(std::string_view key, FindingKind kind) {
  const std::size_t split = key.find('\n');
  const std::string_view path =
      split == std::string_view::npos ? std::string_view() : key.substr(0, split);
  const std::string_view message = split == std::string_view::npos ? key : key.substr(split + 1);
  // A line feed stands in no printed finding: it keeps the parts apart.
  std::string named = "\n";
  named += path;
  named += '\n';
  named += kind_entry(kind).name;
  named += '\n';
  named += names_and_numbers(message);
  return named;
}

}  // namespace

std::string named_key(std::string_view printed, FindingKind kind) {
  return named_key_of(accepted_key(printed), kind);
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
    const std::optional<FindingKind> kind = take_kind(raw);
    accepted.by_key.emplace(kind ? named_key(raw, *kind) : accepted_key(raw),
                            accepted.lines.size());
    accepted.lines.push_back({number, false});
  }
  error = reader.read_error;
  std::fclose(file);
  return error == 0;
}

bool accept_finding(AcceptedFindings& accepted, std::string_view printed, FindingKind kind) {
  if (accepted.by_key.empty()) return false;
  // The earliest line not used yet, of those with its kind, else of those
  // without.
  AcceptedFindings::Accepted* chosen = nullptr;
  const std::string plain = accepted_key(printed);
  const std::string named = named_key_of(plain, kind);
  for (const std::string* key : {&named, &plain}) {
    const auto [first, last] = accepted.by_key.equal_range(*key);
    for (auto it = first; it != last; ++it) {
      AcceptedFindings::Accepted& line = accepted.lines[it->second];
      if (!line.used && (chosen == nullptr || line.line < chosen->line)) chosen = &line;
    }
    if (chosen != nullptr) break;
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
