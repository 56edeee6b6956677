// Opening the text files that scorby reads.
#pragma once

#include <cstdio>
#include <string>

namespace scorby {

// Opens a file for reading. A directory counts as a file that cannot be
// opened (EISDIR), since reading it would fail only at the first read.
// Returns nullptr with `error` set to the platform's error number.
// `regular`, when given, tells whether it is a regular file.
std::FILE* open_text_file(const std::string& path, int& error, bool* regular = nullptr);

}  // namespace scorby
