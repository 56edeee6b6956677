/*
 * Makes one dated run of the league, from the options and the league file to the printed figures.
 * The moves and rosters are read first and become ledgers of who was on which team and when; the
 * days those stints begin and end are handed to the dated records before a box file is opened. One
 * scan of the box files then fills the registry, while the observer feeds the dated records. The
 * window is settled after the scan, since it may need the dates the observer saw, and the figures
 * and the output come last.
 */
#include "league/dated_league.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "command_line/file_date.h"
#include "command_line/program_run.h"
#include "game/box_score_handlers.h"
#include "league/dated_records.h"
#include "league/dating_observer.h"
#include "league/league_output.h"
#include "league/ledger.h"
#include "league/moves.h"
#include "league/rostered_teams.h"
#include "league/team_figures.h"

namespace scorby {

namespace {

constexpr const char* kProgram = "scorby-league";

// The moves of the moves file, if one is given; false, said on `err`, when
// it cannot be read.
bool read_moves(const LeagueOptions& options, const std::vector<Team>& teams,
                std::vector<Move>& moves, std::vector<MoveMessage>& messages, std::FILE* err) {
  // No moves file counts as success, with the moves left empty, so a run with only a first or last
  // date goes on.
  if (options.moves_file.empty()) return true;
  int error = 0;
  if (read_moves_file(options.moves_file, teams, moves, messages, error)) return true;
  std::fprintf(err, "%s: cannot read moves file %s: %s\n", kProgram, options.moves_file.c_str(),
               std::strerror(error));
  return false;
}

// Every name the members go by, cut at the days their stints begin and end.
template <class Record>
void want_members(DatedRecords<Record>& dated, const std::vector<Member>& members) {
  // A member with several stints gives two days for each, so games between two stints can be told
  // from those within them.
  for (const Member& member : members) {
    for (const Stint& stint : member.stints) {
      dated.want(member.player, stint.from);
      dated.want(member.player, stint.until);
    }
  }
}

void print_messages(std::vector<MoveMessage>& messages, const std::string& path, std::FILE* err) {
  // The reading of the moves and the keeping of the ledgers share this list, so it is put in file
  // order here; the stable sort keeps messages about the same line in the order they were added.
  std::stable_sort(messages.begin(), messages.end(),
                   [](const MoveMessage& a, const MoveMessage& b) { return a.line < b.line; });
  for (const MoveMessage& m : messages) std::fprintf(err, "%s\n", told_in(m, path).c_str());
  std::fflush(err);
}

}  // namespace

FileFilter dated_files(const LeagueOptions& options, std::FILE* err) {
  // The dates are captured by value, so the filter does not depend on `options` living on. Both
  // ends belong to the window: with 100 and 110, a file dated 100 or 110 is read and one dated 111
  // is not. An end that is not set limits nothing, but a file without a date is turned away even
  // then.
  return [first = options.first_date, last = options.last_date, err](const std::string& path) {
    const std::optional<int> date = file_date(path);
    if (!date) {
      std::fprintf(err, "No date in the name of %s: not read.\n", path.c_str());
      return false;
    }
    return (!first || *date >= *first) && (!last || *date <= *last);
  };
}

Window window_of(const LeagueOptions& options, const DatingObserver& observer) {
  // Each end is chosen by itself: with a first date of 100 given, no last date, and files read
  // from 103 to 110, the window is 100 to 110. An end stays empty when neither the option nor a
  // file gives it.
  return {options.first_date ? options.first_date : observer.first_date,
          options.last_date ? options.last_date : observer.last_date};
}

int run_dated_league(const LeagueOptions& options, const LeagueFile& league, int argc,
                     const char* const* argv, int first, std::FILE* out, std::FILE* err) {
  const std::vector<Team>& teams = league.teams;
  std::vector<Move> moves;
  std::vector<MoveMessage> messages;
  if (!read_moves(options, teams, moves, messages, err)) return kExitFailure;
  const std::vector<RosteredTeam> rostered = read_rosters(teams, err);
  const std::vector<TeamLedger> ledgers =
      keep_ledgers(team_rosters(rostered), moves, teams, messages);
  // Printed only after the ledgers are kept, for keep_ledgers is given the same list.
  print_messages(messages, options.moves_file, err);

  DatedRecords<Batter> batters;
  DatedRecords<Pitcher> pitchers;
  // Must come before the scan: the observer credits the records and closes each date while the
  // files are being read.
  for (const TeamLedger& ledger : ledgers) {
    want_members(batters, ledger.members[side_index(Side::kBatting)]);
    want_members(pitchers, ledger.members[side_index(Side::kPitching)]);
  }
  Registry registry;
  DatingObserver observer(batters, pitchers);
  if (!scan_box_files(registry, kBoxScoreHandlers, argc, argv, first, err, Progress::kOnTerminal,
                      &observer, dated_files(options, err))) {
    return kExitFailure;
  }
  const Window window = window_of(options, observer);
  const std::vector<TeamFigures> figures =
      league_figures(registry, ledgers, &batters, &pitchers, window);
  print_league_output({rostered, ledgers, figures, league.settings.categories, window, true,
                       !options.moves_file.empty()},
                      options.csv ? LeagueOutput::kCsv : LeagueOutput::kReports, out);
  return kExitSuccess;
}

}  // namespace scorby
