/*
 * Checks the search for --help and --version against a table of command lines, and the help text,
 * written to a captured stream, as one whole string.
 */
#include "command_line/program_info.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/stream_capture.h"

namespace scorby {
namespace {

struct InfoCase {
  std::vector<const char*> words;  // after word 0
  InfoWord expected;
};

// The words are read as the options are: --help and --version count in an
// option's place only, wherever among the options, wrong ones included.
TEST(FindInfoWord, OnlyInAnOptionsPlace) {
  // With the letters "l:c", -l takes the next word as its argument, so in "-l --help a.box" the
  // word --help is that argument. In "-la" the argument is the attached a, and the search goes on
  // with the next word as an option.
  const std::vector<InfoCase> cases = {
      {{"--help"}, InfoWord::kHelp},
      {{"--version"}, InfoWord::kVersion},
      {{"-c", "--version", "a.box"}, InfoWord::kVersion},
      {{"-la", "-c", "--help"}, InfoWord::kHelp},
      {{"/c", "--help"}, InfoWord::kHelp},
      {{"-x", "--help"}, InfoWord::kHelp},
      {{"--version", "--help"}, InfoWord::kVersion},
      {{"-l", "--help", "a.box"}, InfoWord::kNone},
      {{"a.box", "--help"}, InfoWord::kNone},
      {{"--helpme", "a.box"}, InfoWord::kNone},
      {{"-help"}, InfoWord::kNone},
      {{"-l"}, InfoWord::kNone},
      {{}, InfoWord::kNone},
  };
  for (const InfoCase& c : cases) {
    // Word 0 is the program, because the scanner starts at index 1; the empty case leaves it
    // nothing to read.
    std::vector<const char*> argv = {"prog"};
    argv.insert(argv.end(), c.words.begin(), c.words.end());
    std::string shown;
    for (const char* word : c.words) shown += std::string(word) + " ";
    EXPECT_EQ(find_info_word(static_cast<int>(argv.size()), argv.data(), "l:c"), c.expected)
        << shown;
  }
}

TEST(WriteHelp, OneLineEachInOneColumn) {
  // The first option has 13 characters, more than the 9 of --version, so it sets the column for
  // all four rows.
  const OptionHelp options[] = {{"-l leaguefile", "read the teams"}, {"-c", "write CSV"}};
  scorby_test::CapturedStream out;
  write_help(out.get(), {"prog", "prog [-l leaguefile] [-c] boxfile", options});
  EXPECT_EQ(out.take(),
            "Usage: prog [-l leaguefile] [-c] boxfile\n"
            "       prog --help | --version\n"
            "\n"
            "  -l leaguefile  read the teams\n"
            "  -c             write CSV\n"
            "  --help         print this help and exit\n"
            "  --version      print the program's name and version and exit\n"
            "\n"
            "See prog(1).\n");
}

}  // namespace
}  // namespace scorby
