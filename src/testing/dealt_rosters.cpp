/*
 * Gathers each team's share in memory while filling the returned map, then hands one kind's
 * rosters to the league before reading the next kind.
 */
#include "testing/dealt_rosters.h"

#include <sstream>

#include "testing/run_program.h"

namespace scorby_test {

std::map<std::string, std::vector<std::string>> deal_rosters(
    const TempDir& league, const std::string& games, const std::vector<std::string>& teams) {
  std::map<std::string, std::vector<std::string>> dealt;
  for (const std::string kind : {"batters", "pitchers"}) {
    std::istringstream in(read_file(games + "/" + kind));
    std::vector<std::string> rosters(teams.size());
    std::size_t i = 0;
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // Blank lines take no turn, so the deal stays even.
      if (line.empty()) continue;
      rosters[i % teams.size()] += line + "\n";
      dealt[kind + "." + teams[i % teams.size()]].push_back(line);
      ++i;
    }
    // Two names among three teams leave the third an empty roster here, but no key in `dealt`.
    for (std::size_t t = 0; t < teams.size(); ++t) league.write(kind + "." + teams[t], rosters[t]);
  }
  return dealt;
}

}  // namespace scorby_test
