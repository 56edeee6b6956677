#include "check/box_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/box_score_handlers.h"
#include "registry/registry.h"
#include "scan/box_scan.h"
#include "scan/observer_relay.h"
#include "testing/box_damage.h"
#include "testing/failing_read.h"
#include "testing/run_program.h"
#include "testing/sample_game.h"
#include "testing/stream_capture.h"
#include "testing/temp_dir.h"

namespace scorby {
namespace {

// A check and the scan it watches, its findings captured, scorby's own
// messages kept apart.
struct CheckedScan {
  scorby_test::CapturedStream out;
  scorby_test::CapturedStream quiet;
  FindingLog log;
  BoxCheck check{log};
  Registry registry;
  ScanContext ctx;
  CheckedScan() {
    log.out = out.get();
    ctx.run.registry = &registry;
    ctx.run.err = quiet.get();
    ctx.run.observer = &check;
  }
};

// What a disk or a folder can do to a run, which the end-to-end tests
// cannot bring about.
TEST(BoxCheck, FilesThatCannotBeReadAreFindings) {
  scorby_test::TempDir dir;
  CheckedScan scan;
  scorby_test::CapturedStream& out = scan.out;
  BoxCheck& check = scan.check;
  ScanContext& ctx = scan.ctx;

  // A match that cannot be opened waits for the next file.
  check.file_unopened(FileCursor{"locked.box", 0}, {EACCES});
  const std::string path =
      dir.write("cut.box", "AMERICAN LEAGUE\nToronto 1 at Boston 2\nQuarry ss 3 1 1 0\n");
  ctx.run.read_block = &scorby_test::read_then_fail<38>;
  EXPECT_EQ(parse_data(ctx, kBoxScoreHandlers, path), 1);
  EXPECT_EQ(
      out.take(),
      "locked.box: cannot be opened (Permission denied): scorby passes it over [unopened-file]\n" +
          path +
          ":2: reading stopped after this line (Input/output error): scorby counts the lines "
          "before it and goes on with the next file [read-error]\n");
  EXPECT_EQ(check.files, 1);
  EXPECT_EQ(check.games, 1);

  // One that ends the run is said once, by the run.
  check.file_unopened(FileCursor{"gone.box", 0}, {ENOENT});
  EXPECT_EQ(check.take_waiting(), "gone.box: No such file or directory");
  check.print_waiting();
  EXPECT_EQ(out.take(), "");
}

struct CheckedFiles {
  std::string printed;
  long long files = 0;
  long long games = 0;
};

// The check of these files in one run, watching the scan itself or, as
// scorby-check runs it, behind the observer relay.
CheckedFiles check_files(const std::vector<std::string>& paths, bool relayed) {
  CheckedScan scan;
  scan.ctx.run.show_progress = false;
  std::optional<ObserverRelay> relay;
  if (relayed) {
    relay.emplace(scan.check);
    scan.ctx.run.observer = &*relay;
  }
  for (const std::string& path : paths) parse_data(scan.ctx, kBoxScoreHandlers, path);
  if (relay) relay->finish();
  scan.check.print_waiting();
  return {scan.out.take(), scan.check.files, scan.check.games};
}

// Behind the relay the check finds what it finds watching the scan: on
// the real games, the sample season, and a season of the sample game
// with every kind of damage.
TEST(BoxCheck, FindsTheSameBehindTheRelay) {
  scorby_test::TempDir dir;
  std::vector<std::string> paths;
  for (const char* folder : {"tests/realdata-1981", "examples"}) {
    std::vector<std::string> found;
    for (const auto& entry :
         std::filesystem::directory_iterator(scorby_test::source_path(folder))) {
      if (entry.path().extension() == ".box") found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    paths.insert(paths.end(), found.begin(), found.end());
  }
  scorby_test::DamageRandom random(1981);
  int later = 0;
  for (const scorby_test::DamageKind& kind : scorby_test::damage_kinds()) {
    for (int sample = 0; sample < 3; ++sample) {
      const std::string game = scorby_test::later_game(scorby_test::clean_game(), ++later);
      const std::optional<scorby_test::Damage> damage = kind.apply(random, game);
      paths.push_back(
          dir.write("season/" + std::to_string(later) + ".box", damage ? damage->bytes : game));
    }
  }

  const CheckedFiles direct = check_files(paths, false);
  const CheckedFiles relayed = check_files(paths, true);
  EXPECT_EQ(relayed.printed, direct.printed);
  EXPECT_EQ(relayed.files, direct.files);
  EXPECT_EQ(relayed.games, direct.games);
  // Damage of every kind draws findings of every kind.
  EXPECT_GT(std::count(direct.printed.begin(), direct.printed.end(), '\n'), 100);
}

}  // namespace
}  // namespace scorby
