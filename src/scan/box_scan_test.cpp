/*
 * Scans small temporary box files and checks the line count, the league, the batters registered
 * and the text on the error stream. Each test that needs a file writes it with temp_file and
 * removes it at its end. Failures come from a path that does not exist and from a block reader put
 * in through ctx.read_block.
 */
#include "scan/box_scan.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "scan/handler_test_support.h"

namespace scorby {
namespace {

std::string temp_file(const std::string& bytes) {
  // A writable array, because mkstemp replaces the six X in place and creates the file under the
  // resulting name. The caller has to remove it.
  char name[] = "/tmp/scorby-scan-XXXXXX";
  const int fd = mkstemp(name);
  EXPECT_GE(fd, 0);
  std::FILE* f = fdopen(fd, "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  // Closes the descriptor as well, since fdopen handed it to the stream.
  std::fclose(f);
  return name;
}

TEST(BoxScan, CountsEveryLineAndDispatchesBySection) {
  HandlerRun run;
  const std::string path = temp_file(
      "\n\n\nAMERICAN LEAGUE\n\nToronto 1 at Boston 2\n"
      "Toronto AB R H BI Boston AB R H BI\n"
      "Smith 2b 4 0 1 0 Jones ss 4 1 1 0\n"
      "nobody knows this form at all\n");
  EXPECT_EQ(parse_data(run.ctx, path), 1);
  const std::string errors = run.take_errors();
  const std::string expected_tail = "Unknown lineup name on line 9 in " + path + ": nobody knows this.\n";
  // The progress display comes before the message, so only the tail is compared. Without this
  // check a shorter text would make the subtraction below wrap round and substr throw.
  ASSERT_GE(errors.size(), expected_tail.size());
  EXPECT_EQ(errors.substr(errors.size() - expected_tail.size()), expected_tail);
  EXPECT_EQ(run.ctx.line_number, 9);
  ASSERT_NE(run.registry.batters.head, nullptr);
  // The lineup line holds two players: Smith on the left belongs to visiting Toronto, Jones on the
  // right to Boston at home.
  EXPECT_STREQ(run.registry.batters.head->team, "TOR");
  EXPECT_STREQ(run.registry.batters.tail->team, "BOS");
  std::remove(path.c_str());
}

// The second heading comes when the scan is already past the heading state, so the league stays
// American. Montreal is no city of that league, so its team line starts no game.
TEST(BoxScan, StaysWithTheFirstLeagueOfAFile) {
  HandlerRun run;
  const std::string path = temp_file(
      "AMERICAN LEAGUE\nToronto 1 at Boston 2\nTOTALS\nBoston 000\nIP\nUMPIRES\n"
      "NATIONAL LEAGUE\nMontreal 1 at Atlanta 2\nLee c 3 0 1 0\n");
  EXPECT_EQ(parse_data(run.ctx, path), 1);
  EXPECT_EQ(run.ctx.league, kAmericanLeague);
  EXPECT_EQ(run.registry.batters.head, nullptr);  // the lineup line waits for a team line
  std::remove(path.c_str());
}

TEST(BoxScan, AFileWithoutAHeadingGivesNothing) {
  HandlerRun run;
  const std::string path = temp_file("Toronto 1 at Boston 2\nSmith 2b 4 0 1 0\n");
  EXPECT_EQ(parse_data(run.ctx, path), 1);
  // The name has 18 characters, 12 fixed and 6 from mkstemp, so the width of 15 adds no padding
  // and the name is printed whole.
  char progress[64];
  std::snprintf(progress, sizeof progress, "%15s", std::string(progress_name(path)).c_str());
  EXPECT_EQ(run.take_errors(), progress + std::string(15, '\b'));
  EXPECT_EQ(run.registry.batters.head, nullptr);
  std::remove(path.c_str());
}

// Hands out the file's first bytes and fails there, as a bad disk would.
std::size_t read_then_fail(std::FILE* file, char* dst, std::size_t n, int& error) {
  static_cast<void>(n);
  // The first three lines take 9, 22 and 17 bytes with their line feeds, 48 in all, so the data
  // breaks off right after Smith's line. As n is ignored, the caller's buffer must hold at least
  // 48 bytes.
  const std::size_t got = std::fread(dst, 1, 48, file);
  error = EIO;
  return got;
}

TEST(BoxScan, AReadErrorIsReportedAndKeepsTheLinesBeforeIt) {
  HandlerRun run;
  run.ctx.read_block = &read_then_fail;
  const std::string path = temp_file(
      "AMERICAN\nToronto 1 at Boston 2\nSmith 2b 4 0 1 0\nJones ss 4 1 1 0\n");
  EXPECT_EQ(parse_data(run.ctx, path), 1);
  const std::string errors = run.take_errors();
  EXPECT_NE(errors.find(std::string(15, '\b') + "\n!ERROR! Unable to read file " + path +
                        " because\n!ERROR! parse_data: " + std::strerror(EIO) + "\n"),
            std::string::npos)
      << errors;
  ASSERT_NE(run.registry.batters.head, nullptr);
  EXPECT_STREQ(run.registry.batters.head->last, "Smith");
  // No second batter: Jones stood behind the error.
  EXPECT_EQ(run.registry.batters.head->next, nullptr);
  std::remove(path.c_str());
}

TEST(BoxScan, OpenFailureLeavesTheContextAlone) {
  HandlerRun run;
  run.ctx.line_number = 7;
  run.ctx.path = "before.box";
  EXPECT_EQ(parse_data(run.ctx, "/nonexistent/x.box"), 0);
  // The error text comes first because the progress name is written only after a successful open.
  EXPECT_EQ(run.take_errors(),
            "\n!ERROR! Unable to open file /nonexistent/x.box because\n"
            "!ERROR! parse_data: No such file or directory\n");
  EXPECT_EQ(run.ctx.line_number, 7);
  EXPECT_EQ(run.ctx.path, "before.box");
}

}  // namespace
}  // namespace scorby
