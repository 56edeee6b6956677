#include "check/check_run.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "check/accepted_findings.h"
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

// An accepted finding that nothing matched is a finding of its own: the
// box files or the check have changed since it was accepted.
void report_unused(const AcceptedFindings& accepted, FindingLog& log) {
  log.accepted = nullptr;
  for (const long long line : unused_lines(accepted)) {
    add_finding(log, line,
                "this accepted finding matches none of the run (mended since, or worded anew?): "
                "it accepts nothing and counts as a finding");
  }
  print_pending(log, accepted.path);
}

}  // namespace

void write_check_usage(std::FILE* err) {
  write_usage_text(err,
                   "scorby-check [-b bfile] [-p pfile] [-t team] [-k accepted] boxfile "
                   "[boxfile...]");
}

int run_check(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
  // Only the rosters that an option names are checked.
  RosterOptions rosters;
  std::optional<std::string> accepted_path;
  OptionScanner scanner;
  for (int letter;
       (letter = next_option(scanner, argc, argv, "b:p:t:k:", err)) != kNoMoreOptions;) {
    if (letter == 'k') {
      accepted_path = scanner.argument;
    } else if (!take_roster_option(letter, scanner.argument, rosters)) {
      write_check_usage(err);
      return kCouldNotRun;
    }
  }
  if (scanner.index >= argc) {
    write_check_usage(err);
    return kCouldNotRun;
  }

  WatchedOutput output(out);
  FindingLog log;
  log.out = output.stream;
  AcceptedFindings accepted;
  if (accepted_path) {
    if (int error = 0; !read_accepted_findings(*accepted_path, accepted, error)) {
      std::fprintf(err, "scorby-check: cannot read %s: %s\n", accepted_path->c_str(),
                   std::strerror(error));
      return kCouldNotRun;
    }
    log.accepted = &accepted;
  }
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
    std::fflush(output.stream);
    std::fprintf(err, "scorby-check: cannot open %s\n", check.take_waiting().c_str());
    return kCouldNotRun;
  }
  check.print_waiting();

  if (rosters.batting) check_roster(registry, *rosters.batting, RosterKind::kBatters, log);
  if (rosters.pitching) check_roster(registry, *rosters.pitching, RosterKind::kPitchers, log);
  if (accepted_path) report_unused(accepted, log);
  std::fprintf(output.stream, "%lld %s, %lld %s, %lld %s", check.files,
               plural(check.files, "file", "files"), check.games,
               plural(check.games, "game", "games"), log.printed,
               plural(log.printed, "finding", "findings"));
  if (accepted_path) std::fprintf(output.stream, ", %lld accepted", accepted.accepted);
  std::fputc('\n', output.stream);
  // Findings that could not be written are no check.
  if (finish_output(output, err, "scorby-check") != kExitSuccess) return kCouldNotRun;
  return log.printed == 0 ? kNoFindings : kFindings;
}

}  // namespace scorby
