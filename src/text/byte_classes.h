// The classes of 64 bytes at once, as bit masks, for the plain splitter:
// an AVX2 classifier for the program and a portable one that its tests
// hold it against.
#pragma once

#include <cstdint>

namespace scorby {

// Bit i describes byte i.
struct ByteMasks {
  std::uint64_t token = 0;    // no delimiter
  std::uint64_t special = 0;  // a byte only the full tokenizer handles
  std::uint64_t line_feed = 0;
};

// Reads 64 bytes at p. Delimiters are blank, tab, colon and hyphen; the
// bytes only the full tokenizer handles are the quotes, backslash,
// carriage return and NUL, and every byte beyond ASCII (so that a tool
// looking at a line's bytes needs to look only at the lines it split).
ByteMasks classify64_portable(const char* p);

// The same with AVX2; call only where avx2_available() holds.
ByteMasks classify64_avx2(const char* p);

// The processor runs AVX2 code (and this build has it).
bool avx2_available();

}  // namespace scorby
