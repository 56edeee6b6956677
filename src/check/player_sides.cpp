/*
 * Keeps one game's players in a hash table keyed by record address, with linear probing. A slot is
 * taken only while it holds the current stamp, so clear empties the table by advancing the stamp.
 * Lookups stop at the first free slot, which add guarantees by growing in time.
 */
#include "check/player_sides.h"

namespace scorby {

void PlayerSides::clear() {
  used_ = 0;
  if (++stamp_ == 0) {  // after 2^32 games the old stamps could come back
    for (Slot& slot : slots_) slot.stamp = 0;
    stamp_ = 1;
  }
}

std::size_t PlayerSides::slot_of(const void* record) const {
  const std::size_t mask = mask_;
  std::size_t i = (reinterpret_cast<std::uintptr_t>(record) >> 4) * 0x9E3779B97F4A7C15ULL >> 40;
  for (i &= mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.stamp != stamp_ || slot.record == record) return i;
  }
}

void PlayerSides::grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  mask_ = slots_.size() - 1;
  used_ = 0;
  for (const Slot& slot : old) {
    if (slot.stamp != stamp_) continue;
    slots_[slot_of(slot.record)] = slot;
    ++used_;
  }
}

PlayerTally& PlayerSides::add(const void* record, ClubSide side, Added* added) {
  // Keeps the table at most half full: the 65th player doubles 128 slots. It must precede the slot
  // reference, because growing moves the slots; a tally returned earlier is lost with them.
  if ((used_ + 1) * 2 > mask_ + 1) grow();
  Slot& slot = slots_[slot_of(record)];
  const bool held = slot.stamp == stamp_;
  if (added != nullptr) *added = held ? Added::kHeld : Added::kNew;
  if (!held) {
    slot = {record, stamp_, {}};
    slot.tally.side = side;
    ++used_;
  }
  return slot.tally;
}

int PlayerSides::side_of(const void* record) const {
  const Slot& slot = slots_[slot_of(record)];
  return slot.stamp == stamp_ ? slot.tally.side : -1;
}

PlayerTally* PlayerSides::tally_of(const void* record) {
  Slot& slot = slots_[slot_of(record)];
  return slot.stamp == stamp_ ? &slot.tally : nullptr;
}

}  // namespace scorby
