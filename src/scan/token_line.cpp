#include "scan/token_line.h"

#include <bit>
#include <cstdint>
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

// The bytes of 64 at once, as masks: bit i describes byte i.
struct ByteMasks {
  std::uint64_t token = 0;      // no delimiter
  std::uint64_t special = 0;    // a byte only the full tokenizer handles
  std::uint64_t line_feed = 0;
};

// Bits 0 to n-1.
constexpr std::uint64_t low_bits(std::size_t n) {
  return n >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define SCORBY_HAVE_AVX2_PATH 1
// A byte's class comes from two 16-entry tables, one indexed by its high
// nibble and one by its low, and'ed. Bits 0, 2, 4 mark the delimiters (tab;
// blank and hyphen; colon), bits 1, 3, 5 the bytes for the full tokenizer
// (NUL and CR; the quotes; backslash), bit 6 the line feed.
__attribute__((target("avx2"))) ByteMasks classify64_avx2(const char* p) {
  const __m256i high_table = _mm256_setr_epi8(
      0x43, 0, 0x0C, 0x10, 0, 0x20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
      0x43, 0, 0x0C, 0x10, 0, 0x20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  const __m256i low_table = _mm256_setr_epi8(
      0x06, 0, 0x08, 0, 0, 0, 0, 0x08, 0, 0x01, 0x50, 0, 0x20, 0x06, 0, 0,
      0x06, 0, 0x08, 0, 0, 0, 0, 0x08, 0, 0x01, 0x50, 0, 0x20, 0x06, 0, 0);
  const __m256i nibble = _mm256_set1_epi8(0x0F);
  const __m256i zero = _mm256_setzero_si256();
  const __m256i delimiters = _mm256_set1_epi8(0x15);
  const __m256i specials = _mm256_set1_epi8(0x2A);
  const __m256i feeds = _mm256_set1_epi8(0x40);
  ByteMasks masks;
  for (int half = 0; half < 2; ++half) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32 * half));
    const __m256i high = _mm256_and_si256(_mm256_srli_epi16(v, 4), nibble);
    const __m256i cls = _mm256_and_si256(_mm256_shuffle_epi8(high_table, high),
                                         _mm256_shuffle_epi8(low_table, _mm256_and_si256(v, nibble)));
    // Bit set for each byte that has none of the class bits.
    const auto none = static_cast<std::uint32_t>(
        _mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_and_si256(cls, delimiters), zero)));
    const auto plain = static_cast<std::uint32_t>(
        _mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_and_si256(cls, specials), zero)));
    const auto no_feed = static_cast<std::uint32_t>(
        _mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_and_si256(cls, feeds), zero)));
    const int shift = 32 * half;
    masks.token |= std::uint64_t{none} << shift;
    masks.special |= std::uint64_t{~plain} << shift;
    masks.line_feed |= std::uint64_t{~no_feed} << shift;
  }
  return masks;
}

bool has_avx2() {
  static const bool supported = __builtin_cpu_supports("avx2");
  return supported;
}
#endif

// The same one byte at a time, for any machine.
ByteMasks classify64_portable(const char* p) {
  ByteMasks masks;
  for (std::size_t i = 0; i < 64; ++i) {
    const std::uint64_t bit = std::uint64_t{1} << i;
    switch (p[i]) {
      case ' ': case '\t': case ':': case '-': break;
      case '"': case '\'': case '\\': case '\r': case '\0':
        masks.special |= bit;
        masks.token |= bit;
        break;
      case '\n':
        masks.line_feed |= bit;
        masks.token |= bit;
        break;
      default:
        masks.token |= bit;
    }
  }
  return masks;
}

ByteMasks classify64(const char* p, bool allow_avx2) {
#if defined(SCORBY_HAVE_AVX2_PATH)
  if (allow_avx2 && has_avx2()) return classify64_avx2(p);
#else
  static_cast<void>(allow_avx2);
#endif
  return classify64_portable(p);
}

