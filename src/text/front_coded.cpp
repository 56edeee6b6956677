/*
 * Keeps names in one run of bytes, each as the length of the prefix shared with the name before,
 * the length of the rest, and the rest. Every kRestart-th name is stored whole and its offset
 * kept, so a lookup decodes forward from there, through at most kRestart names.
 */
#include "text/front_coded.h"

#include <algorithm>

namespace scorby {

namespace {

// A length in 7-bit groups, the low first; the high bit says more follow.
void put_length(std::deque<char>& bytes, std::size_t n) {
  // 300 goes out as 0xAC, 0x02: the low seven bits, 44, with the high bit set, then 2.
  for (; n >= 0x80; n >>= 7) bytes.push_back(static_cast<char>((n & 0x7F) | 0x80));
  bytes.push_back(static_cast<char>(n));
}

std::size_t take_length(const std::deque<char>& bytes, std::size_t& at) {
  std::size_t n = 0;
  for (int shift = 0;; shift += 7) {
    const auto byte = static_cast<unsigned char>(bytes[at++]);
    n |= static_cast<std::size_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) return n;
  }
}

}  // namespace

void FrontCodedNames::push_back(std::string_view name) {
  std::size_t shared = 0;
  if (count_ % kRestart == 0) {
    restarts_.push_back(static_cast<std::uint32_t>(bytes_.size()));
  } else {
    const std::size_t most = std::min(name.size(), last_.size());
    while (shared < most && name[shared] == last_[shared]) ++shared;
  }
  // Garcia after Garber shares 3 bytes and is stored as 3, 3, "cia".
  put_length(bytes_, shared);
  put_length(bytes_, name.size() - shared);
  bytes_.insert(bytes_.end(), name.begin() + static_cast<std::ptrdiff_t>(shared), name.end());
  last_.assign(name);
  ++count_;
}

// The index must be below the number of names pushed; it is not checked.
std::string FrontCodedNames::operator[](std::size_t i) const {
  std::size_t at = restarts_[i / kRestart];
  std::string name;
  for (std::size_t k = i - i % kRestart; k <= i; ++k) {
    const std::size_t shared = take_length(bytes_, at);
    const std::size_t rest = take_length(bytes_, at);
    name.resize(shared);
    const auto from = bytes_.begin() + static_cast<std::ptrdiff_t>(at);
    name.append(from, from + static_cast<std::ptrdiff_t>(rest));
    at += rest;
  }
  return name;
}

}  // namespace scorby
