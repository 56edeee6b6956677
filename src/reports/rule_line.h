// The separator lines of the two reports.
#pragma once

#include <cstdio>

namespace scorby {

// 79 copies of `c` and a line end.
inline void print_rule(std::FILE* out, char c) {
  for (int i = 0; i < 79; ++i) std::fputc(c, out);
  std::fputc('\n', out);
}

}  // namespace scorby
