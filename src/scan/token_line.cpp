#include "scan/token_line.h"

#include <bit>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

// A line of at most 128 bytes as two bit masks: bit i is set when byte i
// belongs to a token (is no delimiter).
struct TokenBits {
  std::uint64_t word[2] = {0, 0};
};

// Bits 0 to n-1 of a 128-bit pair.
constexpr std::uint64_t low_bits(std::size_t n) {
  return n >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// The same with AVX2, 32 bytes at a time: a byte's class comes from two
// 16-entry tables, one indexed by its high nibble and one by its low.
// Bits 0, 2, 4 mark the delimiters (tab; blank and hyphen; colon), bits 1,
// 3, 5 the bytes for the full tokenizer (NUL and CR; the quotes; backslash).
template <int Chunks>
__attribute__((target("avx2"))) bool classify_avx2(const char* p, std::size_t n,
                                                   TokenBits& bits) {
  const __m256i high_table = _mm256_setr_epi8(
      0x03, 0, 0x0C, 0x10, 0, 0x20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      0x03, 0, 0x0C, 0x10, 0, 0x20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  const __m256i low_table = _mm256_setr_epi8(
      0x06, 0, 0x08, 0, 0, 0, 0, 0x08, 0, 0x01, 0x10, 0, 0x20, 0x06, 0, 0,
      0x06, 0, 0x08, 0, 0, 0, 0, 0x08, 0, 0x01, 0x10, 0, 0x20, 0x06, 0, 0);
  const __m256i nibble = _mm256_set1_epi8(0x0F);
  const __m256i delimiter_bits = _mm256_set1_epi8(0x15);
  const __m256i special_bits = _mm256_set1_epi8(0x2A);
  const __m256i zero = _mm256_setzero_si256();
  std::uint64_t token[2] = {0, 0}, special[2] = {0, 0};
  for (int c = 0; c < Chunks / 2; ++c) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32 * c));
    const __m256i high = _mm256_and_si256(_mm256_srli_epi16(v, 4), nibble);
    const __m256i low = _mm256_and_si256(v, nibble);
    const __m256i cls = _mm256_and_si256(_mm256_shuffle_epi8(high_table, high),
                                         _mm256_shuffle_epi8(low_table, low));
    const auto ordinary = static_cast<std::uint32_t>(_mm256_movemask_epi8(
        _mm256_cmpeq_epi8(_mm256_and_si256(cls, delimiter_bits), zero)));
    const auto plain = static_cast<std::uint32_t>(_mm256_movemask_epi8(
        _mm256_cmpeq_epi8(_mm256_and_si256(cls, special_bits), zero)));
    const int shift = 32 * (c % 2);
    token[c / 2] |= std::uint64_t{ordinary} << shift;
    special[c / 2] |= std::uint64_t{~plain} << shift;
  }
  const std::uint64_t valid[2] = {low_bits(n), n > 64 ? low_bits(n - 64) : 0};
  if (((special[0] & valid[0]) | (special[1] & valid[1])) != 0) return false;
  bits.word[0] = token[0] & valid[0];
  bits.word[1] = token[1] & valid[1];
  return true;
}

bool has_avx2() {
  static const bool supported = __builtin_cpu_supports("avx2");
  return supported;
}
#define SCORBY_HAVE_AVX2_PATH 1
#endif

