#include "check/check_run.h"

#include <sched.h>

#include <bitset>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "check/accepted_findings.h"
#include "check/box_check.h"
#include "check/findings.h"
#include "check/league_check.h"
#include "check/roster_check.h"
#include "command_line/box_file_words.h"
#include "command_line/file_date.h"
#include "command_line/option_scanner.h"
#include "command_line/program_info.h"
#include "command_line/program_run.h"
#include "command_line/roster_options.h"
#include "game/box_score_handlers.h"
#include "registry/registry.h"
#include "scan/observer_relay.h"

namespace scorby {

namespace {

const char* plural(long long n, const char* one, const char* many) { return n == 1 ? one : many; }

// Whether this process may run on one processor only (taskset -c 0): a
// thread of the check's own would then only take turns with the reading.
bool on_one_processor() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  return sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) == 1;
}

// How the check is told the scan's events, and the run's own findings
// among them: through a relay, on a thread of its own beside the reading;
// on one processor as they come, with no copy to pay for.
class CheckChannel {
 public:
  explicit CheckChannel(BoxCheck& check) : check_(check) {
    if (!on_one_processor()) relay_.emplace(check);
  }
  ScanObserver* observer() { return relay_ ? static_cast<ScanObserver*>(&*relay_) : &check_; }
  void run_there(std::function<void()> call) {
    if (relay_) {
      relay_->run_there(std::move(call));
    } else {
      call();
    }
  }
  void finish() {
    if (relay_) relay_->finish();
  }

 private:
  BoxCheck& check_;
  std::optional<ObserverRelay> relay_;
};

constexpr const char* kProgram = "scorby-check";
constexpr const char* kSynopsis =
    "scorby-check [-b bfile] [-p pfile] [-t team] [-l leaguefile [-m movesfile]] "
    "[-k accepted] [-x kind]... boxfile [boxfile...]";
constexpr const char* kLetters = "b:p:t:l:m:k:x:";

// What --help says of each option, as the manual's OPTIONS has them.
constexpr OptionHelp kOptionHelp[] = {
    {"-b bfile", "check the batting roster bfile"},
    {"-p pfile", "check the pitching roster pfile"},
    {"-t team", "check the rosters batters.team and pitchers.team"},
    {"-l leaguefile", "check the rosters of every team of the league file"},
    {"-m movesfile", "with -l, check the league's moves file too"},
    {"-k accepted", "read the findings accepted in the file accepted"},
    {"-x kind", "leave the findings of kind out of the run (repeatable)"},
};

// An accepted finding that nothing matched is a finding of its own: the
// box files or the check have changed since it was accepted.
void report_unused(const AcceptedFindings& accepted, FindingLog& log) {
  log.accepted = nullptr;
  for (const long long line : unused_lines(accepted)) {
    add_finding(log, FindingKind::kAcceptedUnmatched, line,
                "this accepted finding matches none of the run (mended since, or worded anew?): "
                "it accepts nothing and counts as a finding");
  }
  print_pending(log, accepted.path);
}

// The findings accepted with -k; false, said on `err`, when they cannot be
// read.
bool read_accepted(const std::string& path, AcceptedFindings& accepted, std::FILE* err) {
  int error = 0;
  if (read_accepted_findings(path, accepted, error)) return true;
  std::fprintf(err, "%s: cannot read accepted findings %s: %s\n", kProgram, path.c_str(),
               std::strerror(error));
  return false;
}

// The league's teams and moves, read before the box files; false, said on
// `err`, when they cannot be. The league file's own messages go to `quiet`:
// the lines that stop scorby-league are findings of the check.
bool read_league(const std::string& league_file, LeagueToCheck& league, std::FILE* quiet,
                 std::FILE* err) {
  LeagueFile file;
  if (!read_league_teams(kProgram, league_file, quiet, err, LeagueFaults::kGoOn, file)) {
    return false;
  }
  league.path = league_file;
  league.faults = std::move(file.faults);
  league.teams = std::move(file.teams);
  if (league.moves_path.empty()) return true;
  if (!read_moves_for(kProgram, league.moves_path, league.teams, league.moves, league.passed_over,
                      err)) {
    return false;
  }
  set_effective_dates(league.moves, file.settings.lineups);
  return true;
}

// What the options name; only the rosters they name are checked.
struct CheckOptions {
  RosterOptions rosters;
  std::string league_file;
  LeagueToCheck league;
  std::optional<std::string> accepted_path;
  std::bitset<kFindingKinds> left_out;  // -x, one kind each
  int first_box_file = 0;
};

