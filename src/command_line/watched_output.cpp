#include "command_line/watched_output.h"

#include <stdio.h>  // fopencookie
#include <unistd.h>

#include <cerrno>

namespace scorby {

namespace {

ssize_t pass_on(void* cookie, const char* data, std::size_t size) {
  WatchedOutput& output = *static_cast<WatchedOutput*>(cookie);
  errno = 0;
  // A stream may take the bytes and flush "successfully" after a write of
  // them failed; only its error flag tells.
  const bool passed = std::fwrite(data, 1, size, output.target) == size &&
                      std::fflush(output.target) == 0 && std::ferror(output.target) == 0;
  if (passed) return static_cast<ssize_t>(size);
  if (output.first_error == 0) output.first_error = errno != 0 ? errno : EIO;
  return -1;
}

}  // namespace

WatchedOutput::WatchedOutput(std::FILE* out) : target(out), stream(out) {
  cookie_io_functions_t io{};
  io.write = &pass_on;
  std::FILE* watching = fopencookie(this, "w", io);
  if (watching == nullptr) return;
  // A terminal shows each line as it is written, in step with the messages.
  if (isatty(fileno(target)) != 0) std::setvbuf(watching, nullptr, _IOLBF, 0);
  stream = watching;
}

WatchedOutput::~WatchedOutput() {
  if (stream != target) std::fclose(stream);
}

int flush_watched(WatchedOutput& output) {
  errno = 0;
  const bool flushed = std::fflush(output.stream) == 0 && std::ferror(output.stream) == 0;
  if (output.first_error == 0 && !flushed) output.first_error = errno != 0 ? errno : EIO;
  return output.first_error;
}

}  // namespace scorby
