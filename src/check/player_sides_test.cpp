#include "check/player_sides.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

namespace scorby {
namespace {

// Against a map, over many games of many players: the table grows and is
// cleared without losing or keeping a player.
TEST(PlayerSides, HoldsWhatAMapHolds) {
  std::vector<int> records(5000);
  std::mt19937 random(15);
  PlayerSides sides;
  for (int game = 0; game < 300; ++game) {
    sides.clear();
    std::map<const void*, int> held;
    const int players = game % 7 == 0 ? 900 : 40;
    for (int i = 0; i < players; ++i) {
      const void* record = &records[random() % records.size()];
      const ClubSide side = random() % 2 == 0 ? kVisiting : kHome;
      sides.add(record, side);
      held.emplace(record, side);  // the first side stays
    }
    for (std::size_t i = 0; i < records.size(); i += 7) {
      const auto found = held.find(&records[i]);
      EXPECT_EQ(sides.side_of(&records[i]), found == held.end() ? -1 : found->second);
    }
  }
}

// A player's tally lives as long as his game, and the first add says he
// is new to it.
TEST(PlayerSides, KeepATallyForEachPlayer) {
  int a = 0;
  int b = 0;
  PlayerSides sides;
  PlayerSides::Added added = PlayerSides::Added::kHeld;
  sides.add(&a, kHome, &added).hits += 2;
  EXPECT_EQ(added, PlayerSides::Added::kNew);
  sides.add(&a, kVisiting, &added).hits += 1;
  EXPECT_EQ(added, PlayerSides::Added::kHeld);
  ASSERT_NE(sides.tally_of(&a), nullptr);
  EXPECT_EQ(sides.tally_of(&a)->hits, 3);
  EXPECT_EQ(sides.tally_of(&a)->side, kHome);
  EXPECT_EQ(sides.tally_of(&b), nullptr);
  sides.clear();
  EXPECT_EQ(sides.tally_of(&a), nullptr);
  EXPECT_EQ(sides.add(&a, kVisiting).hits, 0);
}

}  // namespace
}  // namespace scorby