// The tokens of a plain line of n bytes at p (n < 128), from the token
// masks of its two halves.
void emit_tokens(const char* p, std::size_t n, std::uint64_t lo, std::uint64_t hi,
                 TokenLine& out) {
  lo &= low_bits(n);
  hi &= n > 64 ? low_bits(n - 64) : 0;
  int count = 0;
  if (hi == 0 && (lo >> 63) == 0) {
    // All of it in one word. Starts and last bytes come from two masks, so
    // the two bit scans of a token do not wait for each other.
    std::uint64_t starts = lo & ~(lo << 1);
    std::uint64_t lasts = lo & ~(lo >> 1);
    while (starts != 0 && count < kMaxTokens) {
      const auto start = static_cast<std::size_t>(std::countr_zero(starts));
      const auto last = static_cast<std::size_t>(std::countr_zero(lasts));
      starts &= starts - 1;
      lasts &= lasts - 1;
      out.tokens[static_cast<std::size_t>(count++)] = std::string_view(p + start, last + 1 - start);
    }
    out.count = count;
    return;
  }
  // Edges: where a token starts and the byte after it; they come in pairs,
  // and the bytes past the line count as delimiters.
  std::uint64_t e_lo = lo ^ (lo << 1);
  std::uint64_t e_hi = hi ^ ((hi << 1) | (lo >> 63));
  const auto next_edge = [&e_lo, &e_hi]() -> std::size_t {
    if (e_lo != 0) {
      const auto at = static_cast<std::size_t>(std::countr_zero(e_lo));
      e_lo &= e_lo - 1;
      return at;
    }
    const auto at = 64 + static_cast<std::size_t>(std::countr_zero(e_hi));
    e_hi &= e_hi - 1;
    return at;
  };
  while ((e_lo | e_hi) != 0 && count < kMaxTokens) {
    const std::size_t start = next_edge();
    const std::size_t end = next_edge();
    out.tokens[static_cast<std::size_t>(count++)] = std::string_view(p + start, end - start);
  }
  out.count = count;
}

// Longest line body the plain splitter takes: what the storage keeps.
constexpr std::size_t kPlainLongest = kLineStorage - 2;

}  // namespace

bool split_plain(std::string_view line, TokenLine& out, bool allow_avx2) {
  const std::size_t n = line.size();
  if (n > kPlainLongest) return false;
  const ByteMasks first = classify64(line.data(), allow_avx2);
  ByteMasks second;
  if (n > 64) second = classify64(line.data() + 64, allow_avx2);
  if (((first.special & low_bits(n)) | (second.special & (n > 64 ? low_bits(n - 64) : 0))) != 0) {
    return false;
  }
  // A line feed is an ordinary byte inside a line given whole.
  emit_tokens(line.data(), n, first.token, second.token, out);
  return true;
}

bool split_plain_line(const char* p, std::size_t available, TokenLine& out,
                      std::size_t& raw_length, bool allow_avx2) {
  const ByteMasks first = classify64(p, allow_avx2);
  ByteMasks second;
  std::uint64_t feeds = first.line_feed & low_bits(available);
  std::size_t n;
  if (feeds != 0) {
    n = static_cast<std::size_t>(std::countr_zero(feeds));
  } else {
    if (available <= 64) return false;
    second = classify64(p + 64, allow_avx2);
    feeds = second.line_feed & low_bits(available - 64);
    if (feeds == 0) return false;
    n = 64 + static_cast<std::size_t>(std::countr_zero(feeds));
  }
  raw_length = n;
  // A carriage return just before the line feed is the usual line end.
  const std::size_t body = (n > 0 && p[n - 1] == '\r') ? n - 1 : n;
  if (body > kPlainLongest) return false;
  if (((first.special & low_bits(body)) | (second.special & (body > 64 ? low_bits(body - 64) : 0))) != 0) {
    return false;
  }
  emit_tokens(p, body, first.token, second.token, out);
  return true;
}

}  // namespace scorby
