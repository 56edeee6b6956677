/*
 * Tells patterns from plain paths and expands a pattern into sorted paths. Both functions split
 * the argument after its last '/', so wildcards count in the name part alone and the directory
 * part is taken literally.
 */
#include "command_line/wildcard.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace scorby {

namespace {

// Gives 4 for "box/al*.box", and 0 when there is no '/'.
std::size_t name_start(std::string_view argument) {
  const std::size_t slash = argument.rfind('/');
  return slash == std::string_view::npos ? 0 : slash + 1;
}

}  // namespace

bool is_pattern(std::string_view argument) {
  return argument.find_first_of("*?", name_start(argument)) != std::string_view::npos;
}

std::vector<std::string> expand_pattern(const std::string& pattern) {
  const std::size_t cut = name_start(pattern);
  const std::string directory = pattern.substr(0, cut);
  const std::string name_pattern = pattern.substr(cut);

  std::vector<std::string> names;
  std::error_code ec;
  std::filesystem::directory_iterator it(directory.empty() ? "." : directory, ec);
  // A directory that cannot be opened gives an empty list; an error while advancing ends the loop
  // and keeps the names found so far.
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.') continue;
    if (fnmatch(name_pattern.c_str(), name.c_str(), 0) != 0) continue;
    // The type the directory listing gave; only a link needs a stat call.
    std::error_code status_ec;
    if (!it->is_regular_file(status_ec) || status_ec) continue;
    names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  // The directory goes back in front as it was typed, so a pattern without one gives bare names,
  // not "./" paths.
  for (std::string& name : names) name.insert(0, directory);
  return names;
}

}  // namespace scorby
