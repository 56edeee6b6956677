#include "command_line/program_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "testing/pseudo_terminal.h"
#include "testing/run_program.h"
#include "testing/stream_capture.h"
#include "testing/temp_dir.h"

namespace scorby {
namespace {

struct ProgressCase {
  Progress progress;
  bool terminal;
  bool shown;
};

// The progress line of a run that reads a box file, and of one that then
// stops at a file that cannot be opened: the open failure leaves the
// progress line, when there is one.
TEST(ScanBoxFiles, ProgressLineOnlyWhereAsked) {
  const scorby_test::TempDir dir;
  const std::string box = dir.write("a.box", "");
  const std::string missing = dir / "missing.box";
  const std::string shown = "Reading " + scorby_test::progress("a.box");
  const std::string failure = "!ERROR! Unable to open file " + missing +
                              " because\n!ERROR! parse_data: No such file or directory\n";
  const std::vector<ProgressCase> cases = {
      {Progress::kAlways, false, true},
      {Progress::kAlways, true, true},
      {Progress::kOnTerminal, false, false},
      {Progress::kOnTerminal, true, true},
  };
  for (const ProgressCase& c : cases) {
    for (const bool fails : {false, true}) {
      SCOPED_TRACE(testing::Message() << "on terminal " << c.terminal << ", shown " << c.shown
                                      << ", a file missing " << fails);
      scorby_test::PseudoTerminal terminal;
      scorby_test::CapturedStream file;
      std::FILE* err = c.terminal ? terminal.get() : file.get();
      const char* argv[] = {"scorby", box.c_str(), missing.c_str(), nullptr};
      Registry registry;
      EXPECT_EQ(
          scan_box_files(registry, SectionHandlers{}, fails ? 3 : 2, argv, 1, err, c.progress),
          !fails);
      const std::string written = c.terminal ? terminal.close_and_read() : file.take();
      const std::string expected =
          fails ? (c.shown ? shown + "\n" : "") + failure : (c.shown ? shown + "\n\n" : "");
      EXPECT_EQ(written, expected);
    }
  }
}

}  // namespace
}  // namespace scorby
