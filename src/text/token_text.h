// Helpers that every handler uses to look at a token.
#pragma once

#include <cstdint>
#include <string_view>

namespace scorby {

// Folds only the letters a to z to A to Z; every other byte stays as it is.
constexpr char fold_letter(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Names compare without regard to letter case (a-z folded to A-Z only).
// Inline: the team line's cities are compared for every line between
// games, and a call there costs more than the comparison.
[[gnu::always_inline]] inline bool equals_folded(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (fold_letter(a[i]) != fold_letter(b[i])) return false;
  }
  return true;
}

// A token is digit-led when its first character is 0 to 9.
constexpr bool digit_led(std::string_view token) {
  return !token.empty() && token.front() >= '0' && token.front() <= '9';
}

constexpr bool ends_with_char(std::string_view token, char c) {
  return !token.empty() && token.back() == c;
}

// An optional '+' or '-' followed by the leading decimal digits; 0 when no
// digit follows. The digits saturate at INT32_MAX.
std::int32_t number_value_in_full(std::string_view token);

// Inlined wherever it is called, as the handlers' figures need it to be,
// however many other callers a program has.
[[gnu::always_inline]] inline std::int32_t number_value(std::string_view token) {
  // Box score figures are mostly one or two digits.
  const auto digit = [](char c) { return static_cast<unsigned>(c - '0') < 10; };
  if (token.size() == 1 && digit(token[0])) return token[0] - '0';
  if (token.size() == 2 && digit(token[0]) && digit(token[1])) {
    return (token[0] - '0') * 10 + (token[1] - '0');
  }
  return number_value_in_full(token);
}

}  // namespace scorby
