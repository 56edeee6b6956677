// The roster files that the options -b, -p and -t name, for every program
// that reads or checks rosters.
#pragma once

#include <optional>
#include <string>

namespace scorby {

struct RosterOptions {
  std::optional<std::string> batting;  // unset until an option names it
  std::optional<std::string> pitching;
};

// Takes option `letter` with its argument, a later option overwriting what
// an earlier one set: -b and -p name a roster, -t TEAM names batters.TEAM
// and pitchers.TEAM. False for a letter that is no roster option.
bool take_roster_option(int letter, const char* argument, RosterOptions& rosters);

}  // namespace scorby
