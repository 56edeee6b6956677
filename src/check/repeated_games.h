// The games of a run, to tell a game given twice: the same clubs, date and
// line score, as when a file is named twice or a game is pasted again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scorby {

// What tells a game from every other, as two independent hashes of its
// league, clubs (by their rows), date (0 for a file without one) and the
// innings of both lines of its line score: a long run keeps a few words a
// game.
struct GameKey {
  std::uint64_t first = 0;
  std::uint64_t second = 0;
};

GameKey game_key(int league, int visiting, int home, int date, std::string_view visiting_innings,
                 std::string_view home_innings);

// Bytes as a number, eight at a time: each word times a factor of its
// own, summed and mixed. The two sets of factors give hashes that do not
// fail together.
std::uint64_t hash_bytes(std::string_view bytes, int factors = 0);

// The games seen, in a table of open addressing of their first hashes:
// one look into a small table a game, however long the run; the rest of
// what is kept of a game is looked at only when that hash comes again.
struct RepeatedGames {
  struct Seen {
    std::uint64_t second = 0;  // hash
    std::uint32_t file = 0;    // in `files`
    std::uint32_t line = 0;    // of its team line
  };
  std::vector<std::string> files;
  std::vector<std::uint64_t> firsts = std::vector<std::uint64_t>(1024);  // 0: an empty slot
  std::vector<Seen> seen = std::vector<Seen>(1024);
  std::size_t used = 0;
};

struct GamePlace {
  std::string path;
  long long line = 0;
};

// Asks for the memory where a game's key is looked up, so that the look
// up later, when its game ends, finds it at hand.
void prefetch_game(const RepeatedGames& games, const GameKey& key);

// Where the same game was read before; empty when it is new, and is now
// kept as read at `path`, `line`.
std::optional<GamePlace> repeated_game(RepeatedGames& games, const GameKey& key,
                                       const std::string& path, long long line);

}  // namespace scorby
