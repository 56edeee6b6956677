// The clubs of the two leagues as box scores name them.
#pragma once

#include <cstdint>
#include <string_view>

#include "registry/league.h"

namespace scorby {

struct TeamEntry {
  std::string_view abbreviation;
  std::string_view city1;
  std::string_view city2;  // empty for a one-word city
};

// A league's rows in their fixed order; a team is referred to by its row.
struct TeamTable {
  const TeamEntry* rows;
  int size;
  bool holds(int row) const { return row >= 0 && row < size; }
};

extern const TeamTable kAmericanLeagueTable;
extern const TeamTable kNationalLeagueTable;

// The table of a league: the National League's for its code, the American
// League's for any other.
inline const TeamTable& team_table_of(std::uint8_t league) {
  return league == kNationalLeague ? kNationalLeagueTable : kAmericanLeagueTable;
}

}  // namespace scorby
