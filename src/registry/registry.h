// The player registry: every batter and pitcher of the run, in order of
// first appearance, found by name and league.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string_view>

#include "registry/name_index.h"
#include "registry/records.h"

namespace scorby {

struct ScanContext;

template <class Record>
struct PlayerList {
  std::deque<Record> storage;  // stable addresses; records are never freed
  Record* head = nullptr;
  Record* tail = nullptr;
  std::size_t size = 0;
  NameIndex<Record> by_name_and_league;  // folded first + last + league
  NameIndex<Record> by_name;             // folded first + last, any league
  NameIndex<Record> by_last;             // folded last, for the fallback
};

struct Registry {
  PlayerList<Batter> batters;
  PlayerList<Pitcher> pitchers;
  // Records that may exist in all; reaching it acts as exhausted memory.
  std::size_t record_limit = SIZE_MAX;
};

// The first batter in list order with these names (letter case ignored) and
// league (any league when the code is 128 or more); failing that, unless
// `exact_only`, the first batter with that last name. Names are compared
// cut to 14 characters, as they are stored.
Batter* find_batter(const Registry& registry, std::string_view first, std::string_view last,
                    std::uint8_t league, bool exact_only);

// The first pass of find_batter over the pitchers; no fallback.
Pitcher* find_pitcher(const Registry& registry, std::string_view first, std::string_view last,
                      std::uint8_t league);

// Append a new record; nullptr, with the message on the scan's error
// stream naming its current line and file, when memory is exhausted.
Batter* add_batter(Registry& registry, const ScanContext& ctx, std::string_view first,
                   std::string_view last, std::string_view team, std::uint8_t league);
Pitcher* add_pitcher(Registry& registry, const ScanContext& ctx, std::string_view first,
                     std::string_view last, std::string_view team, std::uint8_t league);

}  // namespace scorby
