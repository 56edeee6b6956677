// --help and --version of scorby-league and scorby-check, end to end: the
// help names exactly the options of the program's manual page, and scorby
// itself keeps its own option rules.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "testing/run_program.h"
#include "testing/temp_dir.h"

namespace scorby_test {
namespace {

struct Companion {
  std::string name;
  std::string binary;
};

std::vector<Companion> companions() {
  return {{"scorby-league", scorby_league_binary()}, {"scorby-check", scorby_check_binary()}};
}

// The options that the OPTIONS section of a manual page tags (.TP then
// ".B \-c" or ".BI \-l ..."), as the reader sees them: "-c", "--help".
std::set<std::string> manual_options(const std::string& page) {
  std::istringstream in(read_file(source_path(page)));
  std::set<std::string> options;
  bool in_options = false;
  bool tagged = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(".SH", 0) == 0) in_options = line == ".SH OPTIONS";
    if (!in_options) continue;
    if (tagged && (line.rfind(".B ", 0) == 0 || line.rfind(".BI ", 0) == 0)) {
      std::string word = line.substr(line.find(' ') + 1);
      word = word.substr(0, word.find(' '));
      std::string option;
      for (const char c : word) {
        if (c != '\\') option += c;
      }
      options.insert(option);
    }
    tagged = line == ".TP" || line == ".TQ";
  }
  return options;
}

// The options that --help has a line for: "  -l leaguefile  read ...".
std::set<std::string> help_options(const std::string& help) {
  std::istringstream in(help);
  std::set<std::string> options;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("  -", 0) == 0) options.insert(line.substr(2, line.find(' ', 2) - 2));
  }
  return options;
}

TEST(CompanionInfo, VersionIsTheProjects) {
  for (const Companion& c : companions()) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--version"}, {"-c", "--version", "a.box"}}) {
      const RunResult run = run_program_in(c.binary, c.name, "", args);
      EXPECT_EQ(run.out, c.name + " " + project_version() + "\n") << c.name;
      EXPECT_EQ(run.err, "") << c.name;
      EXPECT_EQ(run.status, 0) << c.name;
    }
  }
}

// Every option of the manual has its line, and no other; the help wins over
// the other options, wrong ones included.
TEST(CompanionInfo, HelpNamesEveryOptionOfTheManual) {
  for (const Companion& c : companions()) {
    const std::set<std::string> manual = manual_options(c.name + ".1");
    ASSERT_TRUE(manual.count("--help") == 1 && manual.count("--version") == 1) << c.name;
    const RunResult help = run_program_in(c.binary, c.name, "", {"--help"});
    EXPECT_EQ(help_options(help.out), manual) << c.name << "'s help:\n" << help.out;
    EXPECT_EQ(help.out.rfind("Usage: " + c.name + " [-", 0), 0U) << help.out;
    EXPECT_EQ(help.err, "") << c.name;
    EXPECT_EQ(help.status, 0) << c.name;
    const RunResult among = run_program_in(c.binary, c.name, "", {"-z", "--help", "a.box"});
    EXPECT_EQ(among.out, help.out) << c.name;
    EXPECT_EQ(among.err, "") << c.name;
    EXPECT_EQ(among.status, 0) << c.name;
  }
}

// As any other output, --help and --version that cannot be written fail
// with the reason: status 1 for scorby-league, 2 for scorby-check.
TEST(CompanionInfo, InfoThatCannotBeWrittenFails) {
  struct stat info {};
  if (stat("/dev/full", &info) != 0 || !S_ISCHR(info.st_mode)) GTEST_SKIP() << "no /dev/full";
  for (const Companion& c : companions()) {
    for (const char* word : {"--help", "--version"}) {
      RunSpec spec;
      spec.program = c.binary;
      spec.word0 = c.name;
      spec.args = {word};
      spec.stdout_path = "/dev/full";
      const RunResult run = run_scorby(spec);
      EXPECT_EQ(run.err, c.name + ": cannot write the output: No space left on device\n");
      EXPECT_EQ(run.status, c.name == "scorby-league" ? 1 : 2) << c.name << " " << word;
    }
  }
}

// Anywhere but in an option's place --help is what it was: an option's
// argument, a box file; a word that only begins like it is an option error.
TEST(CompanionInfo, OnlyTheWholeWordInAnOptionsPlace) {
  const TempDir empty;
  const RunResult argument = run_league(empty.path(), {"-l", "--help", "a.box"});
  EXPECT_EQ(argument.out, "");
  EXPECT_EQ(argument.err.rfind("scorby-league: cannot read league file --help: ", 0), 0U)
      << argument.err;
  EXPECT_EQ(argument.status, 1);
  const RunResult box_file = run_check(empty.path(), {"a.box", "--help"});
  EXPECT_EQ(box_file.out, "");
  EXPECT_EQ(box_file.err, "scorby-check: cannot open a.box: No such file or directory\n");
  EXPECT_EQ(box_file.status, 2);
  for (const char* word : {"--helpme", "--ver"}) {
    const RunResult wrong = run_league(empty.path(), {word, "a.box"});
    EXPECT_EQ(wrong.err.rfind("scorby-league: illegal option -- -\nSCORBY v1.0", 0), 0U)
        << wrong.err;
    EXPECT_EQ(wrong.status, 1);
  }
  const RunResult scorby = run_in(empty.path(), {"--help"});
  EXPECT_EQ(scorby.out, "");
  EXPECT_EQ(scorby.err.rfind("scorby: illegal option -- -\nSCORBY v1.0", 0), 0U) << scorby.err;
  EXPECT_EQ(scorby.status, 1);
}

}  // namespace
}  // namespace scorby_test
