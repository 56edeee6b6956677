// The output of a run, watched: a buffered stream can fail at any write
// that empties its buffer, long before the last flush, and by then errno
// tells nothing. Writes go through this stream, whose every block is passed
// on to the real output at once, so the first failure is seen with its
// error number.
#pragma once

#include <cstdio>

namespace scorby {

struct WatchedOutput {
  explicit WatchedOutput(std::FILE* target);
  ~WatchedOutput();  // closes `stream`; `target` stays open
  WatchedOutput(const WatchedOutput&) = delete;
  WatchedOutput& operator=(const WatchedOutput&) = delete;

  std::FILE* target;
  std::FILE* stream;    // write here; `target` itself when no stream could be made
  int first_error = 0;  // errno of the first block that could not be written
};

// Flushes everything to the target. 0 when every write went through, else
// the error number of the first that failed (EIO when it left none).
int flush_watched(WatchedOutput& output);

}  // namespace scorby
