/*
 * Carries a command line through to its reports: options are scanned first, then the remaining
 * words are read as box files into a registry, and either the full listing or the batting and
 * pitching reports are printed from it. Reports go through a watched stream, so a write that
 * failed midway still decides the exit status at the end.
 */
#include "driver/run.h"

#include "command_line/option_scanner.h"
#include "command_line/roster_options.h"
#include "game/box_score_handlers.h"
#include "registry/registry.h"
#include "reports/batting_report.h"
#include "reports/full_listing.h"
#include "reports/pitching_report.h"

namespace scorby {

void write_usage(std::FILE* err) {
  write_usage_text(err, "scorby [-b bfile] [-p pfile] [-t team] boxfile [boxfile...]");
}

namespace {

// The run up to its exit status.
int run_to_end(int argc, const char* const* argv, WatchedOutput& output, std::FILE* err) {
  Options options;
  OptionScanner scanner;
  RosterOptions rosters;
  for (int letter; (letter = next_option(scanner, argc, argv, "ab:p:t:", err)) != kNoMoreOptions;) {
    if (letter == 'a') {
      options.full_listing = true;
    } else if (!take_roster_option(letter, scanner.argument, rosters)) {
      // A scanner error arrives here too, since '?' is no roster letter; its message is already
      // written, and the usage follows it.
      write_usage(err);
      return kExitFailure;
    }
  }
  // A roster that no option named keeps its default, so "-b mine" alone still reads "pitchers".
  options.batting_roster = rosters.batting.value_or(options.batting_roster);
  options.pitching_roster = rosters.pitching.value_or(options.pitching_roster);
  // With no word left after the options there is no box file to read.
  if (scanner.index >= argc) {
    write_usage(err);
    return kExitFailure;
  }

  Registry registry;
  if (!scan_box_files(registry, kBoxScoreHandlers, argc, argv, scanner.index, err,
                      Progress::kAlways)) {
    return kExitFailure;
  }

  std::FILE* out = output.stream;
  if (options.full_listing) {
    print_full_listing(registry, out);
  } else {
    print_batting_report(registry, options.batting_roster, out, err);
    // Messages may be gathered in a buffer; flushing here puts the batting report's out before the
    // pitching report begins.
    std::fflush(err);
    print_pitching_report(registry, options.pitching_roster, out, err);
    std::fflush(err);
  }
  // Written before the final check, so that a failure to write it counts as well.
  std::fputc('\f', out);
  return finish_output(output, err, "scorby");
}

}  // namespace

int run(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
  // Lives outside run_to_end so that its stream is closed on every return path, while the caller's
  // stays open.
  WatchedOutput output(out);
  const int status = run_to_end(argc, argv, output, err);
  std::fflush(err);
  return status;
}

}  // namespace scorby
