#include "text/plain_splitter.h"

#include <bit>
#include <cstdint>

#include "text/byte_classes.h"

namespace scorby {

namespace {

// Bits 0 to n-1.
constexpr std::uint64_t low_bits(std::size_t n) {
  return n >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
}

// Both within a line the plain splitter takes, shorter than kPlainReadAhead.
TokenPlace place(std::size_t begin, std::size_t end) {
  return {static_cast<std::uint8_t>(begin), static_cast<std::uint8_t>(end - begin)};
}

ByteMasks classify64(const char* p, Classifier classifier) {
  return classifier == Classifier::kAvx2 ? classify64_avx2(p) : classify64_portable(p);
}

// The tokens of a plain line of n bytes (n < 128), from the token masks of
// its two halves, placed from the line's first byte.
void emit_tokens(std::size_t n, std::uint64_t lo, std::uint64_t hi, TokenLine& out) {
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
      out.places[static_cast<std::size_t>(count++)] = place(start, last + 1);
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
    out.places[static_cast<std::size_t>(count++)] = place(start, end);
  }
  out.count = count;
}

// A byte among the first n that only the full tokenizer handles.
bool has_special(const ByteMasks& first, const ByteMasks& second, std::size_t n) {
  return ((first.special & low_bits(n)) | (second.special & (n > 64 ? low_bits(n - 64) : 0))) != 0;
}

// Longest line body the plain splitter takes: what a line's storage keeps.
constexpr std::size_t kPlainLongest = kLineKeep;
static_assert(kPlainLongest < kPlainReadAhead, "two classified words cover every line taken");

}  // namespace

bool split_plain(std::string_view line, TokenLine& out, Classifier classifier) {
  const std::size_t n = line.size();
  if (n > kPlainLongest) return false;
  const ByteMasks first = classify64(line.data(), classifier);
  ByteMasks second;
  if (n > 64) second = classify64(line.data() + 64, classifier);
  if (has_special(first, second, n)) return false;
  emit_tokens(n, first.token, second.token, out);
  out.raw = line;
  out.bytes = TokenBytes::kRaw;
  out.base = line.data();
  return true;
}

bool split_plain_line(const char* p, std::size_t available, TokenLine& out, std::size_t& raw_length,
                      Classifier classifier) {
  const ByteMasks first = classify64(p, classifier);
  ByteMasks second;
  std::uint64_t feeds = first.line_feed & low_bits(available);
  std::size_t n;
  if (feeds != 0) {
    n = static_cast<std::size_t>(std::countr_zero(feeds));
  } else {
    if (available <= 64) return false;
    second = classify64(p + 64, classifier);
    feeds = second.line_feed & low_bits(available - 64);
    if (feeds == 0) return false;
    n = 64 + static_cast<std::size_t>(std::countr_zero(feeds));
  }
  raw_length = n;
  // A carriage return just before the line feed is the usual line end.
  const std::size_t body = (n > 0 && p[n - 1] == '\r') ? n - 1 : n;
  if (body > kPlainLongest) return false;
  if (has_special(first, second, body)) return false;
  emit_tokens(body, first.token, second.token, out);
  out.raw = std::string_view(p, n);
  out.bytes = TokenBytes::kRaw;
  out.base = p;
  return true;
}

}  // namespace scorby
