#include "check/repeated_lines.h"

#include <cstring>

namespace scorby {

namespace {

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
  bytes_.clear();
  lines_.clear();
  heads_ = {};
}

long long GameLines::repeated(std::string_view raw, long long number) {
  if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
  const std::uint64_t head = head_of(raw);
  const std::uint64_t bit = (head + raw.size()) * 0x9E3779B97F4A7C15ULL >> 56;  // 0 to 255
  std::uint64_t& word = heads_[bit >> 6];
  const std::uint64_t mask = std::uint64_t{1} << (bit & 63);
  if ((word & mask) != 0) {
    for (const Kept& kept : lines_) {
      if (kept.head == head && kept.size == raw.size() &&
          std::string_view(bytes_).substr(kept.begin, kept.size) == raw) {
        return kept.number;
      }
    }
  }
  word |= mask;
  // Kept as bytes, not as a hash: a copy costs less than hashing it.
  lines_.push_back({head, bytes_.size(), raw.size(), number});
  bytes_.append(raw);
  return 0;
}

}  // namespace scorby
