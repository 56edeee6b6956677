// The handlers that find a game's start: league heading, team line and
// the home team's line of the line score.
#pragma once

#include <cstdint>

#include "scan/scan_context.h"

namespace scorby {

void parse_league_heading(GameHeader& game, const TokenLine& line, int& section);

// The league that a line names as a league heading (its first token,
// "American" or "National" in any letter case); kNoLeague for none.
std::uint8_t league_of_heading(const TokenLine& line);
void parse_team_line(GameHeader& game, const TokenLine& line, int& section);
void parse_line_score(const GameHeader& game, const TokenLine& line, int& section);

// The first row of `table` whose city starts at token `pos`; -1 when none.
// `last` is set to the city's last token.
int find_city(const TeamTable& table, const TokenLine& line, int pos, int& last);

// Whether the city of `team` starts at token `pos`; `last` is then set to
// its last token.
bool city_at(const TeamEntry& team, const TokenLine& line, int pos, int& last);

}  // namespace scorby
