/*
 * Cuts a text into unescaped, NUL-terminated tokens, which split_tokens() packs one behind another
 * while next_token() reads on. A token never takes more room than the characters read for it, so
 * the output may overlay the input from one character before it.
 */
#include "text/full_tokenizer.h"

#include <cstring>

namespace scorby {

char* next_token(char* pos, char* out, int max_length, const CharClasses& classes,
                 WrittenSpan* written) {
  if (pos == nullptr) return nullptr;
  char* const from = pos;
  while (*pos != '\0' && classes.is_delimiter(*pos)) ++pos;
  char* const begin = pos;
  char* end = nullptr;

  char quote = '\0';
  // A quote counts only at a token's start, and a delimiter ends even a quoted token: "New York"
  // in double quotes gives New and then York with its closing quote.
  if (*pos == '"' || *pos == '\'') quote = *pos++;

  int length = 0;
  bool stopped_inside = false;  // ended at a delimiter or closing quote
  while (*pos != '\0') {
    char c;
    // A backslash makes the next character ordinary, so a\-b is the one token a-b; a backslash
    // that ends the text stands for itself.
    if (*pos == '\\' && pos[1] != '\0') {
      c = pos[1];
      pos += 2;
    } else if ((quote != '\0' && *pos == quote) || classes.is_delimiter(*pos)) {
      end = classes.is_delimiter(*pos) ? pos : pos + 1;
      ++pos;  // the closing quote or the delimiter goes with the token
      stopped_inside = true;
      break;
    } else {
      c = *pos++;
    }
    if (length < max_length - 1) out[length] = c;
    ++length;
  }
  // Characters beyond the room are read but dropped: with max_length 4, abcdef leaves abc.
  out[length < max_length - 1 ? length : max_length - 1] = '\0';
  // An empty pair of quotes is still a token, of length 0; a lone quote at the end is none.
  if (length == 0 && !stopped_inside) return nullptr;
  if (written != nullptr) {
    written->begin = static_cast<std::size_t>(begin - from);
    written->end = static_cast<std::size_t>((end != nullptr ? end : pos) - from);
  }
  return pos;
}

int split_tokens(char* text, char* out, std::string_view* slots, int max_tokens,
                 const CharClasses& classes, WrittenSpan* spans) {
  int count = 0;
  char* pos = text;
  while (count < max_tokens) {
    char* const start = pos;
    WrittenSpan written;
    pos = next_token(pos, out, kMaxTokenLength, classes, spans != nullptr ? &written : nullptr);
    if (pos == nullptr) break;
    if (spans != nullptr) {
      const auto offset = static_cast<std::size_t>(start - text);
      spans[count] = {offset + written.begin, offset + written.end};
    }
    const std::size_t length = std::strlen(out);
    slots[count++] = std::string_view(out, length);
    out += length + 1;
  }
  return count;
}

}  // namespace scorby
