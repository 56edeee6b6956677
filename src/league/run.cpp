/*
 * Drives the league program from its command line to its exit status. run_to_end first answers a
 * request for program information, then has read_options fill a LeagueOptions, and then takes one
 * of two routes: print_every_record for -a, or find_league followed by run_dated_league. Both
 * routes scan the box files themselves, starting at the index where the option scanner stopped.
 * The output is finished in run_to_end, and only after a route reports success.
 */
#include "league/run.h"

#include <cstring>
#include <optional>
#include <vector>

#include "command_line/file_date.h"
#include "command_line/option_scanner.h"
#include "command_line/program_info.h"
#include "command_line/program_run.h"
#include "game/box_score_handlers.h"
#include "league/dated_run.h"
#include "league_figures/free_agents.h"
#include "league_files/ledger.h"
#include "league_files/rostered_teams.h"
#include "league_files/teams.h"
#include "league_outputs/csv_writer.h"
#include "league_outputs/text_output.h"
#include "registry/registry.h"
#include "reports/full_listing.h"

namespace scorby {

namespace {

constexpr const char* kProgram = "scorby-league";
constexpr const char* kSynopsis =
    "scorby-league [-l leaguefile] [-c] [-a] [-r] [-w] [-f] [-g] [-v] [-j] [-s YYYYMMDD] [-e "
    "YYYYMMDD] "
    "[-m movesfile] boxfile [boxfile...]";
// A colon marks a letter that takes an argument: l, s, e and m. Each letter needs a case in
// read_options, or it ends in the usage text; the same string also goes to write_info_if_asked.
constexpr const char* kLetters = "l:carwfgvjs:e:m:";

// What --help says of each option, as the manual's OPTIONS has them.
constexpr OptionHelp kOptionHelp[] = {
    {"-l leaguefile", "read the teams from leaguefile"},
    {"-c", "write CSV instead of the standings and the reports"},
    {"-a", "every player seen, not only the rostered ones"},
    {"-r", "the race: the standings after every date"},
    {"-w", "write one HTML page instead of any other output"},
    {"-f", "the free agents: the players on no team at the window's end"},
    {"-g", "what it takes to gain a point in each category"},
    {"-v", "what each move was worth: the standings without it"},
    {"-j", "write one JSON document instead of any other output"},
    {"-s YYYYMMDD", "the window's first date: read only box files dated on it or later"},
    {"-e YYYYMMDD", "the window's last date: read only box files dated on it or earlier"},
    {"-m movesfile", "read the moves ledger from movesfile"},
};

}  // namespace

void write_league_usage(std::FILE* err) { write_usage_text(err, kSynopsis); }

namespace {

// The league's teams and settings; false, said on `err`, when there is no
// team or a setting is wrong.
bool find_league(const LeagueOptions& options, std::FILE* err, LeagueFile& league) {
  std::vector<Team>& teams = league.teams;
  if (options.league_file.empty()) {
    // This branch fills only the teams; the settings stay as the caller constructed them.
    teams = teams_in_current_folder(err);
    if (teams.empty()) {
      std::fprintf(err,
                   "%s: no team in this folder: no pair of roster files batters.NAME and "
                   "pitchers.NAME\n",
                   kProgram);
    }
    return !teams.empty();
  }
  return read_league_teams(kProgram, options.league_file, err, err, LeagueFaults::kStop, league);
}

// Every record; with dates, each row covers the whole window.
void print_every_record_csv(const Registry& registry, const RowDates* dates, std::FILE* out) {
  // The one pointer decides both the header and the rows, which keeps the columns in step. Null
  // means no date columns.
  write_csv_header(out, dates != nullptr ? DateColumns::kWith : DateColumns::kWithout);
  for (const Batter* b = registry.batters.head; b != nullptr; b = b->next) {
    write_batting_row(out, "", nullptr, b, dates);
  }
  for (const Pitcher* p = registry.pitchers.head; p != nullptr; p = p->next) {
    write_pitching_row(out, "", nullptr, p, dates);
  }
}

// -a: every record, of the files inside the window when there is one.
int print_every_record(const LeagueOptions& options, int argc, const char* const* argv, int first,
                       std::FILE* out, std::FILE* err) {
  Registry registry;
  // These two stay empty as far as this function goes: they are there to construct the observer,
  // which -a needs only for working out the window.
  DatedRecords<Batter> no_batters;
  DatedRecords<Pitcher> no_pitchers;
  DatingObserver observer(no_batters, no_pitchers);
  // Settled once, since the observer, the file filter and the CSV's date columns have to agree. It
  // is true for -m as well as for -s and -e, so a moves file given with -a also brings in the date
  // filter.
  const bool dated = options.dated();
  // An undated run passes no observer and a default filter.
  if (!scan_box_files(registry, kBoxScoreHandlers, argc, argv, first, err, Progress::kOnTerminal,
                      dated ? &observer : nullptr,
                      dated ? dated_files(options, err) : FileFilter{})) {
    return kExitFailure;
  }
  if (!options.csv) {
    print_full_listing(registry, out);
    std::fputc('\f', out);
  } else if (dated) {
    // Has to follow the scan, because the window is worked out from the observer as well as from
    // the options.
    const Window window = window_of(options, observer);
    const RowDates dates = row_dates(window.first, window.last);
    print_every_record_csv(registry, &dates, out);
  } else {
    print_every_record_csv(registry, nullptr, out);
  }
  // Says only that the records were printed; run_to_end still has to finish the output.
  return kExitSuccess;
}

// A date option's argument; false, said on `err`, when it is no date.
bool take_date(const char* argument, char letter, std::optional<int>& date, std::FILE* err) {
  // A bad argument also clears a date set by an earlier use of the same option, but the caller
  // stops on false, so the cleared value is never used.
  date = date_of_word(argument);
  if (!date) std::fprintf(err, "%s: -%c needs a date YYYYMMDD: %s\n", kProgram, letter, argument);
  return date.has_value();
}

// The options; false after the usage text when they are wrong.
bool read_options(int argc, const char* const* argv, OptionScanner& scanner, LeagueOptions& options,
                  std::FILE* err) {
  // Options apply from left to right, and a repeated option with an argument keeps its last value.
  for (int letter; (letter = next_option(scanner, argc, argv, kLetters, err)) != kNoMoreOptions;) {
    // A bad date and an unknown letter both clear this flag, so the usage text is written in one
    // place. For a bad date take_date has already written its own message above it.
    bool good = true;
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
      case 'r':
        options.race = true;
        break;
      case 'v':
        options.worth = true;
        break;
      case 'w':
        options.page = true;
        break;
      case 'f':
        options.free_agents = true;
        break;
      case 'g':
        options.gaps = true;
        break;
      case 'j':
        options.json = true;
        break;
      case 's':
        good = take_date(scanner.argument, 's', options.first_date, err);
        break;
      case 'e':
        good = take_date(scanner.argument, 'e', options.last_date, err);
        break;
      case 'm':
        options.moves_file = scanner.argument;
        break;
      default:
        good = false;
    }
    if (!good) {
      write_league_usage(err);
      return false;
    }
  }
  // Checked after the loop, because -e may come before -s. Equal dates pass and make a window of
  // one day; with only one of the two given there is nothing to compare.
  if (options.first_date && options.last_date && *options.first_date > *options.last_date) {
    std::fprintf(err, "%s: the first date %d is after the last date %d\n", kProgram,
                 *options.first_date, *options.last_date);
    write_league_usage(err);
    return false;
  }
  // At least one box file must follow the options; scanner.index is where the first one stands.
  if (scanner.index >= argc) {
    write_league_usage(err);
    return false;
  }
  return true;
}

int run_to_end(int argc, const char* const* argv, WatchedOutput& output, std::FILE* err) {
  // Comes before the options are read, so that asking for information works without any box file,
  // which read_options would refuse.
  if (write_info_if_asked(argc, argv, kLetters, {kProgram, kSynopsis, kOptionHelp},
                          output.stream)) {
    return finish_output(output, err, kProgram);
  }
  LeagueOptions options;
  OptionScanner scanner;
  if (!read_options(argc, argv, scanner, options, err)) return kExitFailure;
  std::FILE* out = output.stream;
  int status = kExitSuccess;
  // With -a no team is looked for, so find_league is not called and a file named with -l goes
  // unread here.
  if (options.every_record) {
    status = print_every_record(options, argc, argv, scanner.index, out, err);
  } else {
    // The teams are known before the box files are read, so that a wrong
    // league file costs no scan.
    LeagueFile league;
    // Returns without finish_output; nothing has been written to the output by then.
    if (!find_league(options, err, league)) return kExitFailure;
    status = run_dated_league(options, league, argc, argv, scanner.index, out, err);
  }
  // A failure keeps its own status; finish_output decides the status only of a run that succeeded
  // so far.
  if (status != kExitSuccess) return status;
  return finish_output(output, err, kProgram);
}

}  // namespace

int run_league(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
  WatchedOutput output(out);
  const int status = run_to_end(argc, argv, output, err);
  // Flushes diagnostics whichever way run_to_end returned.
  std::fflush(err);
  return status;
}

}  // namespace scorby
