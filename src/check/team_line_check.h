// Why a game's team line was not read, in words: the city that is no city
// of the file's league and the one that was probably meant.
#pragma once

#include <cstdint>
#include <string>

#include "registry/league.h"
#include "scan/team_tables.h"
#include "text/token_line.h"

namespace scorby {

// "Kansas City": a club's city as box scores write it.
std::string city_name(const TeamEntry& team);
// The same, written over `name` (whose storage it keeps).
void write_city_name(std::string& name, const TeamEntry& team);

// The message of a game that scorby skips because it did not read `line`,
// probably the game's team line, as one in a file of `league` games.
std::string unread_team_line(const TokenLine& line, std::uint8_t league);

}  // namespace scorby
