// An open-addressing hash index from a name key to the earliest record
// that has it, so that a lookup returns what a walk of the list would.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace scorby {

template <class Record>
class NameIndex {
 public:
  // The record stored under `hash` for which `same_key` holds, or nullptr.
  template <class SameKey>
  Record* find(std::uint64_t hash, SameKey same_key) const {
    if (slots_.empty()) return nullptr;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const Slot& slot = slots_[i];
      if (slot.record == nullptr) return nullptr;
      if (slot.hash == hash && same_key(*slot.record)) return slot.record;
    }
  }

  // Makes room for one more key; may throw std::bad_alloc.
  void reserve_one() {
    if ((used_ + 1) * 4 <= slots_.size() * 3) return;
    std::vector<Slot> old(slots_.empty() ? 64 : slots_.size() * 2);
    old.swap(slots_);
    used_ = 0;
    for (const Slot& slot : old) {
      if (slot.record != nullptr) place(slot.hash, slot.record);
    }
  }

  // Stores `record` unless an earlier record already has the key. Needs a
  // reserve_one() before it.
  template <class SameKey>
  void insert_if_absent(std::uint64_t hash, Record* record, SameKey same_key) {
    if (find(hash, same_key) == nullptr) place(hash, record);
  }

 private:
  struct Slot {
    std::uint64_t hash = 0;
    Record* record = nullptr;
  };

  void place(std::uint64_t hash, Record* record) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    while (slots_[i].record != nullptr) i = (i + 1) & mask;
    slots_[i] = Slot{hash, record};
    ++used_;
  }

  std::vector<Slot> slots_;
  std::size_t used_ = 0;
};

}  // namespace scorby
