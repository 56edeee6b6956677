#include "text/full_tokenizer.h"

#include <cstring>

namespace scorby {

char* next_token(char* pos, char* out, int max_length, const CharClasses& classes) {
  if (pos == nullptr) return nullptr;
  while (*pos != '\0' && classes.is_delimiter(*pos)) ++pos;

  char quote = '\0';
  if (*pos == '"' || *pos == '\'') quote = *pos++;

  int length = 0;
  bool stopped_inside = false;  // ended at a delimiter or closing quote
  while (*pos != '\0') {
    char c;
    if (*pos == '\\' && pos[1] != '\0') {
      c = pos[1];
      pos += 2;
    } else if ((quote != '\0' && *pos == quote) || classes.is_delimiter(*pos)) {
      ++pos;  // the closing quote or the delimiter goes with the token
      stopped_inside = true;
      break;
    } else {
      c = *pos++;
    }
    if (length < max_length - 1) out[length] = c;
    ++length;
  }
  out[length < max_length - 1 ? length : max_length - 1] = '\0';
  if (length == 0 && !stopped_inside) return nullptr;
  return pos;
}

int split_tokens(char* text, char* out, std::string_view* slots, int max_tokens,
                 const CharClasses& classes) {
  int count = 0;
  char* pos = text;
  while (count < max_tokens) {
    pos = next_token(pos, out, kMaxTokenLength, classes);
    if (pos == nullptr) break;
    const std::size_t length = std::strlen(out);
    slots[count++] = std::string_view(out, length);
    out += length + 1;
  }
  return count;
}

}  // namespace scorby
