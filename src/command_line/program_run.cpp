/*
 * Holds the steps a program takes around its own reports: the usage text, the buffering of the
 * error stream, the scan of the box files and the last check of the output. The buffering has to
 * be chosen before the first write to that stream, and the output check belongs after the last
 * report, as its result becomes the exit status.
 */
#include "command_line/program_run.h"

#include <unistd.h>

#include <cstring>

namespace scorby {

void write_usage_text(std::FILE* err, const char* usage) {
  std::fputs("SCORBY v1.0 - Quillmore & Ashgrove\n", err);
  std::fprintf(err, "Usage: %s\n", usage);
  std::fputs("### Daily box scores by modem: Dugout Line BBS (555) 555-0142 ###\n", err);
}

void gather_progress_unless_terminal(std::FILE* err) {
  if (isatty(fileno(err)) != 0) return;
  // Static because the stream goes on using the buffer after this function returns.
  static char buffer[1 << 16];  // set once, before the first write
  std::setvbuf(err, buffer, _IOFBF, sizeof buffer);
}

bool scan_box_files(Registry& registry, const SectionHandlers& handlers, int argc,
                    const char* const* argv, int first, std::FILE* err, Progress progress,
                    ScanObserver* observer, const FileFilter& take) {
  ScanContext ctx;
  ctx.run.registry = &registry;
  ctx.run.err = err;
  ctx.run.observer = observer;
  ctx.run.show_progress = progress == Progress::kAlways || isatty(fileno(err)) != 0;
  if (ctx.run.show_progress) std::fputs("Reading ", err);
  if (!read_box_files(ctx, handlers, argc, argv, first, {}, take)) return false;
  if (ctx.run.show_progress) std::fputs("\n\n", err);
  // Puts gathered progress out before the caller starts writing its reports to the other stream.
  std::fflush(err);
  return true;
}

int finish_output(WatchedOutput& out, std::FILE* err, const char* program) {
  const int error = flush_watched(out);
  if (error == 0) return kExitSuccess;
  std::fprintf(err, "%s: cannot write the output: %s\n", program, std::strerror(error));
  return kExitFailure;
}

}  // namespace scorby
