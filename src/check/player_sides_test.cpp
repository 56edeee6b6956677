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

}  // namespace
}  // namespace scorby