#if defined(__SSE2__)
// Classifies `Chunks` 16-byte chunks read from p, of which the first n
// bytes are the line; false when a line byte needs the full tokenizer.
template <int Chunks>
bool classify(const char* p, std::size_t n, TokenBits& bits) {
  const __m128i blank = _mm_set1_epi8(' '), tab = _mm_set1_epi8('\t'),
                colon = _mm_set1_epi8(':'), hyphen = _mm_set1_epi8('-'),
                dquote = _mm_set1_epi8('"'), squote = _mm_set1_epi8('\''),
                backslash = _mm_set1_epi8('\\'), cr = _mm_set1_epi8('\r'),
                nul = _mm_setzero_si128();
  std::uint64_t token[2] = {0, 0}, special[2] = {0, 0};
  for (int c = 0; c < Chunks; ++c) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * c));
    const __m128i odd = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(v, dquote), _mm_cmpeq_epi8(v, squote)),
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, backslash), _mm_cmpeq_epi8(v, cr)),
                     _mm_cmpeq_epi8(v, nul)));
    const __m128i delimiter =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, blank), _mm_cmpeq_epi8(v, tab)),
                     _mm_or_si128(_mm_cmpeq_epi8(v, colon), _mm_cmpeq_epi8(v, hyphen)));
    const int shift = 16 * (c % 4);
    special[c / 4] |= static_cast<std::uint64_t>(_mm_movemask_epi8(odd)) << shift;
    token[c / 4] |= static_cast<std::uint64_t>(
                        static_cast<std::uint16_t>(~_mm_movemask_epi8(delimiter)))
                    << shift;
  }
  const std::uint64_t valid[2] = {low_bits(n), n > 64 ? low_bits(n - 64) : 0};
  if (((special[0] & valid[0]) | (special[1] & valid[1])) != 0) return false;
  bits.word[0] = token[0] & valid[0];
  bits.word[1] = token[1] & valid[1];
  return true;
}
#else
template <int Chunks>
bool classify(const char* p, std::size_t n, TokenBits& bits) {
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint8_t cls = kPlainClasses[static_cast<unsigned char>(p[i])];
    if (cls == 2) return false;
    if (cls == 0) bits.word[i / 64] |= std::uint64_t{1} << (i % 64);
  }
  return true;
}
#endif

}  // namespace

bool split_plain(std::string_view line, TokenLine& out) {
  if (line.size() >= kPlainReadAhead) return false;
  TokenBits bits;
  const bool short_line = line.size() < 64;
#if defined(SCORBY_HAVE_AVX2_PATH)
  if (has_avx2()) {
    if (!(short_line ? classify_avx2<4>(line.data(), line.size(), bits)
                     : classify_avx2<8>(line.data(), line.size(), bits))) {
      return false;
    }
  } else
#endif
  if (!(short_line ? classify<4>(line.data(), line.size(), bits)
                   : classify<8>(line.data(), line.size(), bits))) {
    return false;
  }
  // Bit i of the edges is set where byte i starts a token or is the first
  // byte after one; the bytes past the line count as delimiters, so every
  // token has both edges within 128 bits. Edges come in pairs.
  std::uint64_t lo = bits.word[0] ^ (bits.word[0] << 1);
  std::uint64_t hi = bits.word[1] ^ ((bits.word[1] << 1) | (bits.word[0] >> 63));
  int count = 0;
  if (hi == 0) {
    // All edges in one word. Starts and last bytes are taken from two
    // masks, so the two bit scans of a token do not wait for each other.
    const std::uint64_t t = bits.word[0];
    std::uint64_t starts = t & ~(t << 1);
    std::uint64_t lasts = t & ~(t >> 1);
    while (starts != 0 && count < kMaxTokens) {
      const auto start = static_cast<std::size_t>(std::countr_zero(starts));
      const auto last = static_cast<std::size_t>(std::countr_zero(lasts));
      starts &= starts - 1;
      lasts &= lasts - 1;
      out.tokens[static_cast<std::size_t>(count++)] =
          std::string_view(line.data() + start, last + 1 - start);
    }
  } else {
    const auto next_edge = [&lo, &hi]() -> std::size_t {
      if (lo != 0) {
        const auto at = static_cast<std::size_t>(std::countr_zero(lo));
        lo &= lo - 1;
        return at;
      }
      const auto at = 64 + static_cast<std::size_t>(std::countr_zero(hi));
      hi &= hi - 1;
      return at;
    };
    while ((lo | hi) != 0 && count < kMaxTokens) {
      const std::size_t start = next_edge();
      const std::size_t end = next_edge();
      out.tokens[static_cast<std::size_t>(count++)] =
          std::string_view(line.data() + start, end - start);
    }
  }
  out.count = count;
  return true;
}

}  // namespace scorby
