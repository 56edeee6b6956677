/*
 * Finds a line repeated within one game by comparing bytes, once a 256-bit filter has spared new
 * lines with an unset bit that search. `repeated` both looks and keeps, so `clear` must run
 * between games.
 */
#include "check/repeated_lines.h"

#include <cstring>

namespace scorby {

namespace {

// Zeros pad a line under eight bytes, so equal heads prove equality only together with equal
// sizes.
std::uint64_t head_of(std::string_view raw) {
  std::uint64_t head = 0;
  if (raw.size() >= sizeof head) {
    std::memcpy(&head, raw.data(), sizeof head);
  } else {
    for (std::size_t i = 0; i < raw.size(); ++i) {
      head |= std::uint64_t{static_cast<unsigned char>(raw[i])} << (8 * i);
    }
  }
  return head;
}

}  // namespace

void GameLines::clear() {
  used_ = 0;
  lines_.clear();
  heads_ = {};
}

long long GameLines::repeated(std::string_view raw, long long number) {
  if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
  const std::uint64_t head = head_of(raw);
  const std::uint64_t bit = (head + raw.size()) * 0x9E3779B97F4A7C15ULL >> 56;  // 0 to 255
  std::uint64_t& word = heads_[bit >> 6];
  const std::uint64_t mask = std::uint64_t{1} << (bit & 63);
  // Different heads can share a bit, so a set one only calls for the search.
  if ((word & mask) != 0) {
    for (const Kept& kept : lines_) {
      if (kept.head == head && kept.size == raw.size() &&
          (raw.empty() || std::memcmp(bytes_.data() + kept.begin, raw.data(), raw.size()) == 0)) {
        return kept.number;
      }
    }
  }
  word |= mask;
  // Kept as bytes, not as a hash: a copy costs less than hashing it.
  if (bytes_.size() - used_ < raw.size()) bytes_.resize(2 * bytes_.size() + raw.size());
  // An empty view may hold a null pointer, which memcpy must not be given.
  if (!raw.empty()) std::memcpy(bytes_.data() + used_, raw.data(), raw.size());
  lines_.push_back({head, used_, raw.size(), number});
  used_ += raw.size();
  return 0;
}

}  // namespace scorby
