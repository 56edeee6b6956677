// Arbitrary bytes as a league file. Its lines, as read_league_lines gives
// them, must be those of a plain reading of the bytes in memory: a
// byte-order mark at the start dropped, the data ended at a byte 26, lines
// ended by CR LF, LF or a lone CR, and a line that fills a read block kept
// as its first characters without carriage returns. The teams of
// read_league_file must follow from those lines that are no setting lines,
// and so must its messages when there is no setting line.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "league_files/lines.h"
#include "league_files/settings.h"
#include "league_files/teams.h"
#include "text/line_reader.h"

namespace {

using scorby::LeagueLine;

std::string team_text(const std::string& folder, const std::string& name) {
  return name + " " + folder + "batters." + name + " " + folder + "pitchers." + name + "\n";
}

void keep_line(std::string_view raw, long long& number, std::vector<LeagueLine>& lines) {
  std::string text;
  ++number;
  if (scorby::league_line_of(raw, text)) lines.push_back({number, text});
}

std::vector<LeagueLine> plain_reading(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\x1a'));
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  std::vector<LeagueLine> lines;
  long long number = 0;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    if (line.size() >= scorby::kBlockSize) {
      std::string kept;
      for (const char c : line) {
        if (c != '\r' && kept.size() < scorby::kLongLineKeep) kept += c;
      }
      keep_line(kept, number, lines);
      continue;
    }
    if (line.ends_with('\r')) line.remove_suffix(1);
    for (std::size_t cr; (cr = line.find('\r')) != std::string_view::npos;) {
      keep_line(line.substr(0, cr), number, lines);
      line.remove_prefix(cr + 1);
    }
    keep_line(line, number, lines);
  }
  return lines;
}

// The teams that the lines name, one a line with their rosters, after the
// messages about team lines.
struct TeamsText {
  std::string messages;
  std::string teams;
  bool alike = false;  // two teams differ only in letter case
};

// A name with the letters a to z folded, as team names compare.
std::string folded(const std::string& name) {
  std::string folded = name;
  for (char& c : folded) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return folded;
}

TeamsText expected_teams(const std::vector<LeagueLine>& lines, const std::string& path,
                         const std::string& folder) {
  TeamsText expected;
  std::string& messages = expected.messages;
  std::set<std::string> named;
  std::map<std::string, std::pair<std::string, long long>> teams;  // by the folded name
  for (const LeagueLine& line : lines) {
    const std::string at = " on line " + std::to_string(line.number) + " in " + path;
    if (scorby::is_setting_line(line.text)) continue;
    if (line.text.empty()) {
      messages += "No team name" + at + ".\n";
    } else if (line.text.find('\0') != std::string::npos) {
      messages += "NUL byte in the team name" + at + ".\n";
    } else if (line.text.find('/') != std::string::npos) {
      messages += "Path separator in the team name" + at + ": " + line.text + ".\n";
    } else if (!named.insert(line.text).second) {
      messages += "Team " + line.text + " named again" + at + "; counted once.\n";
    } else if (const auto team = teams.find(folded(line.text)); team != teams.end()) {
      messages += "Teams " + team->second.first + " on line " +
                  std::to_string(team->second.second) + " and " + line.text + at +
                  " differ only in case.\n";
      expected.alike = true;
    } else {
      teams.emplace(folded(line.text), std::pair(line.text, line.number));
      expected.teams += team_text(folder, line.text);
    }
  }
  return expected;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = scorby_fuzz::as_text(data, size);
  const std::string path = scorby_fuzz::scratch_dir() + "/league";
  scorby_fuzz::write_bytes(path, bytes);

  std::vector<LeagueLine> lines;
  int error = 0;
  if (!scorby::read_league_lines(path, lines, error)) scorby_fuzz::fail("a league file unread");
  const std::vector<LeagueLine> plain = plain_reading(bytes);
  if (lines.size() != plain.size()) scorby_fuzz::fail("not the lines of a plain reading");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].number != plain[i].number || lines[i].text != plain[i].text) {
      scorby_fuzz::fail("not the lines of a plain reading");
    }
  }

  char* text = nullptr;
  std::size_t length = 0;
  std::FILE* err = open_memstream(&text, &length);
  if (err == nullptr) scorby_fuzz::fail("cannot open a memory stream");
  scorby::LeagueFile league;
  const scorby::LeagueFileRead read = scorby::read_league_file(path, err, league, error);
  std::fclose(err);
  const std::string messages(text, length);
  std::free(text);
  if (read == scorby::LeagueFileRead::kCannotRead) scorby_fuzz::fail("a league file unread");
  const TeamsText expected = expected_teams(lines, path, scorby_fuzz::scratch_dir() + "/");
  std::string teams;
  for (const scorby::Team& team : league.teams) {
    if (team.batting_roster != scorby_fuzz::scratch_dir() + "/batters." + team.name ||
        team.pitching_roster != scorby_fuzz::scratch_dir() + "/pitchers." + team.name) {
      scorby_fuzz::fail("a team's rosters are not in the league file's folder");
    }
    teams += team_text(scorby_fuzz::scratch_dir() + "/", team.name);
  }
  if (teams != expected.teams) scorby_fuzz::fail("the teams do not follow from the lines");
  const bool settings = std::any_of(lines.begin(), lines.end(), [](const LeagueLine& line) {
    return scorby::is_setting_line(line.text);
  });
  const scorby::LeagueFileRead expected_read =
      expected.alike ? scorby::LeagueFileRead::kTeamsAlike : scorby::LeagueFileRead::kRead;
  if (!settings && (messages != expected.messages || read != expected_read)) {
    scorby_fuzz::fail("the messages do not follow from the lines");
  }
  return 0;
}
