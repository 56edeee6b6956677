// The scan of one box file: its lines, one at a time, to the handler of
// the current section state.
#pragma once

#include <string>
#include <string_view>

#include "scan/scan_context.h"

namespace scorby {

// Where a box file's path came from.
enum class FileOrigin {
  kNamed,          // named on the command line: ask what it is
  kListedRegular,  // a directory listing has just shown it to be a regular file
};

// Scans one box file with these handlers. Each line with tokens goes to
// the handler of the current section state, and once more to the next
// section's handler when the first hands it on. Returns 1 when the file
// was read (to its end, or to a read error, which is reported), 0 when it
// could not be opened (reported).
int parse_data(ScanContext& ctx, const SectionHandlers& handlers, const std::string& path,
               FileOrigin origin = FileOrigin::kNamed);

// The part of a path that the progress display shows: after the last '\',
// or when there is none after the last '/'.
std::string_view progress_name(std::string_view path);

}  // namespace scorby
