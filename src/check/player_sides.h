// The players of one game, by record: the side each played for and his
// hits, with the extra-base hits that the notes credit him; looked up for
// every name of the notes, cleared for every game at no cost.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace scorby {

enum ClubSide : int { kVisiting = 0, kHome = 1 };

// What a player did in the game, as far as the check adds it up.
struct PlayerTally {
  int side = 0;
  long long hits = 0;             // of his lineup entries
  long long extra_base_hits = 0;  // doubles, triples and home runs of the notes
  std::uint32_t item = 0;         // the latest notes item that named him, by its number
};

struct PlayerSides {
  // Forgets every player.
  void clear();
  // Adds a record with its side; a record already held keeps its first
  // side. Returns its tally, and whether it was new to the game.
  enum class Added { kNew, kHeld };
  PlayerTally& add(const void* record, ClubSide side, Added* added = nullptr);
  // The side of a record, or -1 when it is no player of the game.
  int side_of(const void* record) const;
  // The tally of a record held; nullptr when it is no player of the game.
  PlayerTally* tally_of(const void* record);

 private:
  struct Slot {
    const void* record = nullptr;
    std::uint32_t stamp = 0;  // the slot is taken when it holds the current stamp
    PlayerTally tally;
  };
  std::size_t slot_of(const void* record) const;
  void grow();

  std::vector<Slot> slots_ = std::vector<Slot>(128);
  std::size_t mask_ = 127;  // the slots' count less one
  std::uint32_t stamp_ = 1;
  std::size_t used_ = 0;
};

}  // namespace scorby
