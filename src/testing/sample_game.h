// The README's sample game, Kansas City at Toronto, for the check's tests:
// every figure it gives twice agrees, and its season counts can be moved
// on to the same clubs' later games.
#pragma once

#include <string>

namespace scorby_test {

// The game as tests/check/clean_game.box holds it.
std::string clean_game();

// `game` (the sample game, perhaps edited) played again `later` games on:
// its season counts (the remarks, records and saves) advanced by the games
// between, as each of them had the sample game's figures.
std::string later_game(std::string game, int later);

}  // namespace scorby_test
