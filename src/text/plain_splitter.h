// The plain splitter: a line of at most 98 bytes that holds no quote,
// backslash, carriage return or NUL byte is split straight into views of
// its bytes, 64 bytes classified at a time. It gives what the full
// tokenizer gives for every line it takes. It reads up to kPlainReadAhead
// bytes from a line's start (text/read_ahead.h).
#pragma once

#include <cstddef>
#include <string_view>

#include "text/token_line.h"

namespace scorby {

// Which classifier marks the bytes: the program uses AVX2 where the
// processor has it and the full tokenizer elsewhere; the portable
// classifier is the reference that tests hold it against.
enum class Classifier { kAvx2, kPortable };

// Splits a whole line (its line feed, if any, is an ordinary byte), which
// becomes the raw bytes of `out`. A false result means the full tokenizer
// must split the line; nothing final was written to `out`.
bool split_plain(std::string_view line, TokenLine& out, Classifier classifier);

// Splits the next line of a block: p holds `available` bytes of data. On
// success `raw_length` is the line's length up to its line feed (a
// carriage return before it is dropped from the tokens), and so is `out`'s
// raw bytes. False when the
// line feed is not within reach or the line is not plain.
bool split_plain_line(const char* p, std::size_t available, TokenLine& out, std::size_t& raw_length,
                      Classifier classifier);

}  // namespace scorby
