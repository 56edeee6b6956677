#include "driver/run.h"

#include "command_line/option_scanner.h"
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
int run_to_end(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
  Options options;
  OptionScanner scanner;
  for (int letter; (letter = next_option(scanner, argc, argv, "ab:p:t:", err)) != kNoMoreOptions;) {
    switch (letter) {
      case 'a':
        options.full_listing = true;
        break;
      case 'b':
        options.batting_roster = scanner.argument;
        break;
      case 'p':
        options.pitching_roster = scanner.argument;
        break;
      case 't':
        options.batting_roster = std::string("batters.") + scanner.argument;
        options.pitching_roster = std::string("pitchers.") + scanner.argument;
        break;
      default:
        write_usage(err);
        return kExitFailure;
    }
  }
  if (scanner.index >= argc) {
    write_usage(err);
    return kExitFailure;
  }

  Registry registry;
  if (!scan_box_files(registry, kBoxScoreHandlers, argc, argv, scanner.index, err)) {
    return kExitFailure;
  }

  if (options.full_listing) {
    print_full_listing(registry, out);
  } else {
    print_batting_report(registry, options.batting_roster, out, err);
    std::fflush(err);
    print_pitching_report(registry, options.pitching_roster, out, err);
    std::fflush(err);
  }
  std::fputc('\f', out);
  return finish_output(out, err, "scorby");
}

}  // namespace

int run(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
  const int status = run_to_end(argc, argv, out, err);
  std::fflush(err);
  return status;
}

}  // namespace scorby
