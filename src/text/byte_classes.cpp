#include "text/byte_classes.h"

#include <cstddef>

namespace scorby {

ByteMasks classify64_portable(const char* p) {
  ByteMasks masks;
  for (std::size_t i = 0; i < 64; ++i) {
    const std::uint64_t bit = std::uint64_t{1} << i;
    switch (p[i]) {
      case ' ':
      case '\t':
      case ':':
      case '-':
        break;
      case '"':
      case '\'':
      case '\\':
      case '\r':
      case '\0':
        masks.special |= bit;
        masks.token |= bit;
        break;
      case '\n':
        masks.line_feed |= bit;
        masks.token |= bit;
        break;
      default:
        // Bytes beyond ASCII too, so that a line holding them is known by
        // the tokenizer it went through.
        if ((static_cast<unsigned char>(p[i]) & 0x80) != 0) masks.special |= bit;
        masks.token |= bit;
    }
  }
  return masks;
}

}  // namespace scorby
