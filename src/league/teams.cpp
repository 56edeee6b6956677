/*
 * Finds the league's teams, either from the lines of a league file or from the roster files in the
 * current folder. Both ways build each Team with team_in, so roster paths follow one pattern.
 */
#include "league/teams.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <string_view>
#include <system_error>

#include "league/league_lines.h"

namespace scorby {

namespace {

constexpr std::string_view kBattersPrefix = "batters.";

// The error_code overload makes a path that cannot be examined count as no regular file instead of
// throwing.
bool regular_file(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

Team team_in(const std::string& folder, const std::string& name) {
  // Joins without adding a separator, so `folder` must be empty or end in a slash, as folder_of
  // returns it.
  return {name, folder + std::string(kBattersPrefix) + name, folder + "pitchers." + name};
}

std::string folder_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  // Keeps the slash: "a/b/league" gives "a/b/", and a bare "league" gives an empty string.
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// True means the file was read, even if every line was refused, so the caller has to check for an
// empty list.
bool read_league_file(const std::string& path, std::FILE* err, std::vector<Team>& teams,
                      int& error) {
  std::vector<LeagueLine> lines;
  if (!read_league_lines(path, lines, error)) return false;
  const std::string folder = folder_of(path);
  // Only names that pass the earlier checks get in; the insertion both tests for a repeat and
  // records the name.
  std::set<std::string> named;
  for (const LeagueLine& line : lines) {
    const std::string& name = line.text;
    const long long number = line.number;
    if (name.empty()) {
      std::fprintf(err, "No team name on line %lld in %s.\n", number, path.c_str());
    } else if (name.find('\0') != std::string::npos) {
      std::fprintf(err, "NUL byte in the team name on line %lld in %s.\n", number, path.c_str());
    } else if (name.find('/') != std::string::npos) {
      std::fprintf(err, "Path separator in the team name on line %lld in %s: %s.\n", number,
                   path.c_str(), name.c_str());
    } else if (!named.insert(name).second) {
      std::fprintf(err, "Team %s named again on line %lld in %s; counted once.\n", name.c_str(),
                   number, path.c_str());
    } else {
      teams.push_back(team_in(folder, name));
    }
  }
  return true;
}

std::vector<Team> teams_in_current_folder() {
  std::vector<std::string> names;
  std::error_code ec;
  std::filesystem::directory_iterator it(".", ec);
  // An error on opening or advancing ends the loop with the names found so far.
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const std::string file = it->path().filename().string();
    if (!file.starts_with(kBattersPrefix) || file.size() == kBattersPrefix.size()) continue;
    const std::string name = file.substr(kBattersPrefix.size());
    const Team team = team_in("", name);
    if (regular_file(team.batting_roster) && regular_file(team.pitching_roster)) {
      names.push_back(name);
    }
  }
  // Directory iteration has no specified order; sorting makes the team order repeatable.
  std::sort(names.begin(), names.end());
  std::vector<Team> teams;
  teams.reserve(names.size());
  for (const std::string& name : names) teams.push_back(team_in("", name));
  return teams;
}

}  // namespace scorby
