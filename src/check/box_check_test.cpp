#include "check/box_check.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "game/box_score_handlers.h"
#include "registry/registry.h"
#include "scan/box_scan.h"
#include "testing/failing_read.h"
#include "testing/stream_capture.h"
#include "testing/temp_dir.h"

namespace scorby {
namespace {

// What a disk or a folder can do to a run, which the end-to-end tests
// cannot bring about.
TEST(BoxCheck, FilesThatCannotBeReadAreFindings) {
  scorby_test::TempDir dir;
  scorby_test::CapturedStream out;
  scorby_test::CapturedStream quiet;
  FindingLog log;
  log.out = out.get();
  BoxCheck check(log);
  Registry registry;
  ScanContext ctx;
  ctx.run.registry = &registry;
  ctx.run.err = quiet.get();
  ctx.run.observer = &check;

  // A match that cannot be opened waits for the next file.
  check.file_unopened(ctx, "locked.box", EACCES);
  const std::string path =
      dir.write("cut.box", "AMERICAN LEAGUE\nToronto 1 at Boston 2\nQuarry ss 3 1 1 0\n");
  ctx.run.read_block = &scorby_test::read_then_fail<38>;
  EXPECT_EQ(parse_data(ctx, kBoxScoreHandlers, path), 1);
  EXPECT_EQ(out.take(),
            "locked.box: cannot be opened (Permission denied): scorby passes it over\n" + path +
                ":2: reading stopped after this line (Input/output error): scorby counts the lines "
                "before it and goes on with the next file\n");
  EXPECT_EQ(check.files, 1);
  EXPECT_EQ(check.games, 1);

  // One that ends the run is said once, by the run.
  check.file_unopened(ctx, "gone.box", ENOENT);
  EXPECT_EQ(check.take_waiting(), "gone.box: No such file or directory");
  check.print_waiting();
  EXPECT_EQ(out.take(), "");
}

}  // namespace
}  // namespace scorby
