// The lineup and pitcher lines of the game being read, to tell a line
// given twice: the same bytes, a carriage return that ends it aside.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace scorby {

struct GameLines {
  // A new game: none of its lines read yet.
  void clear();

  // The number of the game's line that `raw`, line `number`, repeats, or
  // 0 when it repeats none and is kept.
  long long repeated(std::string_view raw, long long number);

 private:
  struct Kept {
    std::uint64_t head;  // its first eight bytes: most lines differ in them
    std::size_t begin;   // in `bytes_`
    std::size_t size;
    long long number;
  };
  // The lines kept, one after the other: `used_` bytes of `bytes_`,
  // which keeps its size from game to game.
  std::vector<char> bytes_;
  std::size_t used_ = 0;
  std::vector<Kept> lines_;
  // A bit for each head kept, by a hash of it: a line whose bit is not
  // set repeats none, and is kept without a look at the others.
  std::array<std::uint64_t, 4> heads_{};
};

}  // namespace scorby
