#include "command_line/watched_output.h"

#include <gtest/gtest.h>
#include <stdio.h>  // fopencookie

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

namespace scorby {
namespace {

constexpr int kNoReason = -1;  // a write that fails and leaves errno 0

// A target whose writes fail with `error` while it is set.
struct FailingTarget {
  int error = 0;
  std::string written;
};

ssize_t write_unless_failing(void* cookie, const char* data, std::size_t size) {
  FailingTarget& target = *static_cast<FailingTarget*>(cookie);
  if (target.error != 0) {
    errno = target.error == kNoReason ? 0 : target.error;
    return -1;
  }
  target.written.append(data, size);
  return static_cast<ssize_t>(size);
}

struct WatchCase {
  const char* name;
  std::vector<int> errors;  // the target's while each block is flushed
  int reported;
};

// Three blocks, each flushed on its own as a full buffer would be; the
// last flush goes through in every case.
TEST(WatchedOutput, TellsTheFirstWriteThatFailed) {
  const std::vector<WatchCase> cases = {
      {"every write goes through", {0, 0, 0}, 0},
      {"a full disk for a moment", {ENOSPC, 0, 0}, ENOSPC},
      {"another reason, in the middle", {0, EFBIG, 0}, EFBIG},
      {"a later failure keeps the first reason", {EFBIG, ENOSPC, 0}, EFBIG},
      {"a failure that sets no errno", {kNoReason, 0, 0}, EIO},
  };
  const std::vector<std::string> blocks = {"one\n", "two\n", "three\f"};
  for (const WatchCase& c : cases) {
    SCOPED_TRACE(c.name);
    FailingTarget script;
    cookie_io_functions_t io{};
    io.write = &write_unless_failing;
    std::FILE* target = fopencookie(&script, "w", io);
    ASSERT_NE(target, nullptr);
    {
      WatchedOutput output(target);
      ASSERT_NE(output.stream, target);
      for (std::size_t i = 0; i < blocks.size(); ++i) {
        script.error = c.errors[i];
        std::fputs(blocks[i].c_str(), output.stream);
        std::fflush(output.stream);
        // Each block reaches the target when it leaves the buffer.
        EXPECT_EQ(script.written.ends_with(blocks[i]), script.error == 0);
      }
      EXPECT_EQ(flush_watched(output), c.reported);
    }
    std::fclose(target);
  }
}

}  // namespace
}  // namespace scorby
