// The AVX2 classifier, alone in its unit: its code runs only on a
// processor that has AVX2, which avx2_available() asks at run time.
#include "text/byte_classes.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>

#include <cstddef>

namespace scorby {

// A byte's class comes from two 16-entry tables, one indexed by its high
// nibble and one by its low, and'ed. Bits 0, 2, 4 mark the delimiters (tab;
// blank and hyphen; colon), bits 1, 3, 5 the bytes for the full tokenizer
// (NUL and CR; the quotes; backslash), bit 6 the line feed.
__attribute__((target("avx2"))) ByteMasks classify64_avx2(const char* p) {
  const __m256i high_table =
      _mm256_setr_epi8(0x43, 0, 0x0C, 0x10, 0, 0x20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  //
                       0x43, 0, 0x0C, 0x10, 0, 0x20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  const __m256i low_table =
      _mm256_setr_epi8(0x06, 0, 0x08, 0, 0, 0, 0, 0x08, 0, 0x01, 0x50, 0, 0x20, 0x06, 0, 0,  //
                       0x06, 0, 0x08, 0, 0, 0, 0, 0x08, 0, 0x01, 0x50, 0, 0x20, 0x06, 0, 0);
  const __m256i nibble = _mm256_set1_epi8(0x0F);
  const __m256i zero = _mm256_setzero_si256();
  const __m256i delimiters = _mm256_set1_epi8(0x15);
  const __m256i specials = _mm256_set1_epi8(0x2A);
  const __m256i feeds = _mm256_set1_epi8(0x40);
  ByteMasks masks;
  for (std::size_t half = 0; half < 2; ++half) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32 * half));
    const __m256i high = _mm256_and_si256(_mm256_srli_epi16(v, 4), nibble);
    const __m256i cls =
        _mm256_and_si256(_mm256_shuffle_epi8(high_table, high),
                         _mm256_shuffle_epi8(low_table, _mm256_and_si256(v, nibble)));
    // Bit set for each byte that has none of the class bits.
    const auto none = static_cast<std::uint32_t>(
        _mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_and_si256(cls, delimiters), zero)));
    const auto plain = static_cast<std::uint32_t>(
        _mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_and_si256(cls, specials), zero)));
    const auto no_feed = static_cast<std::uint32_t>(
        _mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_and_si256(cls, feeds), zero)));
    const std::size_t shift = 32 * half;
    masks.token |= std::uint64_t{none} << shift;
    // Bytes beyond ASCII have their high bit set.
    const auto beyond_ascii = static_cast<std::uint32_t>(_mm256_movemask_epi8(v));
    masks.special |= std::uint64_t{~plain | beyond_ascii} << shift;
    masks.line_feed |= std::uint64_t{~no_feed} << shift;
  }
  return masks;
}

bool avx2_available() {
  static const bool supported = __builtin_cpu_supports("avx2");
  return supported;
}

}  // namespace scorby

#else

namespace scorby {

// Never called: avx2_available() is false here.
ByteMasks classify64_avx2(const char* p) { return classify64_portable(p); }

bool avx2_available() { return false; }

}  // namespace scorby

#endif
