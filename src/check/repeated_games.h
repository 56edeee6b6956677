// The games of a run, to tell a game given twice: the same clubs, date and
// line score, as when a file is named twice or a game is pasted again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace scorby {

// Each game is kept by two hashes of what tells it from every other, so
// that a long run keeps a few words a game.
struct RepeatedGames {
  struct Seen {
    std::uint64_t check;  // the second hash
    std::uint32_t file;   // in `files`
    long long line;       // of its team line
  };
  std::vector<std::string> files;
  std::unordered_map<std::uint64_t, Seen> seen;
};

// What tells a game from every other: its league, clubs (by their rows),
// date (none for a file without one) and the innings of both lines of its
// line score, whatever blanks stand between them.
std::string game_key(int league, int visiting, int home, std::optional<int> date,
                     const std::string& visiting_innings, const std::string& home_innings);

struct GamePlace {
  std::string path;
  long long line = 0;
};

// Where the same game was read before; empty when it is new, and is now
// kept as read at `path`, `line`.
std::optional<GamePlace> repeated_game(RepeatedGames& games, const std::string& key,
                                       const std::string& path, long long line);

}  // namespace scorby
