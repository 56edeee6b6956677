#include "driver/run.h"

#include <cerrno>
#include <cstring>

#include "command_line/box_file_words.h"
#include "command_line/option_scanner.h"
#include "game/box_score_handlers.h"
#include "registry/registry.h"
#include "reports/batting_report.h"
#include "reports/full_listing.h"
#include "reports/pitching_report.h"

namespace scorby {

void write_usage(std::FILE* err) {
  std::fputs("SCORBY v1.0 - Quillmore & Ashgrove\n", err);
  std::fputs("Usage: scorby [-b bfile] [-p pfile] [-t team] boxfile [boxfile...]\n", err);
  std::fputs("### Daily box scores by modem: Dugout Line BBS (555) 555-0142 ###\n", err);
}

namespace {

// Flushes the reports; a write that failed anywhere must not pass for
// success.
int finish_output(std::FILE* out, std::FILE* err) {
  errno = 0;
  const bool flushed = std::fflush(out) == 0;
  const int error = errno;
  if (flushed && !std::ferror(out)) return kExitSuccess;
  std::fprintf(err, "scorby: cannot write the output: %s\n",
               std::strerror(error != 0 ? error : EIO));
  return kExitFailure;
}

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

  std::fputs("Reading ", err);
  Registry registry;
  ScanContext ctx;
  ctx.registry = &registry;
  ctx.err = err;
  if (!read_box_files(ctx, kBoxScoreHandlers, argc, argv, scanner.index)) return kExitFailure;
  std::fputs("\n\n", err);
  std::fflush(err);

  if (options.full_listing) {
    print_full_listing(registry, out);
  } else {
    print_batting_report(registry, options.batting_roster, out, err);
    std::fflush(err);
    print_pitching_report(registry, options.pitching_roster, out, err);
    std::fflush(err);
  }
  std::fputc('\f', out);
  return finish_output(out, err);
}

}  // namespace

int run(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
  const int status = run_to_end(argc, argv, out, err);
  std::fflush(err);
  return status;
}

}  // namespace scorby
