// The roster files that the options -b, -p and -t name, for every program
// that reads or checks rosters, and the naming rule of a team's rosters.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace scorby {

inline constexpr std::string_view kBattingRosterPrefix = "batters.";
inline constexpr std::string_view kPitchingRosterPrefix = "pitchers.";

struct TeamRosterFiles {
  std::string batting;   // the folder, "batters.", the name
  std::string pitching;  // the folder, "pitchers.", the name
};

// The rosters of team `name` in `folder` ("" for the current folder, else a
// path ending in '/').
TeamRosterFiles team_roster_files(std::string_view folder, std::string_view name);

struct RosterOptions {
  std::optional<std::string> batting;  // unset until an option names it
  std::optional<std::string> pitching;
};

// Takes option `letter` with its argument, a later option overwriting what
// an earlier one set: -b and -p name a roster, -t TEAM names the team's
// rosters in the current folder. False for a letter that is no roster
// option.
bool take_roster_option(int letter, const char* argument, RosterOptions& rosters);

}  // namespace scorby
