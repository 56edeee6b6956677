#include "command_line/program_run.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "command_line/box_file_words.h"

namespace scorby {

void write_usage_text(std::FILE* err, const char* usage) {
  std::fputs("SCORBY v1.0 - Quillmore & Ashgrove\n", err);
  std::fprintf(err, "Usage: %s\n", usage);
  std::fputs("### Daily box scores by modem: Dugout Line BBS (555) 555-0142 ###\n", err);
}

void gather_progress_unless_terminal(std::FILE* err) {
  if (isatty(fileno(err)) != 0) return;
  static char buffer[1 << 16];  // set once, before the first write
  std::setvbuf(err, buffer, _IOFBF, sizeof buffer);
}

bool scan_box_files(Registry& registry, const SectionHandlers& handlers, int argc,
                    const char* const* argv, int first, std::FILE* err) {
  std::fputs("Reading ", err);
  ScanContext ctx;
  ctx.run.registry = &registry;
  ctx.run.err = err;
  if (!read_box_files(ctx, handlers, argc, argv, first)) return false;
  std::fputs("\n\n", err);
  std::fflush(err);
  return true;
}

int finish_output(std::FILE* out, std::FILE* err, const char* program) {
  errno = 0;
  const bool flushed = std::fflush(out) == 0;
  const int error = errno;
  if (flushed && !std::ferror(out)) return kExitSuccess;
  std::fprintf(err, "%s: cannot write the output: %s\n", program,
               std::strerror(error != 0 ? error : EIO));
  return kExitFailure;
}

}  // namespace scorby
