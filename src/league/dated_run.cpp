#include "league/dated_run.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "calendar/day_count.h"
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
#include "league_figures/unmatched_players.h"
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

// A game read twice counts once in the league's figures, which every
// member sees: the run says where.
void print_games_read_twice(const std::vector<GameReadTwice>& games, std::FILE* err) {
  for (const GameReadTwice& g : games) {
    std::fprintf(err,
                 "The game on line %lld in %s was read before, on line %lld in %s: the league "
                 "counts it once.\n",
                 g.again.line, g.again.path.c_str(), g.first.line, g.first.path.c_str());
  }
  std::fflush(err);
}

// The games that a roster name is looked up in, as its message names them.
std::string games_read(const LeagueOptions& options, const Window& window) {
  if (!options.first_date && !options.last_date) return "the games";
  std::string games = "the games";
  if (window.first) games += " from " + iso_date(*window.first);
  if (window.last) games += " to " + iso_date(*window.last);
  return games;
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
void print_output(const LeagueOptions& options, const LeagueFigures& shown,
                  const std::optional<RaceTally>& tally, const std::optional<MovesWorth>& worths,
                  std::FILE* out) {
  const RaceTally* race = tally ? &*tally : nullptr;
  const MovesWorth* worth = worths ? &*worths : nullptr;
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
    print_league_json(shown, race, *worth, out);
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

// -v asks for the worth, and -j holds it: it costs no more than the race.
bool wants_worth(const LeagueOptions& options) { return options.worth || options.json; }

// What one reading of the box files keeps; made once, never moved, for
// the observer and the race refer to the rest.
struct LeagueScan {
  Registry registry;
  DatedRecords<Batter> batters;
  DatedRecords<Pitcher> pitchers;
  std::optional<RaceTally> race;
  std::optional<CapTally> cap;
  std::optional<DatingObserver> observer;
  // Whether the records' figures were followed by date, or only the
  // games hashed.
  Following following = Following::kGamesOnly;
};

// The box file words of the command line.
struct BoxFileWords {
  int argc = 0;
  const char* const* argv = nullptr;
  int first = 0;
};

// Reads the box files once, following the records the ledgers name (with
// kRecords) and hashing the games; false, said on `err`, when a box file
// named without wildcards cannot be opened. Without dates every box file
// is read, dated or not.
bool scan_league(const LeagueOptions& options, const LeagueSettings& settings,
                 const std::vector<TeamLedger>& ledgers, const std::vector<Move>& moves,
                 const std::vector<std::string>& names, bool dated, Following following,
                 const BoxFileWords& words, std::FILE* err, LeagueScan& scan) {
  for (const TeamLedger& ledger : ledgers) {
    want_members(scan.batters, ledger.members[side_index(Side::kBatting)]);
    want_members(scan.pitchers, ledger.members[side_index(Side::kPitching)]);
  }
  if (wants_worth(options)) want_moved_players(moves, scan.batters, scan.pitchers);
  if (options.race || options.page || options.json) {
    scan.race.emplace(scan.registry, ledgers, names, settings.categories, settings.minimums);
  }
  if (settings.innings_cap) scan.cap.emplace(scan.registry, ledgers, *settings.innings_cap);
  scan.following = following;
  scan.observer.emplace(scan.batters, scan.pitchers, scan.race ? &*scan.race : nullptr,
                        scan.cap ? &*scan.cap : nullptr, following);
  return scan_box_files(scan.registry, kBoxScoreHandlers, words.argc, words.argv, words.first, err,
                        Progress::kOnTerminal, &*scan.observer,
                        dated ? dated_files(options, err) : FileFilter{});
}

// What the ledgers are kept again from, for -v.
struct LedgerSources {
  const std::vector<TeamRosters>& rosters;
  const std::vector<Move>& moves;
  const std::vector<Team>& teams;
};

// What each move was worth, when -v or -j asks.
std::optional<MovesWorth> worth_if_asked(const LeagueOptions& options, const LeagueFigures& shown,
                                         const LeagueScan& scan, const LedgerSources& ledgers) {
  if (!wants_worth(options)) return std::nullopt;
  return moves_worth(shown, {scan.registry, ledgers.rosters, ledgers.moves, ledgers.teams,
                             scan.batters, scan.pitchers, scan.cap ? &*scan.cap : nullptr});
}

// The box files read: without dates, a cap, a race or a page the records
// are not followed, the games only hashed, and the files read again,
// following the records, when a game was read twice. Null, said on `err`,
// when a box file named without wildcards cannot be opened.
std::unique_ptr<LeagueScan> read_games(const LeagueOptions& options, const LeagueSettings& settings,
                                       const std::vector<TeamLedger>& ledgers,
                                       const std::vector<Move>& moves,
                                       const std::vector<std::string>& names, bool dated,
                                       const BoxFileWords& words, std::FILE* err) {
  const Following following =
      options.by_file() || dated ? Following::kRecords : Following::kGamesOnly;
  auto scan = std::make_unique<LeagueScan>();
  if (!scan_league(options, settings, ledgers, moves, names, dated, following, words, err, *scan)) {
    return nullptr;
  }
  print_games_read_twice(scan->observer->read_twice, err);
  if (following == Following::kRecords || scan->observer->read_twice.empty()) return scan;
  // The second reading says nothing that the first has not said.
  std::FILE* quiet = std::fopen("/dev/null", "w");
  auto again = std::make_unique<LeagueScan>();
  const bool read = scan_league(options, settings, ledgers, moves, names, dated,
                                Following::kRecords, words, quiet != nullptr ? quiet : err, *again);
  if (quiet != nullptr) std::fclose(quiet);
  if (!read) return nullptr;
  // The figures follow the second reading; the copies found stay the first's.
  again->observer->read_twice = std::move(scan->observer->read_twice);
  return again;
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

  const LeagueSettings& settings = league.settings;
  const Categories& categories = settings.categories;
  const std::vector<std::string> names = team_names(teams);
  const bool dated = counts_by_date(options, league);
  const std::unique_ptr<LeagueScan> scan =
      read_games(options, settings, ledgers, moves, names, dated, {argc, argv, first}, err);
  if (!scan) return kExitFailure;
  const Registry& registry = scan->registry;
  std::optional<RaceTally>& race = scan->race;
  std::optional<CapTally>& cap = scan->cap;
  const Window window = dated ? window_of(options, *scan->observer) : Window{};
  say_unmatched_players(registry, rostered, ledgers, options.moves_file,
                        games_read(options, window), err);
  LeagueRules rules{settings.minimums, settings.innings_cap, {}};
  if (cap) {
    rules.cap_dates = cap->finish();
    if (race) race->count_pitching_through(rules.cap_dates);
  }
  const std::vector<TeamFigures> figures =
      scan->following == Following::kRecords
          ? league_figures(registry, ledgers, &scan->batters, &scan->pitchers, window,
                           cap ? &*cap : nullptr, rules.cap_dates)
          : league_figures(registry, ledgers, nullptr, nullptr, window);
  const bool with_moves = !options.moves_file.empty();
  std::optional<FreeAgents> agents;
  if (options.free_agents) agents = free_agents(registry, ledgers, figures);
  const LeagueFigures shown{rostered,     ledgers,          figures,
                            categories,   window,           dated,
                            with_moves,   std::move(rules), agents ? &*agents : nullptr,
                            options.gaps, settings.name};
  const std::optional<MovesWorth> worth =
      worth_if_asked(options, shown, *scan, {rosters, moves, teams});
  print_output(options, shown, race, worth, out);
  return kExitSuccess;
}

}  // namespace scorby
