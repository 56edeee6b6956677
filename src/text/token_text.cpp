/*
 * Slow path of number_value, parsing tokens that its one- and two-digit shortcut leaves over.
 */
#include "text/token_text.h"

namespace scorby {

std::int32_t number_value_in_full(std::string_view token) {
  std::size_t i = 0;
  bool negative = false;
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) {
    negative = token[i] == '-';
    ++i;
  }
  std::int64_t value = 0;
  for (; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i) {
    value = value * 10 + (token[i] - '0');
    // Clamping at each digit keeps the next multiplication within 64 bits however long the token;
    // "-2147483648" therefore gives -2147483647.
    if (value > INT32_MAX) value = INT32_MAX;
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace scorby
