#include "scan/token_line.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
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

#if defined(__SSE2__)
// Classifies 16 bytes at a time; false when a byte needs the full tokenizer.
bool classify(std::string_view line, TokenBits& bits) {
  alignas(16) char buf[128];
  std::memcpy(buf, line.data(), line.size());
  std::memset(buf + line.size(), ' ', sizeof buf - line.size());
  const __m128i blank = _mm_set1_epi8(' '), tab = _mm_set1_epi8('\t'),
                colon = _mm_set1_epi8(':'), hyphen = _mm_set1_epi8('-'),
                dquote = _mm_set1_epi8('"'), squote = _mm_set1_epi8('\''),
                backslash = _mm_set1_epi8('\\'), cr = _mm_set1_epi8('\r'),
                nul = _mm_setzero_si128();
  const std::size_t chunks = (line.size() + 15) / 16;
  for (std::size_t c = 0; c < chunks; ++c) {
    const __m128i v = _mm_load_si128(reinterpret_cast<const __m128i*>(buf + 16 * c));
    const __m128i special = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(v, dquote), _mm_cmpeq_epi8(v, squote)),
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, backslash), _mm_cmpeq_epi8(v, cr)),
                     _mm_cmpeq_epi8(v, nul)));
    if (_mm_movemask_epi8(special) != 0) return false;
    const __m128i delimiter =
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, blank), _mm_cmpeq_epi8(v, tab)),
                     _mm_or_si128(_mm_cmpeq_epi8(v, colon), _mm_cmpeq_epi8(v, hyphen)));
    const auto token_bytes = static_cast<std::uint64_t>(
        static_cast<std::uint16_t>(~_mm_movemask_epi8(delimiter)));
    bits.word[c / 4] |= token_bytes << (16 * (c % 4));
  }
  return true;
}
#else
bool classify(std::string_view line, TokenBits& bits) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    const std::uint8_t cls = kPlainClasses[static_cast<unsigned char>(line[i])];
    if (cls == 2) return false;
    if (cls == 0) bits.word[i / 64] |= std::uint64_t{1} << (i % 64);
  }
  return true;
}
#endif

}  // namespace

bool split_plain(std::string_view line, TokenLine& out, std::size_t& consumed) {
  if (line.size() > 128) return false;
  TokenBits bits;
  if (!classify(line, bits)) return false;
  const std::uint64_t lo = bits.word[0], hi = bits.word[1];
  // Token starts: a token byte after a delimiter; ends: one before.
  std::uint64_t starts[2] = {lo & ~(lo << 1), hi & ~((hi << 1) | (lo >> 63))};
  std::uint64_t ends[2] = {lo & ~((lo >> 1) | (hi << 63)), hi & ~(hi >> 1)};
  int count = 0;
  std::size_t end = 0;
  for (int w = 0, e = 0; w < 2 && count < kMaxTokens; ++w) {
    while (starts[w] != 0 && count < kMaxTokens) {
      const std::size_t start = 64 * w + static_cast<std::size_t>(std::countr_zero(starts[w]));
      starts[w] &= starts[w] - 1;
      while (ends[e] == 0) ++e;
      end = 64 * e + static_cast<std::size_t>(std::countr_zero(ends[e])) + 1;
      ends[e] &= ends[e] - 1;
      out.tokens[static_cast<std::size_t>(count++)] =
          std::string_view(line.data() + start, end - start);
    }
  }
  out.count = count;
  consumed = count == kMaxTokens ? end : line.size();
  return true;
}

}  // namespace scorby
