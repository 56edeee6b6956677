// scorby-check's run: options, box files, rosters, the closing sum.
#pragma once

#include <cstdio>

namespace scorby {

enum CheckStatus : int {
  kNoFindings = 0,
  kFindings = 1,
  kCouldNotRun = 2,  // a usage error, a box file named plainly that cannot be opened, no output
};

void write_check_usage(std::FILE* err);

// The whole check. Findings and the closing sum go to `out`; usage and
// the reasons why it could not run to `err`.
int run_check(int argc, const char* const* argv, std::FILE* out, std::FILE* err);

}  // namespace scorby
