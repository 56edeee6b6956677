// Names folded for the registry, from tokens and from record fields, and
// the hashes of its indexes.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "registry/folded_word.h"
#include "registry/records.h"

namespace scorby {

// The loads below read a name's bytes as a word whose lowest byte is the
// name's first, as fold_field's shift relies on too.
static_assert(std::endian::native == std::endian::little,
              "names are folded as little-endian words");

namespace folded_detail {

inline std::uint64_t load8(const char* p) {
  std::uint64_t w;
  std::memcpy(&w, p, 8);
  return w;
}

inline std::uint64_t load4(const char* p) {
  std::uint32_t w;
  std::memcpy(&w, p, 4);
  return w;
}

// The first n (at most 8) bytes at p as a little-endian word, read without
// touching a byte past them. Overlapping loads, so no store goes between.
// Inlined as fold_name is.
[[gnu::always_inline]] inline std::uint64_t load_upto8(const char* p, std::size_t n) {
  if (n >= 8) return load8(p);
  if (n >= 4) return load4(p) | (load4(p + n - 4) << (8 * (n - 4)));
  std::uint64_t w = 0;
  for (std::size_t i = 0; i < n; ++i)
    w |= std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
  return w;
}

}  // namespace folded_detail

// Inlined wherever it is called: link-time optimisation would otherwise
// make it a call in the lookups, once a program folds names elsewhere too.
[[gnu::always_inline]] inline FoldedName fold_name(std::string_view name) {
  using folded_detail::load_upto8;
  name = cut_name(name);
  const std::size_t n = name.size();
  FoldedName folded;
  folded.word[0] = fold_word(load_upto8(name.data(), n));
  if (n > 8) folded.word[1] = fold_word(load_upto8(name.data() + 8, n - 8));
  return folded;
}

// A record's name field: its bytes after the terminator are zero. Read as
// bytes 0 to 7 and, shifted, bytes 7 to 14.
inline FoldedName fold_field(const char (&field)[kNameWidth + 1]) {
  using folded_detail::load8;
  FoldedName folded;
  folded.word[0] = fold_word(load8(field));
  folded.word[1] = fold_word(load8(field + 7) >> 8);
  return folded;
}

// Independent products, so that a lookup's hash costs one multiply's
// latency; the high half is folded down because the index uses low bits.
constexpr std::uint64_t fold_down(std::uint64_t h) { return h ^ (h >> 32); }

constexpr std::uint64_t hash_name(const FoldedName& n) {
  return fold_down(n.word[0] * 0x9E3779B97F4A7C15ULL ^ n.word[1] * 0xC2B2AE3D27D4EB4FULL);
}

constexpr std::uint64_t hash_names(const FoldedName& first, const FoldedName& last) {
  return fold_down(first.word[0] * 0xFF51AFD7ED558CCDULL ^ first.word[1] * 0xC4CEB9FE1A85EC53ULL ^
                   last.word[0] * 0x9E3779B97F4A7C15ULL ^ last.word[1] * 0xC2B2AE3D27D4EB4FULL);
}

constexpr std::uint64_t hash_names_in_league(const FoldedName& first, const FoldedName& last,
                                             std::uint8_t league) {
  return hash_names(first, last) ^ (league * 0x165667B19E3779F9ULL);
}

}  // namespace scorby
