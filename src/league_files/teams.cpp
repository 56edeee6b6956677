/*
 * Builds a league's teams either from a league file or from the roster files in the current
 * folder. For a league file, each line is sorted into a setting, a line to pass over or a team;
 * settings gather in one SettingsRead and are handed to the LeagueFile after the last line. Lines
 * that count as faults are both printed and kept, and reading goes on past them, so one run
 * reports them all. read_league_teams then turns the outcome into a yes or no for a program.
 */
#include "league_files/teams.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string_view>
#include <system_error>
#include <utility>

#include "command_line/roster_options.h"
#include "league_files/lines.h"
#include "text/token_text.h"

namespace scorby {

namespace {

// Which of a name's roster files the folder holds.
enum RosterKinds : unsigned { kBattingFile = 1, kPitchingFile = 2, kBothFiles = 3 };

// What a backup copy of a roster is named: batters.Aces.old, batters.Aces~.
bool backup_name(std::string_view name) {
  // A dot anywhere counts, so a folder's St.Louis is passed over too; a league file can still name
  // such a team, as its names are not put through this test.
  return name.find('.') != std::string_view::npos || name.ends_with('~');
}

// Every NAME of the current folder that a regular file batters.NAME or
// pitchers.NAME (links followed) is there for, in byte order.
std::map<std::string, unsigned> roster_names_in_current_folder() {
  std::map<std::string, unsigned> names;
  // With an error code instead of exceptions, a folder that cannot be opened gives no names, and
  // an error midway ends the loop with the names found so far.
  std::error_code ec;
  std::filesystem::directory_iterator it(".", ec);
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const std::string file = it->path().filename().string();
    for (const auto& [prefix, kind] : {std::pair{kBattingRosterPrefix, kBattingFile},
                                       std::pair{kPitchingRosterPrefix, kPitchingFile}}) {
      // Kept apart from `ec`, so that a file whose type cannot be told, such as a dangling link,
      // is skipped without ending the listing.
      std::error_code type_ec;
      // The size test rules out a file that is the bare prefix, which would give an empty name.
      if (file.size() > prefix.size() && file.starts_with(prefix) && it->is_regular_file(type_ec)) {
        // A new name starts at 0 and gains one bit for each file: batters.Aces makes it 1, and
        // pitchers.Aces then makes it 3, kBothFiles.
        names[file.substr(prefix.size())] |= kind;
      }
    }
  }
  return names;
}

// Takes a setting line; false when something is wrong with it, said on
// `err` and kept in `faults`.
bool take_setting(const LeagueLine& line, const std::string& path, std::FILE* err,
                  SettingsRead& settings, std::vector<LeagueFileFault>& faults) {
  std::vector<std::string> problems;
  take_setting_line(line.text, settings, problems);
  for (std::string& problem : problems) {
    // Must come before the push_back below, which moves the text away.
    std::fprintf(err, "%s on line %lld in %s.\n", problem.c_str(), line.number, path.c_str());
    faults.push_back({line.number, std::move(problem)});
  }
  // Moving the strings out leaves their elements in the vector, so it is still empty only when
  // nothing was wrong.
  return problems.empty();
}

struct NamedTeam {
  std::string name;
  long long line = 0;
};

// A team named before but for letter case, as the moves file compares team
// names; nullptr when none.
const NamedTeam* alike_team(const std::vector<NamedTeam>& teams, const std::string& name) {
  for (const NamedTeam& earlier : teams) {
    if (equals_folded(earlier.name, name)) return &earlier;
  }
  return nullptr;
}

}  // namespace

Team team_in(const std::string& folder, const std::string& name) {
  TeamRosterFiles files = team_roster_files(folder, name);
  return {name, std::move(files.batting), std::move(files.pitching)};
}

std::string folder_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  // Keeps the slash so that a file name can be appended directly: "leagues/al.txt" gives
  // "leagues/", and "al.txt" gives "".
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

