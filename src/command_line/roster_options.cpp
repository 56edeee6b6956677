/*
 * Turns the letters b, p and t into roster file names. A call overwrites just the fields its
 * letter governs, so feeding options in command-line order lets the last one win.
 */
#include "command_line/roster_options.h"

#include <utility>

namespace scorby {

TeamRosterFiles team_roster_files(std::string_view folder, std::string_view name) {
  return {std::string(folder).append(kBattingRosterPrefix).append(name),
          std::string(folder).append(kPitchingRosterPrefix).append(name)};
}

// The argument must not be null for the three roster letters; for others it is not looked at.
bool take_roster_option(int letter, const char* argument, RosterOptions& rosters) {
  switch (letter) {
    case 'b':
      rosters.batting = argument;
      return true;
    case 'p':
      rosters.pitching = argument;
      return true;
    case 't': {
      TeamRosterFiles files = team_roster_files("", argument);
      rosters.batting = std::move(files.batting);
      rosters.pitching = std::move(files.pitching);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace scorby
