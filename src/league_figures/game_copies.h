// The games of a league's run, to tell a game read twice: the same lines
// from its team line to its umpires line, wherever they were read (a file
// named twice, a copy of a file, a game pasted into the next day's file).
// A game's lines are hashed as they are read, and the run keeps 5 bytes a
// game (30 bits of its hash and its file's number) and its file's name,
// front-coded; games whose hashes match are read again
// from their files and compared in full.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league_figures/hash_shards.h"
#include "text/front_coded.h"

namespace scorby {

// Where a game was read: the file and the line of its team line.
struct GamePlace {
  std::string path;
  long long line = 0;
};

// Two places of the same game: the copy read first, then the one read
// again.
struct GameReadTwice {
  GamePlace first;
  GamePlace again;
};

// A line as two copies of a game are compared: a carriage return ending
// it (a copy saved with DOS line ends) left out.
inline std::string_view compared_line(std::string_view raw) {
  return raw.ends_with('\r') ? raw.substr(0, raw.size() - 1) : raw;
}

// The hash of a game's lines, a line at a time: of each, its length and
// its last eight bytes, for two games differ there in some line (a
// batter's figures, the line score's runs); a carriage return ending a
// line is left out. Its top bits, which choose where the game is kept
// among those read, are of the game's first lines alone, so that the
// place is known, and fetched ahead, while the rest of the game is read.
struct GameHash {
  static constexpr int kEarlyLines = 6;  // the team line, the heading, four batters
  static constexpr int kEarlyBits = 17;
  static constexpr std::uint64_t kEarlyMask = ~((std::uint64_t{1} << (64 - kEarlyBits)) - 1);

  std::uint64_t running = 0;
  std::uint64_t early = 0;  // of the first lines
  int lines = 0;

  // In the header: the scan adds every line of a long run.
  void add(std::string_view raw) {
    const std::string_view line = compared_line(raw);
    std::uint64_t tail = 0;
    if (line.size() >= 8) {
      std::memcpy(&tail, line.data() + line.size() - 8, 8);  // one load
    } else if (!line.empty()) {
      std::memcpy(&tail, line.data(), line.size());
    }
    running ^= tail + (std::uint64_t{line.size()} << 48);
    running *= 0x9E3779B97F4A7C15ULL;
    running ^= running >> 29;
    if (++lines <= kEarlyLines) early = running;
  }
  std::uint64_t value() const { return (early & kEarlyMask) | (running & ~kEarlyMask); }
};

// A game found again in a box file: its team line and its lines with a
// token, carriage returns ending them left out.
struct FoundGame {
  long long line = 0;
  std::vector<std::string> lines;
};

// The first game of the file at `path` whose team line is `from` or
// after it and whose hash agrees with `hash` in the bits `mask` keeps, the
// games found by their league headings, team lines and umpires lines as
// the scan finds them; none when there is none or the file cannot be read
// again.
std::optional<FoundGame> find_game(const std::string& path, long long from, std::uint64_t hash,
                                   std::uint64_t mask);

class GameCopies {
 public:
  // A box file is being read, from its first line.
  void file_begun(std::string_view path);
  // The team line `line` begins a game; each of its lines with a token is
  // told once, in order, up to its umpires line, which ends it.
  void game_begun(long long line);
  void game_line(std::string_view raw);
  // The game just read, when it was read before: both places. The copy
  // read first is kept.
  std::optional<GameReadTwice> game_ended();

 private:
  FrontCodedNames paths_;  // of the files, in the order read
  // Each game as the high bits of its hash above its file's number + 1.
  HashShards games_;
  std::optional<GameHash> reading_;  // of the game being read
  long long team_line_ = 0;          // of the game being read
};

}  // namespace scorby
