// The teams of a league and where their rosters are: named one a line in a
// league file, or found as pairs of roster files in a folder.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "league_files/settings.h"

namespace scorby {

struct Team {
  std::string name;
  std::string batting_roster;   // the folder's path, "batters.", the name
  std::string pitching_roster;  // the folder's path, "pitchers.", the name
};

// The team NAME of the folder `folder` ("" for the current folder, else a
// path ending in '/').
Team team_in(const std::string& folder, const std::string& name);

// The folder part of a path: up to and with its last '/', or "".
std::string folder_of(const std::string& path);

// What a league file holds.
struct LeagueFile {
  std::vector<Team> teams;
  LeagueSettings settings;
};

enum class LeagueFileRead { kRead, kCannotRead, kWrongSettings };

// Reads a league file as read_league_lines reads its lines: a setting line
// (settings.h) sets a setting, any other names a team, its rosters
// in the league file's folder. Empty lines and comments are passed over. A
// line that cannot name a team (nothing but blanks, a '/' or a NUL byte in
// the name) is reported on `err` with its number and passed over, and so
// is a name given again. What is wrong with a setting line is reported with
// its number too, and the file is then kWrongSettings. kCannotRead when the
// file cannot be opened or read; `error` is then the platform's error
// number and nothing has been reported.
LeagueFileRead read_league_file(const std::string& path, std::FILE* err, LeagueFile& league,
                                int& error);

// read_league_file for `program`, whose run needs the league's teams: false
// when the file cannot be read, holds wrong settings or names no team, each
// said on `err` after the program's name (`settings_hint` follows the
// wrong settings' message). The file's line messages go to `messages`.
bool read_league_teams(const char* program, const std::string& path, std::FILE* messages,
                       std::FILE* err, const char* settings_hint, LeagueFile& league);

// Every team NAME of the current folder for which both batters.NAME and
// pitchers.NAME are regular files (links followed), in byte order of the
// names. A NAME that holds a '.' or ends in '~' is a backup copy's and no
// team, and so is a NAME with only one of its files; each is said on `err`.
std::vector<Team> teams_in_current_folder(std::FILE* err);

}  // namespace scorby
