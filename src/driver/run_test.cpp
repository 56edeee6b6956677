#include "driver/run.h"

#include <gtest/gtest.h>
#include <stdio.h>  // fopencookie

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "testing/run_program.h"
#include "testing/stream_capture.h"

namespace scorby {
namespace {

// An output whose first write fails with `error`, as a disk full for a
// moment would; every later write goes through.
struct FailsOnce {
  int error = 0;
  int writes = 0;
  std::string written;
};

ssize_t write_failing_once(void* cookie, const char* data, std::size_t size) {
  FailsOnce& output = *static_cast<FailsOnce*>(cookie);
  if (output.writes++ == 0) {
    errno = output.error;
    return -1;
  }
  output.written.append(data, size);
  return static_cast<ssize_t>(size);
}

// The failed write is past by the time the final flush succeeds: the run
// must still not pass for a success, and must tell why that write failed.
TEST(Run, AWriteThatFailedOnceFailsTheRunWithItsReason) {
  for (const int error : {ENOSPC, EFBIG, EIO}) {
    FailsOnce output;
    output.error = error;
    char buffer[64];  // small: the listing goes out in many writes
    cookie_io_functions_t io{};
    io.write = &write_failing_once;
    std::FILE* out = fopencookie(&output, "w", io);
    ASSERT_NE(out, nullptr);
    std::setvbuf(out, buffer, _IOFBF, sizeof buffer);
    scorby_test::CapturedStream err;

    const std::string box = scorby_test::source_path("examples/al19990405.box");
    const char* argv[] = {"scorby", "-a", box.c_str(), nullptr};
    EXPECT_EQ(run(3, argv, out, err.get()), kExitFailure);
    std::fclose(out);

    EXPECT_GT(output.writes, 2);
    EXPECT_EQ(err.take(), "Reading " + scorby_test::progress("al19990405.box") +
                              "\n\nscorby: cannot write the output: " + std::strerror(error) +
                              "\n");
  }
}

}  // namespace
}  // namespace scorby
