// The records' counters are 32-bit and saturate: a sum sticks at the int32
// bounds instead of wrapping around over many seasons.
#pragma once

#include <cstdint>

namespace scorby {

// A wider sum as a counter: it sticks at the counter's bounds.
constexpr std::int32_t saturated(std::int64_t value) {
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<std::int32_t>(value);
}

constexpr std::int32_t saturating_add(std::int32_t a, std::int32_t b) {
  return saturated(static_cast<std::int64_t>(a) + b);
}

inline void add_to(std::int32_t& counter, std::int32_t value) {
  counter = saturating_add(counter, value);
}

}  // namespace scorby
