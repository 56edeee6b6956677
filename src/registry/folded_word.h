// A name folded for comparison: its first 14 characters with a to z folded
// to A to Z, zero-padded to two words, so that two names are equal exactly
// when their words are.
#pragma once

#include <cstdint>

namespace scorby {

struct FoldedName {
  std::uint64_t word[2] = {0, 0};
  friend bool operator==(const FoldedName&, const FoldedName&) = default;
};

// Folds the bytes a to z of a word to A to Z; every other byte, those of
// 128 and above included, stays as it is.
constexpr std::uint64_t fold_word(std::uint64_t x) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
  const std::uint64_t low7 = x & ~kHigh;
  const std::uint64_t at_least_a = low7 + kOnes * (0x80 - 'a');
  const std::uint64_t above_z = low7 + kOnes * (0x80 - 'z' - 1);
  const std::uint64_t lower = at_least_a & ~above_z & ~x & kHigh;
  return x ^ (lower >> 2);
}

}  // namespace scorby
