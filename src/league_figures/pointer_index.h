// A small open-addressing table from a record's address to a number: asked
// at every lineup entry, note name and pitcher line of the scan, so it
// costs one multiply and, mostly, one probe. Most of those records are in
// no table, and a miss ends at an empty slot: kept at most a quarter full,
// the table most often has one where the search begins. Before the table,
// 4,096 bits held in the index itself say whether any key could be there:
// they stay in the nearest cache while the scan pushes the table out, and
// answer most misses alone (a table of 500 keys has an eighth of them set).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace scorby {

class PointerIndex {
 public:
  // The number stored for `key`, or nullptr.
  const std::uint32_t* find(const void* key) const {
    const std::size_t bit = filter_bit(key);
    if ((filter_[bit / 64] >> (bit % 64) & 1) == 0) return nullptr;
    for (std::size_t i = slot_of(key);; i = (i + 1) & mask_) {
      const Slot& slot = slots_[i];
      if (slot.key == key) return &slot.value;
      if (slot.key == nullptr) return nullptr;
    }
  }

  // Stores `value` for `key`, which is not stored yet.
  void insert(const void* key, std::uint32_t value) {
    if ((used_ + 1) * 4 > slots_.size()) grow();
    place(key, value);
  }

 private:
  struct Slot {
    const void* key = nullptr;
    std::uint32_t value = 0;
  };

  static std::uint64_t product_of(const void* key) {
    return reinterpret_cast<std::uintptr_t>(key) * 0x9E3779B97F4A7C15ULL;
  }
  std::size_t slot_of(const void* key) const {
    return static_cast<std::size_t>(product_of(key) >> shift_) & mask_;
  }
  static constexpr int kFilterBits = 12;
  static std::size_t filter_bit(const void* key) {
    return static_cast<std::size_t>(product_of(key) >> (64 - kFilterBits));
  }

  void place(const void* key, std::uint32_t value) {
    const std::size_t bit = filter_bit(key);
    filter_[bit / 64] |= std::uint64_t{1} << (bit % 64);
    std::size_t i = slot_of(key);
    while (slots_[i].key != nullptr) i = (i + 1) & mask_;
    slots_[i] = Slot{key, value};
    ++used_;
  }

  void grow() {
    std::vector<Slot> old(slots_.empty() ? 64 : slots_.size() * 2);
    old.swap(slots_);
    mask_ = slots_.size() - 1;
    shift_ = 64;
    for (std::size_t size = slots_.size(); size > 1; size >>= 1) --shift_;
    used_ = 0;
    for (const Slot& slot : old) {
      if (slot.key != nullptr) place(slot.key, slot.value);
    }
  }

  std::vector<Slot> slots_;
  std::array<std::uint64_t, (std::size_t{1} << kFilterBits) / 64> filter_{};
  std::size_t mask_ = 0;
  int shift_ = 64;  // the product's top bits pick the slot
  std::size_t used_ = 0;
};

}  // namespace scorby
