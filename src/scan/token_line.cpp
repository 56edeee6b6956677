#include "scan/token_line.h"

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
    } else if (quote != '\0' && *pos == quote) {
      ++pos;
      stopped_inside = true;
      break;
    } else if (classes.is_delimiter(*pos)) {
      ++pos;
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

namespace {

// Byte classes of the plain splitter: 0 ordinary, 1 delimiter, 2 a byte
// that only the full tokenizer handles.
constexpr std::array<std::uint8_t, 256> make_plain_classes() {
  std::array<std::uint8_t, 256> table{};
  for (char c : kBoxDelimiters) table[static_cast<unsigned char>(c)] = 1;
  for (char c : {'"', '\'', '\\', '\r', '\0'}) table[static_cast<unsigned char>(c)] = 2;
  return table;
}
constexpr std::array<std::uint8_t, 256> kPlainClasses = make_plain_classes();

}  // namespace

bool split_plain(std::string_view line, TokenLine& out, std::size_t& consumed) {
  const char* const begin = line.data();
  const char* const end = begin + line.size();
  const char* p = begin;
  int count = 0;
  while (count < kMaxTokens) {
    std::uint8_t cls = 0;
    while (p < end && (cls = kPlainClasses[static_cast<unsigned char>(*p)]) == 1) ++p;
    if (p == end) break;
    if (cls == 2) return false;
    const char* start = p;
    while (p < end && (cls = kPlainClasses[static_cast<unsigned char>(*p)]) == 0) ++p;
    if (p < end && cls == 2) return false;
    out.tokens[static_cast<std::size_t>(count++)] =
        std::string_view(start, static_cast<std::size_t>(p - start));
  }
  out.count = count;
  consumed = static_cast<std::size_t>(p - begin);
  return true;
}

}  // namespace scorby
