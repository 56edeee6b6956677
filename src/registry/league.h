// League codes, as records, rosters and lookups hold them.
#pragma once

#include <cstdint>

namespace scorby {

inline constexpr std::uint8_t kNoLeague = 0;
inline constexpr std::uint8_t kAmericanLeague = 1;
inline constexpr std::uint8_t kNationalLeague = 2;
// A lookup key only: a player of either league. Every code of 128 or more
// means the same.
inline constexpr std::uint8_t kAnyLeague = 255;

// "American League" or "National League", as messages name a league.
constexpr const char* league_name(std::uint8_t league) {
  return league == kNationalLeague ? "National League" : "American League";
}

}  // namespace scorby
