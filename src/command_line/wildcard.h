// Wildcard expansion of box file arguments, done by scorby itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace scorby {

// An argument is a pattern when the part after its last '/' holds '*' or '?'.
bool is_pattern(std::string_view argument);

// The paths of the regular files (links followed) that the pattern's name
// part matches in its directory, names starting with '.' left out, in byte
// order of the names. Each path is the directory part then the name.
std::vector<std::string> expand_pattern(const std::string& pattern);

}  // namespace scorby
