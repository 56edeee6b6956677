#include "check/repeated_games.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace scorby {
namespace {

TEST(RepeatedGames, KeyTellsGamesApart) {
  const GameKey key = game_key(1, 6, 13, 19810516, "100600000", "00030210x");
  const GameKey same = game_key(1, 6, 13, 19810516, "100600000", "00030210x");
  EXPECT_EQ(key.hash, same.hash);
  for (const GameKey& other : {game_key(2, 6, 13, 19810516, "100600000", "00030210x"),
                               game_key(1, 13, 6, 19810516, "100600000", "00030210x"),
                               game_key(1, 6, 13, 19810517, "100600000", "00030210x"),
                               game_key(1, 6, 13, 0, "100600000", "00030210x"),
                               game_key(1, 6, 13, 19810516, "1006000000", "0030210x"),
                               game_key(1, 6, 13, 19810516, "100600000", "00030210")}) {
    EXPECT_NE(key.hash, other.hash);
  }
}

// Every game is kept, past the table's first size, and a game seen again
// is found where it was first read.
TEST(RepeatedGames, FindEveryGameSeenBefore) {
  RepeatedGames games;
  const auto key_of = [](int day) { return game_key(1, 0, 1, 20010405 + day, "000", "001"); };
  // The file of day d is file number d / 2: two days a file.
  for (int day = 0; day < 3000; ++day) {
    EXPECT_FALSE(repeated_game(games, key_of(day), static_cast<std::uint32_t>(day / 2), 3 + day));
  }
  for (int day = 0; day < 3000; day += 7) {
    const std::optional<GamePlace> first = repeated_game(games, key_of(day), 5000, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->file, static_cast<std::uint32_t>(day / 2));
    EXPECT_EQ(first->line, 3 + day);
  }
  EXPECT_FALSE(repeated_game(games, key_of(3000), 5001, 1));
}

}  // namespace
}  // namespace scorby
