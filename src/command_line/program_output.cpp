/*
 * Flushes a stream and reports whether its writes succeeded, with an error number for the failure.
 */
#include "command_line/program_output.h"

#include <cerrno>

namespace scorby {

bool flush_output(std::FILE* out, int& error) {
  errno = 0;
  const bool flushed = std::fflush(out) == 0;
  // Set on success as well, so the return value alone tells whether it means anything.
  error = errno != 0 ? errno : EIO;
  return flushed && !std::ferror(out);
}

}  // namespace scorby
