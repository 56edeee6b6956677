// Opening the text files that scorby reads.
#pragma once

#include <cstdio>
#include <string>

namespace scorby {

// Opens a file for reading. A directory counts as a file that cannot be
// opened (EISDIR), since reading it would fail only at the first read;
// `regular` tells whether it is a regular file. Returns nullptr with
// `error` set to the platform's error number.
std::FILE* open_text_file(const std::string& path, int& error, bool& regular);

// The same for a file that a directory listing has just shown to be a
// regular file, without asking again.
std::FILE* open_listed_file(const std::string& path, int& error);

}  // namespace scorby
