#include "check/findings.h"

#include <algorithm>
#include <cstdarg>
#include <map>
#include <utility>
#include <vector>

#include "check/accepted_findings.h"

namespace scorby {

namespace {

// The line that explains the findings of `line`: followed back through the
// lines whose findings all follow from another (at most as many steps as
// there are findings, so that no loop can hold it).
long long root_of(long long line, const std::map<long long, long long>& explained_by,
                  std::size_t steps) {
  for (; steps > 0; --steps) {
    const auto next = explained_by.find(line);
    if (next == explained_by.end() || next->second == line) return line;
    line = next->second;
  }
  return line;
}

// A finding and the line it is printed after (its own, 0, when nothing
// explains it).
struct Placed {
  long long root;
  const Finding* finding;
};

// The findings in the order they are printed: a cause before the findings
// that follow from it, whatever their lines, those on its own line first.
std::vector<Placed> in_cause_order(const std::vector<Finding>& findings) {
  // Each line that holds only findings with a cause, and the first cause.
  std::map<long long, long long> explained_by;
  for (const Finding& f : findings) {
    if (f.cause != 0 && f.cause != f.line) explained_by.emplace(f.line, f.cause);
  }
  for (const Finding& f : findings) {
    if (f.cause == 0 || f.cause == f.line) explained_by.erase(f.line);
  }
  std::vector<Placed> order;
  order.reserve(findings.size());
  for (const Finding& f : findings) {
    order.push_back({f.cause != 0 ? root_of(f.cause, explained_by, findings.size()) : 0, &f});
  }
  const auto key = [](const Placed& p) {
    const long long line = p.finding->line;
    return std::make_pair(p.root != 0 ? p.root : line, p.root == 0 ? 0 : p.root == line ? 1 : 2);
  };
  std::stable_sort(order.begin(), order.end(), [&key](const Placed& a, const Placed& b) {
    const auto ka = key(a);
    const auto kb = key(b);
    if (ka != kb) return ka < kb;
    return a.finding->line < b.finding->line;
  });
  return order;
}

// Prints a finding, "where: message", with its kind, unless its kind is
// left out or it is accepted.
void print_finding(FindingLog& log, FindingKind kind, const std::string& printed) {
  const auto k = static_cast<std::size_t>(kind);
  if (log.left_out[k]) return;
  if (log.accepted != nullptr && accept_finding(*log.accepted, printed, kind)) return;
  const std::string_view name = kind_entry(kind).name;
  std::fprintf(log.out, "%s [%.*s]\n", printed.c_str(), static_cast<int>(name.size()), name.data());
  ++log.printed;
  ++log.printed_by_kind[k];
}

}  // namespace

void add_finding(FindingLog& log, FindingKind kind, long long line, std::string message,
                 long long cause) {
  log.pending.push_back({line, std::move(message), cause, kind});
}

void print_pending(FindingLog& log, const std::string& path) {
  const std::vector<Placed> order = in_cause_order(log.pending);
  for (const Placed& p : order) {
    const Finding& f = *p.finding;
    std::string printed = format_text("%s:%lld: %s", path.c_str(), f.line, f.message.c_str());
    if (p.root != 0 && p.root != f.line) {
      printed += format_text(" (follows from line %lld)", p.root);
    }
    print_finding(log, f.kind, printed);
  }
  log.pending.clear();
}

void print_unlined(FindingLog& log, FindingKind kind, const std::string& where,
                   const std::string& message) {
  print_finding(log, kind, where + ": " + message);
}

std::string findings_summary(const FindingLog& log) {
  std::string summary =
      format_text("%lld %s", log.printed, log.printed == 1 ? "finding" : "findings");
  if (log.printed == 0) return summary;
  // By name: the order a script sorts them in.
  std::vector<FindingKindEntry> kinds(finding_kinds().begin(), finding_kinds().end());
  std::sort(kinds.begin(), kinds.end(),
            [](const FindingKindEntry& a, const FindingKindEntry& b) { return a.name < b.name; });
  const char* between = " (";
  for (const FindingKindEntry& entry : kinds) {
    const long long n = log.printed_by_kind[static_cast<std::size_t>(entry.kind)];
    if (n == 0) continue;
    summary += format_text("%s%.*s %lld", between, static_cast<int>(entry.name.size()),
                           entry.name.data(), n);
    between = ", ";
  }
  return summary + ")";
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
