/*
 * Turns a command line into the league program's output. run_league wraps the output stream and
 * hands over to run_to_end, which takes the options, settles the teams, scans the box files into
 * one Registry and picks one of four printers. The roster files are read after the scan, and the
 * printers then look rostered players up in the filled registry. Failures found before printing
 * return kExitFailure directly; a run that prints gets its exit status from finish_output.
 */
#include "league/league_run.h"

#include <cstring>
#include <optional>
#include <vector>

#include "command_line/option_scanner.h"
#include "command_line/program_run.h"
#include "game/box_score_handlers.h"
#include "league/csv_writer.h"
#include "league/standings.h"
#include "league/teams.h"
#include "registry/registry.h"
#include "reports/batting_report.h"
#include "reports/full_listing.h"
#include "reports/pitching_report.h"
#include "reports/roster.h"

namespace scorby {

void write_league_usage(std::FILE* err) {
  write_usage_text(err, "scorby-league [-l leaguefile] [-c] [-a] boxfile [boxfile...]");
}

namespace {

constexpr const char* kProgram = "scorby-league";

// A team and its rosters as read; a roster that could not be opened is
// absent.
struct RosteredTeam {
  Team team;
  std::optional<Roster> batting;
  std::optional<Roster> pitching;
};

// The league's teams and settings; false, said on `err`, when there is no
// team or a setting is wrong.
bool find_league(const LeagueOptions& options, std::FILE* err, LeagueFile& league) {
  // A reference into the caller's LeagueFile, so filling `teams` fills `league`. Without a league
  // file only the teams are set here, and the settings stay as the caller constructed them.
  std::vector<Team>& teams = league.teams;
  if (options.league_file.empty()) {
    teams = teams_in_current_folder(err);
    if (teams.empty()) {
      std::fprintf(err,
                   "%s: no team in this folder: no pair of roster files batters.NAME and "
                   "pitchers.NAME\n",
                   kProgram);
    }
    return !teams.empty();
  }
  int error = 0;
  const char* file = options.league_file.c_str();
  // Only kRead goes on to the check for an empty team list below. `error` is used for the
  // kCannotRead message alone.
  switch (read_league_file(options.league_file, err, league, error)) {
    case LeagueFileRead::kCannotRead:
      std::fprintf(err, "%s: cannot read league file %s: %s\n", kProgram, file,
                   std::strerror(error));
      return false;
    case LeagueFileRead::kWrongSettings:
      std::fprintf(err, "%s: wrong settings in league file %s\n", kProgram, file);
      return false;
    case LeagueFileRead::kRead:
      break;
  }
  if (teams.empty()) std::fprintf(err, "%s: no team in league file %s\n", kProgram, file);
  return !teams.empty();
}

// Gives nullopt for a failed read, which keeps a roster that could not be opened apart from one
// that opened but has no entries. Whatever was read into the local roster before a failure is
// dropped.
std::optional<Roster> read_roster(const std::string& path, const char* kind, std::FILE* err) {
  Roster roster;
  if (!read_roster_file(path, kind, err, roster)) return std::nullopt;
  return roster;
}

// Every roster of every team, read once; a roster that cannot be opened is
// reported as scorby reports it.
std::vector<RosteredTeam> read_rosters(const std::vector<Team>& teams, std::FILE* err) {
  std::vector<RosteredTeam> rostered;
  rostered.reserve(teams.size());
  for (const Team& team : teams) {
    // Braced initializers are evaluated from left to right, so a team's batting diagnostics come
    // before its pitching ones.
    rostered.push_back({team, read_roster(team.batting_roster, "batter", err),
                        read_roster(team.pitching_roster, "pitcher", err)});
  }
  std::fflush(err);
  return rostered;
}

std::string unranked_reason(const RosteredTeam& t) {
  std::string files;
  if (!t.batting) files = t.team.batting_roster;
  if (!t.pitching) files += (files.empty() ? "" : " and ") + t.team.pitching_roster;
  return "not ranked: " + files + " cannot be opened";
}

// The standings, then each team's heading and reports, each ended with a
// form feed as scorby ends its output.
void print_league(const Registry& registry, const std::vector<RosteredTeam>& teams,
                  const Categories& categories, std::FILE* out) {
  std::vector<TeamTotals> totals;
  std::vector<Unranked> left_out;
  for (const RosteredTeam& t : teams) {
    // A rank needs both halves, since the totals of a team combine batting and pitching. All teams
    // are sorted into ranked and left out before the standings are printed, because the points
    // depend on how many teams are ranked.
    if (t.batting && t.pitching) {
      totals.push_back({t.team.name, batting_totals(registry, *t.batting),
                        pitching_totals(registry, *t.pitching)});
    } else {
      left_out.push_back({t.team.name, unranked_reason(t)});
    }
  }
  print_standings(out, rank_teams(totals, categories), categories, left_out);
  std::fputc('\f', out);
  for (const RosteredTeam& t : teams) {
    std::fprintf(out, "Team %s\n", t.team.name.c_str());
    // A team left out of the standings still gets its heading and the report of whichever roster
    // was read.
    if (t.batting) print_batting_report_for(registry, *t.batting, out);
    if (t.pitching) print_pitching_report_for(registry, *t.pitching, out);
    std::fputc('\f', out);
  }
}

// Rows follow team order, and within a team the batters come before the pitchers, each in roster
// order. A team with one absent roster simply has fewer rows; the reason appears only among the
// diagnostics of read_rosters.
void print_roster_csv(const Registry& registry, const std::vector<RosteredTeam>& teams,
                      std::FILE* out) {
  write_csv_header(out);
  for (const RosteredTeam& t : teams) {
    if (t.batting) {
      for (const RosterEntry& entry : *t.batting) {
        write_batting_row(out, t.team.name, &entry, rostered_batter(registry, entry));
      }
    }
    if (t.pitching) {
      for (const RosterEntry& entry : *t.pitching) {
        write_pitching_row(out, t.team.name, &entry, rostered_pitcher(registry, entry));
      }
    }
  }
}

// Follows the registry's two linked lists from head to null. No roster stands behind these rows,
// so the team name is empty and the roster entry is null.
void print_every_record_csv(const Registry& registry, std::FILE* out) {
  write_csv_header(out);
  for (const Batter* b = registry.batters.head; b != nullptr; b = b->next) {
    write_batting_row(out, "", nullptr, b);
  }
  for (const Pitcher* p = registry.pitchers.head; p != nullptr; p = p->next) {
    write_pitching_row(out, "", nullptr, p);
  }
}

int run_to_end(int argc, const char* const* argv, WatchedOutput& output, std::FILE* err) {
  LeagueOptions options;
  OptionScanner scanner;
  // Options apply from left to right, so a repeated -l keeps the last file name. Any letter
  // without a case of its own ends the run with the usage text.
  for (int letter; (letter = next_option(scanner, argc, argv, "l:ca", err)) != kNoMoreOptions;) {
    switch (letter) {
      case 'l':
        options.league_file = scanner.argument;
        break;
      case 'c':
        options.csv = true;
        break;
      case 'a':
        options.every_record = true;
        break;
      default:
        write_league_usage(err);
        return kExitFailure;
    }
  }
  // After the options, scanner.index is the position of the first box file; at least one is
  // required.
  if (scanner.index >= argc) {
    write_league_usage(err);
    return kExitFailure;
  }
  // The teams are known before the box files are read, so that a wrong
  // league file costs no scan; -a needs none.
  LeagueFile league;
  if (!options.every_record && !find_league(options, err, league)) return kExitFailure;

  Registry registry;
  // A failed scan returns before any roster is opened and before anything is written to the
  // output.
  if (!scan_box_files(registry, kBoxScoreHandlers, argc, argv, scanner.index, err,
                      Progress::kOnTerminal)) {
    return kExitFailure;
  }
  std::FILE* out = output.stream;
  if (options.every_record) {
    // The form feed belongs to the printed listing alone; CSV output ends with its last row.
    if (options.csv) {
      print_every_record_csv(registry, out);
    } else {
      print_full_listing(registry, out);
      std::fputc('\f', out);
    }
  } else {
    const std::vector<RosteredTeam> rostered = read_rosters(league.teams, err);
    if (options.csv) {
      print_roster_csv(registry, rostered, out);
    } else {
      print_league(registry, rostered, league.settings.categories, out);
    }
  }
  return finish_output(output, err, kProgram);
}

}  // namespace

int run_league(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
  WatchedOutput output(out);
  const int status = run_to_end(argc, argv, output, err);
  // Placed after run_to_end so that diagnostics are flushed on every path out of it, early
  // failures included.
  std::fflush(err);
  return status;
}

}  // namespace scorby
