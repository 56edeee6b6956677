// The records' counters are 32-bit and saturate: a sum sticks at the int32
// bounds instead of wrapping around over many seasons.
#pragma once

#include <cstdint>

namespace scorby {

constexpr std::int32_t saturating_add(std::int32_t a, std::int32_t b) {
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  if (sum > INT32_MAX) return INT32_MAX;
  if (sum < INT32_MIN) return INT32_MIN;
  return static_cast<std::int32_t>(sum);
}

inline void add_to(std::int32_t& counter, std::int32_t value) {
  counter = saturating_add(counter, value);
}

}  // namespace scorby
