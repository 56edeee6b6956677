// How far past a line the plain splitter reads, and so how large every
// buffer that a line is split from must be.
#pragma once

#include <cstddef>

namespace scorby {

// The plain splitter classifies a line 64 bytes at a time from its first
// byte, whatever follows the line: it may read this many bytes from a
// line's start, and so every buffer that it splits lines from is readable
// this far past the start of any line in it. The reader's block ends in
// this many zero bytes; a line's own text storage is this large. The plain
// splitter takes only lines shorter than this, so no token it makes
// reaches past the bytes read.
inline constexpr std::size_t kPlainReadAhead = 128;

}  // namespace scorby
