#include "check/line_layout.h"

#include <algorithm>

namespace scorby {

int token_column(const TokenLine& line, int i) {
  if (!line.has(i)) return 0;
  const std::string_view before = line.raw.substr(0, line.span(i).begin);
  // Nearly every line holds neither: a column a byte.
  if (before.find('\t') == std::string_view::npos && before.find('\r') == std::string_view::npos) {
    return static_cast<int>(before.size());
  }
  int column = 0;
  for (const char c : before) {
    if (c == '\t') {
      column = (column / 8 + 1) * 8;
    } else if (c != '\r') {
      ++column;
    }
  }
  return column;
}

int first_after_dash(const TokenLine& line, int from) {
  for (int i = std::max(from, 1); i <= line.count; ++i) {
    const std::size_t after_previous = i > 1 ? line.span(i - 1).end : 0;
    // A blank or two stand between most tokens: looked at byte by byte.
    const std::size_t begin = line.span(i).begin;
    for (std::size_t at = after_previous; at < begin; ++at) {
      if (line.raw[at] == '-') return i;
    }
  }
  return 0;
}

std::string written(const TokenLine& line, int from, int to) {
  if (!line.has(from) || !line.has(to) || from > to) return {};
  const std::size_t begin = line.span(from).begin;
  std::string text(line.raw.substr(begin, line.span(to).end - begin));
  std::erase(text, '\r');
  return text;
}

}  // namespace scorby
