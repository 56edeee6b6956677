#include "league/dated_run.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "command_line/file_date.h"
#include "command_line/program_run.h"
#include "game/box_score_handlers.h"
#include "league_figures/dated_records.h"
#include "league_figures/dating_observer.h"
#include "league_figures/free_agents.h"
#include "league_figures/innings_cap.h"
#include "league_figures/race.h"
#include "league_figures/race_tally.h"
#include "league_figures/team_figures.h"
#include "league_files/ledger.h"
#include "league_files/moves.h"
#include "league_files/rostered_teams.h"
#include "league_outputs/json_output.h"
#include "league_outputs/move_worth.h"
#include "league_outputs/page.h"
#include "league_outputs/race_output.h"
#include "league_outputs/text_output.h"
#include "league_outputs/worth_output.h"

namespace scorby {

namespace {

constexpr const char* kProgram = "scorby-league";

// The moves of the moves file, if one is given; false, said on `err`, when
// it cannot be read.
bool read_moves(const LeagueOptions& options, const std::vector<Team>& teams,
                std::vector<Move>& moves, std::vector<MoveMessage>& messages, std::FILE* err) {
  return options.moves_file.empty() ||
         read_moves_for(kProgram, options.moves_file, teams, moves, messages, err);
}

// Every name the members go by, cut at the days their stints begin and end.
template <class Record>
void want_members(DatedRecords<Record>& dated, const std::vector<Member>& members) {
  for (const Member& member : members) {
    for (const Stint& stint : member.stints) {
      dated.want(member.player, stint.from);
      dated.want(member.player, stint.until);
    }
  }
}

void print_messages(std::vector<MoveMessage>& messages, const std::string& path, std::FILE* err) {
  std::stable_sort(messages.begin(), messages.end(),
                   [](const MoveMessage& a, const MoveMessage& b) { return a.line < b.line; });
  for (const MoveMessage& m : messages) std::fprintf(err, "%s\n", told_in(m, path).c_str());
  std::fflush(err);
}

std::vector<std::string> team_names(const std::vector<Team>& teams) {
  std::vector<std::string> names;
  names.reserve(teams.size());
  for (const Team& team : teams) names.push_back(team.name);
  return names;
}

// The JSON; or the page; or one CSV table: the worth, the race (or the
// gaps' in its place), else the players'; or the race's table and the
// worth's, then the standings and the sections.
void print_output(const LeagueOptions& options, const LeagueFigures& shown, const RaceTally* race,
                  const MovesWorth* worth, std::FILE* out) {
  if (race == nullptr) {
    if (worth != nullptr && options.csv) {
      print_worth_csv(shown, *worth, out);
      return;
    }
    if (worth != nullptr) print_worth_table(shown, *worth, out);
    print_league_output(shown, options.csv ? LeagueOutput::kCsv : LeagueOutput::kReports, out);
    return;
  }
  const std::vector<std::size_t> ranked = ranked_teams(shown).teams;
  const Categories& categories = shown.categories;
  const std::vector<Minimum>& minimums = shown.rules.minimums;
  if (options.json) {
    print_league_json(shown, race, out);
  } else if (options.page) {
    print_league_page(shown, race_points(*race, ranked, categories, minimums), out, worth);
  } else if (options.csv && worth != nullptr) {
    print_worth_csv(shown, *worth, out);
  } else if (options.csv && !options.gaps) {
    print_race_csv(*race, ranked, categories, minimums, out);
  } else if (options.csv) {
    print_league_csv(shown, out);  // the gaps' table, which -g puts in place of the race's
  } else {
    print_race_table(race_points(*race, ranked, categories, minimums), names_of(shown, ranked),
                     out);
    if (worth != nullptr) print_worth_table(shown, *worth, out);
    print_league(shown, out);
  }
}

}  // namespace

FileFilter dated_files(const LeagueOptions& options, std::FILE* err) {
  return [first = options.first_date, last = options.last_date, err](const std::string& path) {
    const std::optional<int> date = file_date(path);
    if (!date) {
      std::fprintf(err, "No date in the name of %s: not read.\n", path.c_str());
      return false;
    }
    return (!first || *date >= *first) && (!last || *date <= *last);
  };
}

bool counts_by_date(const LeagueOptions& options, const LeagueFile& league) {
  return options.dated() || league.settings.innings_cap.has_value();
}

Window window_of(const LeagueOptions& options, const DatingObserver& observer) {
  return {options.first_date ? options.first_date : observer.first_date,
          options.last_date ? options.last_date : observer.last_date};
}

int run_dated_league(const LeagueOptions& options, const LeagueFile& league, int argc,
                     const char* const* argv, int first, std::FILE* out, std::FILE* err) {
  const std::vector<Team>& teams = league.teams;
  std::vector<Move> moves;
  std::vector<MoveMessage> messages;
  if (!read_moves(options, teams, moves, messages, err)) return kExitFailure;
  set_effective_dates(moves, league.settings.lineups);
  const std::vector<RosteredTeam> rostered = read_rosters(teams, err);
  const std::vector<TeamRosters> rosters = team_rosters(rostered);
  const std::vector<TeamLedger> ledgers = keep_ledgers(rosters, moves, teams, messages);
  print_messages(messages, options.moves_file, err);

  DatedRecords<Batter> batters;
  DatedRecords<Pitcher> pitchers;
  for (const TeamLedger& ledger : ledgers) {
    want_members(batters, ledger.members[side_index(Side::kBatting)]);
    want_members(pitchers, ledger.members[side_index(Side::kPitching)]);
  }
  if (options.worth) want_moved_players(moves, batters, pitchers);
  Registry registry;
  const LeagueSettings& settings = league.settings;
  const Categories& categories = settings.categories;
  const std::vector<std::string> names = team_names(teams);
  std::optional<RaceTally> race;
  if (options.race || options.page || options.json) {
    race.emplace(registry, ledgers, names, categories, settings.minimums);
  }
  std::optional<CapTally> cap;
  if (settings.innings_cap) cap.emplace(registry, ledgers, *settings.innings_cap);
  DatingObserver observer(batters, pitchers, race ? &*race : nullptr, cap ? &*cap : nullptr);
  // Without dates every box file is read, dated or not.
  const bool dated = counts_by_date(options, league);
  if (!scan_box_files(registry, kBoxScoreHandlers, argc, argv, first, err, Progress::kOnTerminal,
                      &observer, dated ? dated_files(options, err) : FileFilter{})) {
    return kExitFailure;
  }
  const Window window = dated ? window_of(options, observer) : Window{};
  LeagueRules rules{settings.minimums, settings.innings_cap, {}};
  if (cap) {
    rules.cap_dates = cap->finish();
    if (race) race->count_pitching_through(rules.cap_dates);
  }
  const std::vector<TeamFigures> figures =
      dated ? league_figures(registry, ledgers, &batters, &pitchers, window, cap ? &*cap : nullptr,
                             rules.cap_dates)
            : league_figures(registry, ledgers, nullptr, nullptr, window);
  const bool with_moves = !options.moves_file.empty();
  std::optional<FreeAgents> agents;
  if (options.free_agents) agents = free_agents(registry, ledgers, figures);
  const LeagueFigures shown{rostered,    ledgers,          figures,
                            categories,  window,           dated,
                            with_moves,  std::move(rules), agents ? &*agents : nullptr,
                            options.gaps};
  std::optional<MovesWorth> worth;
  if (options.worth) {
    worth = moves_worth(
        shown, {registry, rosters, moves, teams, batters, pitchers, cap ? &*cap : nullptr});
  }
  print_output(options, shown, race ? &*race : nullptr, worth ? &*worth : nullptr, out);
  return kExitSuccess;
}

}  // namespace scorby
