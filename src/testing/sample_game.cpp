/*
 * Reads the sample game from the source tree and makes later games of it by replacing its season
 * counts in the text. The replacements are literal, so an edited game must still hold every count
 * as listed.
 */
#include "testing/sample_game.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "testing/run_program.h"

namespace scorby_test {

std::string clean_game() { return read_file(source_path("tests/check/clean_game.box")); }

std::string later_game(std::string game, int later) {
  // With `later` 2, a count of 4 becomes 6, and one that grows by 2 a game goes from 9 to 13.
  const auto n = [later](int base, int each = 1) { return std::to_string(base + each * later); };
  const std::vector<std::pair<std::string, std::string>> counts = {
      {"Vintner (4)", "Vintner (" + n(4) + ")"},
      {"Sutcliffe (11)", "Sutcliffe (" + n(11) + ")"},
      {"Quarry 2 (9)", "Quarry 2 (" + n(9, 2) + ")"},
      {"Pellham (2)", "Pellham (" + n(2) + ")"},
      {"(L,1-2)", "(L,1-" + n(2) + ")"},
      {"(W,2-0)", "(W," + n(2) + "-0)"},
      {"(S,4)", "(S," + n(4) + ")"},
  };
  for (const auto& [old, new_text] : counts) {
    const std::size_t at = game.find(old);
    if (at == std::string::npos) throw std::invalid_argument("no \"" + old + "\" in the game");
    game.replace(at, old.size(), new_text);
  }
  return game;
}

}  // namespace scorby_test
