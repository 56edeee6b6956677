/*
 * Passes the file of each word, or each match of its pattern, to parse_data, once the filter has
 * let its path through.
 */
#include "command_line/box_file_words.h"

#include <vector>

#include "command_line/wildcard.h"
#include "scan/box_scan.h"

namespace scorby {

bool read_box_files(ScanContext& ctx, const SectionHandlers& handlers, int argc,
                    const char* const* argv, int first, const NoMatchFunction& no_match,
                    const FileFilter& take) {
  for (int i = first; i < argc; ++i) {
    const std::string word = argv[i];
    if (!is_pattern(word)) {
      // An empty std::function throws when called, hence the test before each call.
      if (take && !take(word)) continue;
      if (parse_data(ctx, handlers, word) == 0) return false;
      continue;
    }
    const std::vector<std::string> paths = expand_pattern(word);
    if (paths.empty() && no_match) no_match(word);
    for (const std::string& path : paths) {
      if (take && !take(path)) continue;
      // The result is dropped on purpose, so one unreadable match does not stop the others.
      parse_data(ctx, handlers, path, FileOrigin::kListedRegular);
    }
  }
  return true;
}

}  // namespace scorby
