// A long list of names kept small: each name as the length it shares with
// the name before it and the rest, every sixteenth in full, so that the
// file names of a long run (which share their folder and most of their
// dates) take a few bytes each.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace scorby {

class FrontCodedNames {
 public:
  void push_back(std::string_view name);
  // Name `i` (below size()), as it was given.
  std::string operator[](std::size_t i) const;
  std::size_t size() const { return count_; }

 private:
  static constexpr std::size_t kRestart = 16;  // names a full one leads
  // In blocks, so that a growing list is never copied whole.
  std::deque<char> bytes_;
  std::vector<std::uint32_t> restarts_;  // where each full name's entry begins
  std::string last_;
  std::size_t count_ = 0;
};

}  // namespace scorby