LeagueFileRead read_league_file(const std::string& path, std::FILE* err, LeagueFile& league,
                                int& error) {
  std::vector<LeagueLine> lines;
  if (!read_league_lines(path, lines, error)) return LeagueFileRead::kCannotRead;
  const std::string folder = folder_of(path);
  std::set<std::string> named;
  std::vector<NamedTeam> team_lines;
  SettingsRead settings;
  bool settings_wrong = false;
  bool teams_alike = false;
  for (const LeagueLine& line : lines) {
    const std::string& name = line.text;
    const long long number = line.number;
    if (is_setting_line(name)) {
      // take_setting stands first in the || so that it runs for each setting line; the other way
      // round, settings after the first wrong one would be skipped.
      settings_wrong = !take_setting(line, path, err, settings, league.faults) || settings_wrong;
    } else if (name.empty()) {
      std::fprintf(err, "No team name on line %lld in %s.\n", number, path.c_str());
    } else if (name.find('\0') != std::string::npos) {
      // The name is left out of the message, since %s would stop at the NUL.
      std::fprintf(err, "NUL byte in the team name on line %lld in %s.\n", number, path.c_str());
    } else if (name.find('/') != std::string::npos) {
      std::fprintf(err, "Path separator in the team name on line %lld in %s: %s.\n", number,
                   path.c_str(), name.c_str());
    } else if (!named.insert(name).second) {
      // An exact repeat is only a notice, not a fault. It has to be caught before the comparison
      // without case, which would match it too: Owls then Owls lands here, Owls then OWLS in the
      // next branch.
      std::fprintf(err, "Team %s named again on line %lld in %s; counted once.\n", name.c_str(),
                   number, path.c_str());
    } else if (const NamedTeam* alike = alike_team(team_lines, name); alike != nullptr) {
      std::fprintf(err, "Teams %s on line %lld and %s on line %lld in %s differ only in case.\n",
                   alike->name.c_str(), alike->line, name.c_str(), number, path.c_str());
      league.faults.push_back({number, "Team " + name + " differs only in case from " +
                                           alike->name + " on line " +
                                           std::to_string(alike->line)});
      // The second spelling is not added to league.teams or team_lines, so later names are
      // compared with the first spelling only.
      teams_alike = true;
    } else {
      league.teams.push_back(team_in(folder, name));
      team_lines.push_back({name, number});
    }
  }
  // Handed over even when some setting lines were wrong, so a caller that goes on has the good
  // ones, with defaults for the rest.
  league.settings = std::move(settings.settings);
  if (settings_wrong) return LeagueFileRead::kWrongSettings;
  return teams_alike ? LeagueFileRead::kTeamsAlike : LeagueFileRead::kRead;
}

std::vector<Team> teams_in_current_folder(std::FILE* err) {
  std::vector<Team> teams;
  for (const auto& [name, kinds] : roster_names_in_current_folder()) {
    if (backup_name(name)) {
      std::fprintf(err,
                   "scorby-league: %s is no team: without -l a name holding '.' or ending in '~' "
                   "is taken for a backup copy\n",
                   name.c_str());
      continue;
    }
    Team team = team_in("", name);
    if (kinds == kBothFiles) {
      teams.push_back(std::move(team));
    } else {
      // `kinds` is 1 or 2 here, as a name enters the map only together with a bit.
      const bool batting = kinds == kBattingFile;
      std::fprintf(err, "scorby-league: %s without %s: %s is no team\n",
                   (batting ? team.batting_roster : team.pitching_roster).c_str(),
                   (batting ? team.pitching_roster : team.batting_roster).c_str(), name.c_str());
    }
  }
  return teams;
}

bool read_league_teams(const char* program, const std::string& path, std::FILE* messages,
                       std::FILE* err, LeagueFaults faults, LeagueFile& league) {
  int error = 0;
  const LeagueFileRead read = read_league_file(path, messages, league, error);
  if (read == LeagueFileRead::kCannotRead) {
    std::fprintf(err, "%s: cannot read league file %s: %s\n", program, path.c_str(),
                 std::strerror(error));
    return false;
  }
  // With kGoOn, wrong settings and teams alike fall through to the check for teams, and the caller
  // finds them in league.faults.
  if (faults == LeagueFaults::kStop && read != LeagueFileRead::kRead) {
    std::fprintf(
        err, "%s: %s in league file %s\n", program,
        read == LeagueFileRead::kWrongSettings ? "wrong settings" : "teams differing only in case",
        path.c_str());
    return false;
  }
  if (league.teams.empty()) {
    std::fprintf(err, "%s: no team in league file %s\n", program, path.c_str());
  }
  return !league.teams.empty();
}

}  // namespace scorby
