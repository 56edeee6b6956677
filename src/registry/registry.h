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

// How find_batter may match a name.
enum class NameMatch {
  kExact,            // first and last name and league
  kExactOrLastName,  // failing that, the first batter with that last name
};

// The first batter in list order with these names (letter case ignored) and
// league (any league when the code is 128 or more); failing that, with
// kExactOrLastName, the first batter with that last name. Names are
// compared cut to 14 characters, as they are stored.
Batter* find_batter(const Registry& registry, std::string_view first, std::string_view last,
                    std::uint8_t league, NameMatch match);

// The first pass of find_batter over the pitchers; no fallback.
Pitcher* find_pitcher(const Registry& registry, std::string_view first, std::string_view last,
                      std::uint8_t league);

// Append a new record; nullptr when memory is exhausted (or the record
// limit reached), which the caller reports.
Batter* add_batter(Registry& registry, std::string_view first, std::string_view last,
                   std::string_view team, std::uint8_t league);
Pitcher* add_pitcher(Registry& registry, std::string_view first, std::string_view last,
                     std::string_view team, std::uint8_t league);

}  // namespace scorby
