// scorby-check on a terminal: each finding shows as it is written, while
// the reading goes on, not all at the end of the run.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <string>

#include "testing/pseudo_terminal.h"
#include "testing/run_program.h"
#include "testing/sample_game.h"
#include "testing/temp_dir.h"

namespace scorby_test {
namespace {

// Four megabytes of lines that the scan reads and passes over; only the
// file's end is a finding. The check is told what was read a block at a
// time (the observer relay's megabyte of events, some half a megabyte of
// these lines): a much shorter run shows nothing before its reading ends.
std::string wire_story() {
  std::string text;
  for (int line = 0; line < 70000; ++line) {
    text += "Some words of a wire story that is no box score, line " + std::to_string(line) + "\n";
  }
  return text;
}

// The pipe's writing end, once the run has opened it for reading; -1 when
// the run ended first.
int writing_end(const std::string& pipe, pid_t run, int& status) {
  for (;;) {
    const int end = open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (end >= 0) {
      fcntl(end, F_SETFL, fcntl(end, F_GETFL) & ~O_NONBLOCK);
      return end;
    }
    if (errno != ENXIO || waitpid(run, &status, WNOHANG) != 0) return -1;
    usleep(10000);
  }
}

// A misspelt city, then the story, then a file that is a pipe: the run
// waits there until the test writes a clean game into it. The first
// finding must reach the terminal before that; held in a buffer, it would
// come only at the end. The time limit bounds only a failing run.
TEST(CheckOnATerminal, EachFindingShowsWhileTheReadingGoesOn) {
  const TempDir dir;
  std::string game = clean_game();
  game.replace(game.find("Kansas City 2 at"), 16, "Kansas Cty 2 at");
  dir.write("bad.box", game);
  dir.write("story.box", wire_story());
  const std::string pipe = dir / "last.box";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  PseudoTerminal terminal;

  const std::string program = scorby_check_binary();
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    const int none = open("/dev/null", O_RDONLY);
    const int shown = fileno(terminal.get());
    if (none < 0 || dup2(none, 0) < 0 || dup2(shown, 1) < 0 || dup2(shown, 2) < 0 ||
        chdir(dir.path().c_str()) != 0) {
      _exit(126);
    }
    execl(program.c_str(), "scorby-check", "bad.box", "story.box", "last.box",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  const std::string first =
      "bad.box:3: \"Kansas Cty\" is no American League city (closest: Kansas City): scorby skips "
      "this game [game-skipped]\n";
  const std::string before = terminal.read_until(first, std::chrono::seconds(30));
  int status = -1;
  const int last = writing_end(pipe, pid, status);
  if (last < 0 && kill(pid, SIGKILL) == 0) waitpid(pid, &status, 0);
  ASSERT_GE(last, 0) << "the run ended before it read the pipe: " << status;
  const std::string clean = clean_game();
  const bool written =
      write(last, clean.data(), clean.size()) == static_cast<ssize_t>(clean.size());
  close(last);
  waitpid(pid, &status, 0);

  EXPECT_TRUE(written);
  EXPECT_TRUE(before.starts_with(first)) << "shown before the last file was read: " << before;
  EXPECT_EQ(before + terminal.close_and_read(),
            first +
                "story.box:1: the file holds no game that scorby reads (a league heading, a team "
                "line and the lineups): scorby counts nothing of it [no-game]\n"
                "3 files, 1 game, 2 findings (game-skipped 1, no-game 1)\n");
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
}

}  // namespace
}  // namespace scorby_test
