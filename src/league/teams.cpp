#include "league/teams.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <set>
#include <string_view>
#include <system_error>

#include "text/text_file.h"

namespace scorby {

namespace {

constexpr std::string_view kBattersPrefix = "batters.";

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

// The whole file, or false with the reason in `error`.
bool read_whole_file(const std::string& path, std::string& bytes, int& error) {
  bool regular = false;
  std::FILE* file = open_text_file(path, error, regular);
  if (file == nullptr) return false;
  char block[4096];
  std::size_t got = 0;
  errno = 0;
  while ((got = std::fread(block, 1, sizeof block, file)) > 0) bytes.append(block, got);
  const bool failed = std::ferror(file) != 0;
  error = failed ? (errno != 0 ? errno : EIO) : 0;
  std::fclose(file);
  return !failed;
}

bool regular_file(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

Team team_in(const std::string& folder, const std::string& name) {
  return {name, folder + std::string(kBattersPrefix) + name, folder + "pitchers." + name};
}

std::string folder_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool read_league_file(const std::string& path, std::FILE* err, std::vector<Team>& teams,
                      int& error) {
  std::string bytes;
  if (!read_whole_file(path, bytes, error)) return false;
  const std::string folder = folder_of(path);
  std::set<std::string> named;
  std::string_view rest = bytes;
  for (long long number = 1; !rest.empty(); ++number) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // a CR LF line end
    if (line.empty()) continue;
    const std::string name(trimmed(line));
    if (name.starts_with('#')) continue;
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
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const std::string file = it->path().filename().string();
    if (!file.starts_with(kBattersPrefix) || file.size() == kBattersPrefix.size()) continue;
    const std::string name = file.substr(kBattersPrefix.size());
    const Team team = team_in("", name);
    if (regular_file(team.batting_roster) && regular_file(team.pitching_roster)) {
      names.push_back(name);
    }
  }
  std::sort(names.begin(), names.end());
  std::vector<Team> teams;
  teams.reserve(names.size());
  for (const std::string& name : names) teams.push_back(team_in("", name));
  return teams;
}

}  // namespace scorby
