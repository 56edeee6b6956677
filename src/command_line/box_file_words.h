// The box file words of a command line, read in order: each names a file,
// or is a wildcard pattern whose matches are read in name order.
#pragma once

#include <functional>
#include <string>

#include "scan/scan_context.h"

namespace scorby {

// Called with a pattern that matched no file.
using NoMatchFunction = std::function<void(const std::string& pattern)>;

// Whether a box file is to be read, asked of its path before it is opened.
using FileFilter = std::function<bool(const std::string& path)>;

// Scans the files of words `first` to `argc - 1` with these handlers. A
// wildcard match that cannot be opened is reported and passed over; a file
// named without wildcards that cannot be opened ends the reading at once:
// the result is then false. A file that `take` (when given) refuses is
// not opened.
bool read_box_files(ScanContext& ctx, const SectionHandlers& handlers, int argc,
                    const char* const* argv, int first, const NoMatchFunction& no_match = {},
                    const FileFilter& take = {});

}  // namespace scorby
