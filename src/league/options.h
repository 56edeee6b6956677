// scorby-league's run settings, set by the options in command-line order.
#pragma once

#include <optional>
#include <string>

namespace scorby {

struct LeagueOptions {
  std::string league_file;        // empty: the teams of the current folder
  bool csv = false;               // -c
  bool every_record = false;      // -a
  std::optional<int> first_date;  // -s YYYYMMDD
  std::optional<int> last_date;   // -e YYYYMMDD
  std::string moves_file;         // -m; empty: no moves
  bool race = false;              // -r: the standings after every date
  bool page = false;              // -w: the web page instead
  bool free_agents = false;       // -f: the players on no team, after the teams
  bool gaps = false;              // -g: what it takes to gain a point
  bool json = false;              // -j: one JSON document instead
  bool worth = false;             // -v: what each move was worth

  // Whether the games count by their dates: then only dated box files are read.
  bool dated() const { return first_date || last_date || !moves_file.empty(); }
  // Whether the figures are followed file by file during the scan.
  bool by_file() const { return dated() || race || page || json || worth; }
};

}  // namespace scorby
