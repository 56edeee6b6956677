/*
 * Starts a program with fork and execv, waits for it to end, and returns its exit status and
 * output. The shorter helpers choose a binary and its word 0, and all go through run_scorby.
 * Output goes to files in a temporary directory and is read after the wait, so the child cannot
 * block on a full pipe while the parent waits. The paths and the version are macros that the build
 * must define.
 */
#include "testing/run_program.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "testing/temp_dir.h"

namespace scorby_test {

std::string scorby_binary() { return SCORBY_BINARY; }
std::string scorby_league_binary() { return SCORBY_LEAGUE_BINARY; }
std::string scorby_check_binary() { return SCORBY_CHECK_BINARY; }

std::string source_path(const std::string& relative) {
  return std::string(SCORBY_SOURCE_DIR) + "/" + relative;
}

std::string project_version() { return SCORBY_VERSION; }

// A file that cannot be opened reads as an empty string.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + path);
}

RunResult run_scorby(const RunSpec& spec) {
  const TempDir dir;
  const std::string out_path = spec.stdout_path.empty() ? dir / "stdout" : spec.stdout_path;
  const std::string err_path = dir / "stderr";

  std::vector<std::string> words;
  if (!spec.omit_word0) words.push_back(spec.word0);
  words.insert(words.end(), spec.args.begin(), spec.args.end());
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  // The pointers lead into the strings of words, which must stay unchanged until execv.
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    const int in = open("/dev/null", O_RDONLY);
    // A path given by the caller is opened without O_CREAT or O_TRUNC: it must exist already, and
    // its contents are not cleared first.
    const int out = spec.stdout_path.empty()
                        ? open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644)
                        : open(out_path.c_str(), O_WRONLY);
    const int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // _exit skips the stdio buffers copied from the parent, which exit would write a second time.
    // Status 126 means the setup failed, 127 that execv did.
    if (in < 0 || out < 0 || err < 0) _exit(126);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    // Changed after the files are opened, so a relative stdout_path counts from the test's
    // directory, but a relative program path from cwd.
    if (!spec.cwd.empty() && chdir(spec.cwd.c_str()) != 0) _exit(126);
    execv(spec.program.c_str(), argv.data());
    _exit(127);
  }
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  RunResult result;
  result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
  if (spec.stdout_path.empty()) result.out = read_file(out_path);
  result.err = read_file(err_path);
  return result;
}

RunResult run_in(const std::string& cwd, const std::vector<std::string>& args) {
  return run_program_in(scorby_binary(), "scorby", cwd, args);
}

RunResult run_program_in(const std::string& program, const std::string& word0,
                         const std::string& cwd, const std::vector<std::string>& args) {
  RunSpec spec;
  spec.program = program;
  spec.word0 = word0;
  spec.cwd = cwd;
  spec.args = args;
  return run_scorby(spec);
}

RunResult run_league(const std::string& cwd, const std::vector<std::string>& args) {
  return run_program_in(scorby_league_binary(), "scorby-league", cwd, args);
}

RunResult run_check(const std::string& cwd, const std::vector<std::string>& args) {
  return run_program_in(scorby_check_binary(), "scorby-check", cwd, args);
}

}  // namespace scorby_test
