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

// A line of a league file that stops scorby-league: a wrong setting, or a
// team named as another is but for letter case. `what` says why, as a
// sentence without its stop or its place.
struct LeagueFileFault {
  long long line = 0;
  std::string what;
};

// What a league file holds.
struct LeagueFile {
  std::vector<Team> teams;
  LeagueSettings settings;
  std::vector<LeagueFileFault> faults;  // in line order
};

enum class LeagueFileRead { kRead, kCannotRead, kWrongSettings, kTeamsAlike };

// Reads a league file as read_league_lines reads its lines: a setting line
// (settings.h) sets a setting, any other names a team, its rosters
// in the league file's folder. Empty lines and comments are passed over. A
// line that cannot name a team (nothing but blanks, a '/' or a NUL byte in
// the name) is reported on `err` with its number and passed over, and so
// is a name given again. What is wrong with a setting line is reported with
// its number too, and the file is then kWrongSettings; a team named as an
// earlier one but for letter case is reported with both lines, and the
// file is then kTeamsAlike (unless its settings are wrong too). Each is
// kept in `faults`. kCannotRead when the file cannot be opened or read;
// `error` is then the platform's error number and nothing has been
// reported.
LeagueFileRead read_league_file(const std::string& path, std::FILE* err, LeagueFile& league,
                                int& error);

// Whether a program goes on past the lines that stop scorby-league, as
// scorby-check does to report them.
enum class LeagueFaults { kStop, kGoOn };

// read_league_file for `program`, whose run needs the league's teams: false
// when the file cannot be read, names no team, or (with kStop) holds wrong
// settings or teams alike, each said on `err` after the program's name.
// The file's line messages go to `messages`.
bool read_league_teams(const char* program, const std::string& path, std::FILE* messages,
                       std::FILE* err, LeagueFaults faults, LeagueFile& league);

// Every team NAME of the current folder for which both batters.NAME and
// pitchers.NAME are regular files (links followed), in byte order of the
// names. A NAME that holds a '.' or ends in '~' is a backup copy's and no
// team, and so is a NAME with only one of its files; each is said on `err`.
std::vector<Team> teams_in_current_folder(std::FILE* err);

}  // namespace scorby
