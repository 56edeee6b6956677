#include "command_line/roster_options.h"

namespace scorby {

bool take_roster_option(int letter, const char* argument, RosterOptions& rosters) {
  switch (letter) {
    case 'b':
      rosters.batting = argument;
      return true;
    case 'p':
      rosters.pitching = argument;
      return true;
    case 't':
      rosters.batting = std::string("batters.") + argument;
      rosters.pitching = std::string("pitchers.") + argument;
      return true;
    default:
      return false;
  }
}

}  // namespace scorby