// False for an option error, for no box file, and for moves without a
// league, whose teams they name.
bool read_options(int argc, const char* const* argv, CheckOptions& options, std::FILE* err) {
  OptionScanner scanner;
  for (int letter; (letter = next_option(scanner, argc, argv, kLetters, err)) != kNoMoreOptions;) {
    if (letter == 'x') {
      // The one option that a second does not replace: each leaves a kind out.
      const std::optional<FindingKind> kind = kind_named(scanner.argument);
      if (!kind) {
        std::fprintf(err, "%s: no kind of finding is called \"%s\"\n", kProgram, scanner.argument);
        return false;
      }
      options.left_out.set(static_cast<std::size_t>(*kind));
    } else if (letter == 'l') {
      options.league_file = scanner.argument;
    } else if (letter == 'k') {
      options.accepted_path = scanner.argument;
    } else if (letter == 'm') {
      options.league.moves_path = scanner.argument;
    } else if (!take_roster_option(letter, scanner.argument, options.rosters)) {
      return false;
    }
  }
  options.first_box_file = scanner.index;
  return scanner.index < argc &&
         (!options.league_file.empty() || options.league.moves_path.empty());
}

}  // namespace

void write_check_usage(std::FILE* err) { write_usage_text(err, kSynopsis); }

int run_check(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
  WatchedOutput output(out);
  if (write_info_if_asked(argc, argv, kLetters, {kProgram, kSynopsis, kOptionHelp},
                          output.stream)) {
    return finish_output(output, err, kProgram) == kExitSuccess ? kNoFindings : kCouldNotRun;
  }
  CheckOptions options;
  if (!read_options(argc, argv, options, err)) {
    write_check_usage(err);
    return kCouldNotRun;
  }
  const RosterOptions& rosters = options.rosters;
  const std::string& league_file = options.league_file;
  LeagueToCheck& league = options.league;
  const std::optional<std::string>& accepted_path = options.accepted_path;

  FindingLog log;
  log.out = output.stream;
  log.left_out = options.left_out;
  AcceptedFindings accepted;
  if (accepted_path) {
    if (!read_accepted(*accepted_path, accepted, err)) return kCouldNotRun;
    log.accepted = &accepted;
  }
  BoxCheck check(log);
  Registry registry;
  ScanContext ctx;
  ctx.run.registry = &registry;
  // scorby's own messages: the findings say what they mean.
  std::FILE* quiet = std::fopen("/dev/null", "w");
  if (quiet == nullptr) {
    std::fprintf(err, "scorby-check: cannot open /dev/null: %s\n", std::strerror(errno));
    return kCouldNotRun;
  }
  ctx.run.err = quiet;
  if (!league_file.empty() && !read_league(league_file, league, quiet, err)) {
    std::fclose(quiet);
    return kCouldNotRun;
  }
  // The check of each line runs on a thread of its own, beside the reading
  // of the lines after it; everything it prints, it prints there, the
  // run's own findings among them.
  CheckChannel channel(check);
  ctx.run.observer = channel.observer();
  const auto unlined = [&](FindingKind kind, const std::string& path, const char* message) {
    channel.run_there([&check, &log, kind, path, message] {
      check.print_waiting();
      print_unlined(log, kind, path, message);
    });
  };
  // With moves, scorby-league reads only the box files named by date.
  std::optional<int> last_date;
  const auto dated = [&](const std::string& path) {
    const std::optional<int> date = file_date(path);
    if (date && (!last_date || *date > *last_date)) last_date = date;
    if (!date && !league.moves_path.empty()) {
      unlined(FindingKind::kUndatedFile, path,
              "no date in its name: scorby-league -m does not read it");
    }
    return true;
  };
  const bool read = read_box_files(
      ctx, kBoxScoreHandlers, argc, argv, options.first_box_file,
      [&](const std::string& pattern) {
        unlined(FindingKind::kNoMatch, pattern, "matches no file: scorby reads nothing for it");
      },
      dated);
  channel.finish();
  std::fclose(quiet);
  if (!read) {
    std::fflush(output.stream);
    std::fprintf(err, "scorby-check: cannot open %s\n", check.take_waiting().c_str());
    return kCouldNotRun;
  }
  check.print_waiting();

  if (rosters.batting) check_roster(registry, *rosters.batting, RosterKind::kBatters, log);
  if (rosters.pitching) check_roster(registry, *rosters.pitching, RosterKind::kPitchers, log);
  if (!league_file.empty()) check_league(registry, league, last_date, log);
  if (accepted_path) report_unused(accepted, log);
  std::fprintf(output.stream, "%lld %s, %lld %s, %s", check.files,
               plural(check.files, "file", "files"), check.games,
               plural(check.games, "game", "games"), findings_summary(log).c_str());
  if (accepted_path) std::fprintf(output.stream, ", %lld accepted", accepted.accepted);
  std::fputc('\n', output.stream);
  // Findings that could not be written are no check.
  if (finish_output(output, err, "scorby-check") != kExitSuccess) return kCouldNotRun;
  return log.printed == 0 ? kNoFindings : kFindings;
}

}  // namespace scorby
