// Runs the built scorby as a user would, without a shell: the exact argument
// words (word 0 included), a working directory, and captured output.
#pragma once

#include <string>
#include <vector>

namespace scorby_test {

std::string scorby_binary();         // the built scorby
std::string scorby_league_binary();  // the built scorby-league
std::string scorby_check_binary();   // the built scorby-check

struct RunResult {
  std::string out;
  std::string err;
  int status = -1;  // exit status, or -1 when the program did not exit
};

struct RunSpec {
  std::string program = scorby_binary();  // the built program to run
  std::string cwd;                        // empty: the test's own directory
  std::string word0 = "scorby";           // argument word 0 as passed
  bool omit_word0 = false;                // run with no argument words at all
  std::vector<std::string> args;          // words after word 0
  std::string stdout_path;                // empty: captured
};

RunResult run_scorby(const RunSpec& spec);

// Convenience: run in `cwd` with these words after "scorby".
RunResult run_in(const std::string& cwd, const std::vector<std::string>& args);

// The same for another program, called `word0`.
RunResult run_program_in(const std::string& program, const std::string& word0,
                         const std::string& cwd, const std::vector<std::string>& args);

// The same for the built scorby-league and scorby-check.
RunResult run_league(const std::string& cwd, const std::vector<std::string>& args);
RunResult run_check(const std::string& cwd, const std::vector<std::string>& args);

// What the progress line shows for one box file: its name in 15 columns,
// then 15 backspaces.
inline const std::string kBack(15, '\b');
inline std::string progress(const std::string& name) {
  return std::string(name.size() < 15 ? 15 - name.size() : 0, ' ') + name + kBack;
}

std::string source_path(const std::string& relative);  // inside the source tree
std::string project_version();                         // as the build names it
std::string read_file(const std::string& path);
void write_file(const std::string& path, const std::string& bytes);

}  // namespace scorby_test
