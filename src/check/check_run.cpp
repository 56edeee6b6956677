#include "check/check_run.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "check/box_check.h"
#include "check/findings.h"
#include "check/roster_check.h"
#include "command_line/box_file_words.h"
#include "command_line/option_scanner.h"
#include "command_line/program_run.h"
#include "command_line/roster_options.h"
#include "game/box_score_handlers.h"
#include "registry/registry.h"

namespace scorby {

namespace {

const char* plural(long long n, const char* one, const char* many) { return n == 1 ? one : many; }

}  // namespace

void write_check_usage(std::FILE* err) {
  write_usage_text(err, "scorby-check [-b bfile] [-p pfile] [-t team] boxfile [boxfile...]");
}

int run_check(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
  // Only the rosters that an option names are checked.
  RosterOptions rosters;
  OptionScanner scanner;
  for (int letter; (letter = next_option(scanner, argc, argv, "b:p:t:", err)) != kNoMoreOptions;) {
    if (!take_roster_option(letter, scanner.argument, rosters)) {
      write_check_usage(err);
      return kCouldNotRun;
    }
  }
  if (scanner.index >= argc) {
    write_check_usage(err);
    return kCouldNotRun;
  }

  FindingLog log;
  log.out = out;
  BoxCheck check(log);
  Registry registry;
  ScanContext ctx;
  ctx.run.registry = &registry;
  ctx.run.observer = &check;
  // scorby's own messages: the findings say what they mean.
  std::FILE* quiet = std::fopen("/dev/null", "w");
  if (quiet == nullptr) {
    std::fprintf(err, "scorby-check: cannot open /dev/null: %s\n", std::strerror(errno));
    return kCouldNotRun;
  }
  ctx.run.err = quiet;
  const bool read = read_box_files(
      ctx, kBoxScoreHandlers, argc, argv, scanner.index, [&](const std::string& pattern) {
        check.print_waiting();
        print_unlined(log, pattern, "matches no file: scorby reads nothing for it");
      });
  std::fclose(quiet);
  if (!read) {
    std::fflush(out);
    std::fprintf(err, "scorby-check: cannot open %s\n", check.take_waiting().c_str());
    return kCouldNotRun;
  }
  check.print_waiting();

  if (rosters.batting) check_roster(registry, *rosters.batting, RosterKind::kBatters, log);
  if (rosters.pitching) check_roster(registry, *rosters.pitching, RosterKind::kPitchers, log);
  std::fprintf(out, "%lld %s, %lld %s, %lld %s\n", check.files,
               plural(check.files, "file", "files"), check.games,
               plural(check.games, "game", "games"), log.printed,
               plural(log.printed, "finding", "findings"));
  // Findings that could not be written are no check.
  if (finish_output(out, err, "scorby-check") != kExitSuccess) return kCouldNotRun;
  return log.printed == 0 ? kNoFindings : kFindings;
}

}  // namespace scorby
