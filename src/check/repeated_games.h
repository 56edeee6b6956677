// The games of a run, to tell a game given twice: the same clubs, date and
// line score, as when a file is named twice or a game is pasted again.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace scorby {

// What tells a game from every other: a 64-bit hash of its league, clubs
// (by their rows), date (0 for a file without one) and the innings of both
// lines of its line score. A long run keeps it and the game's place, 16
// bytes a game; two of a run's games share a hash once in some 10^8 runs
// of a million games.
struct GameKey {
  std::uint64_t hash = 0;  // never 0
};

GameKey game_key(int league, int visiting, int home, int date, std::string_view visiting_innings,
                 std::string_view home_innings);

// Bytes as a number, eight at a time: each word times a factor of its
// own, summed and mixed.
std::uint64_t hash_bytes(std::string_view bytes);

// The games seen, in a table of open addressing of their hashes: one look
// a game, however long the run.
struct RepeatedGames {
  struct Seen {
    std::uint64_t hash = 0;  // 0: an empty slot
    std::uint32_t file = 0;  // the caller's number of the file read
    std::uint32_t line = 0;  // of its team line
  };
  std::vector<Seen> seen = std::vector<Seen>(1024);
  std::size_t used = 0;
};

// Where a game was read: the file by the number the caller gave it.
struct GamePlace {
  std::uint32_t file = 0;
  long long line = 0;
};

// Asks for the memory where a game's key is looked up, so that the look
// up later, when its game ends, finds it at hand.
void prefetch_game(const RepeatedGames& games, const GameKey& key);

// Where the same game was read before; empty when it is new, and is now
// kept as read at line `line` of file number `file`.
std::optional<GamePlace> repeated_game(RepeatedGames& games, const GameKey& key, std::uint32_t file,
                                       long long line);

}  // namespace scorby
