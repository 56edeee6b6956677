// The steps of read_token_line, for the reader's own tests and the line
// reader's fuzz target, which check each step against the others. The
// program reads lines only through read_token_line.
#pragma once

#include <string_view>

#include "text/line_reader.h"
#include "text/token_line.h"

namespace scorby {

// The next line's raw bytes without its line feed (carriage returns still
// in it), or false at the end of the data. A line longer than a block is
// returned as its first kLongLineKeep characters with carriage returns
// already dropped; `long_length` then holds its full length in characters,
// otherwise -1.
bool next_raw_line(LineReader& reader, std::string_view& raw, long long& long_length);

// Reads the next line into dest (at most capacity - 1 characters and a
// terminator). Returns the line's length, counting characters that did not
// fit, or -1 at the end of the data.
long long fetch_line(LineReader& reader, char* dest, int capacity);

}  // namespace scorby
