/*
 * Drives the option scanner over whole command lines and checks the state it leaves after each
 * call. A helper calls the scanner until it reports the end of the options or an error, records
 * every step, and returns the text written to the error stream. One table pairs each command line
 * with its expected steps and messages, so a case fixes what is recognised, how far the index
 * moves and where scanning stops.
 */
#include "command_line/option_scanner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace scorby {
namespace {

// What one call gave: the letter, -1 at the end of the options or '?' on an error, with the
// scanner's index and argument as they stood afterwards.
struct Step {
  int result;
  int index;
  // The scanner leaves its argument alone when it stops, so the closing step repeats the last
  // option's: after "-bmine" both steps hold "mine".
  const char* argument;  // nullptr: none
};

struct ScanCase {
  const char* name;
  std::vector<const char*> words;
  std::vector<Step> steps;
  // Held as a std::string because the lone hyphen's message contains a NUL byte, at which a C
  // string would end.
  std::string messages;
};

std::string scan(const std::vector<const char*>& words, std::vector<Step>& got) {
  std::FILE* err = std::tmpfile();
  OptionScanner scanner;
  // An error has to end the loop too: the scanner does not move past a bad word, so another call
  // would meet the same word again.
  for (;;) {
    const int r =
        next_option(scanner, static_cast<int>(words.size()), words.data(), "ab:p:t:", err);
    got.push_back({r, scanner.index, scanner.argument});
    if (r == kNoMoreOptions || r == kOptionError) break;
  }
  // The position equals the number of bytes written, and has to be taken before the rewind sets it
  // back to 0.
  std::string text(static_cast<std::size_t>(std::ftell(err)), '\0');
  std::rewind(err);
  if (!text.empty()) {
    EXPECT_EQ(std::fread(text.data(), 1, text.size(), err), text.size());
  }
  std::fclose(err);
  return text;
}

TEST(OptionScanner, FollowsTheOptionTable) {
  const std::vector<ScanCase> cases = {
      {"letter then box file", {"scorby", "-a", "box1"}, {{'a', 2, nullptr}, {-1, 2, nullptr}}, ""},
      {"slash form",
       {"scorby", "/a", "/b", "x"},
       {{'a', 2, nullptr}, {'b', 4, "x"}, {-1, 4, "x"}},
       ""},
      {"attached argument", {"scorby", "-bmine"}, {{'b', 2, "mine"}, {-1, 2, "mine"}}, ""},
      {"separate argument", {"scorby", "-b", "mine", "f"}, {{'b', 3, "mine"}, {-1, 3, "mine"}}, ""},
      {"letters do not group", {"scorby", "-ab", "f"}, {{'a', 2, nullptr}, {-1, 2, nullptr}}, ""},
      {"-ta", {"scorby", "-ta"}, {{'t', 2, "a"}, {-1, 2, "a"}}, ""},
      {"argument that looks like an option",
       {"scorby", "-b", "-a"},
       {{'b', 3, "-a"}, {-1, 3, "-a"}},
       ""},
      {"missing argument",
       {"scorby", "-b"},
       {{'?', 1, nullptr}},
       "scorby: option requires an argument -- b\n"},
      {"upper case differs",
       {"scorby", "-A"},
       {{'?', 1, nullptr}},
       "scorby: illegal option -- A\n"},
      {"unknown letter",
       {"scorby", "-x", "box1"},
       {{'?', 1, nullptr}},
       "scorby: illegal option -- x\n"},
      {"double hyphen", {"scorby", "--"}, {{'?', 1, nullptr}}, "scorby: illegal option -- -\n"},
      {"colon is no letter",
       {"scorby", "-:"},
       {{'?', 1, nullptr}},
       "scorby: illegal option -- :\n"},
      {"lone hyphen",
       {"scorby", "-"},
       {{'?', 1, nullptr}},
       std::string("scorby: illegal option -- \0\n", 28)},
      {"an absolute path is the first box file",
       {"scorby", "/tmp/x/al.box"},
       {{-1, 1, nullptr}},
       ""},
      {"an absolute pattern too",
       {"scorby", "/a", "/tmp/x/*.box"},
       {{'a', 2, nullptr}, {-1, 2, nullptr}},
       ""},
      {"slash options keep their meaning",
       {"scorby", "/bmine", "/t", "NYY", "-b", "/abs/batters", "f"},
       {{'b', 2, "mine"}, {'t', 4, "NYY"}, {'b', 6, "/abs/batters"}, {-1, 6, "/abs/batters"}},
       ""},
      {"an attached argument with a slash makes a path",
       {"scorby", "/b/abs/batters"},
       {{-1, 1, nullptr}},
       ""},
      {"empty word 0, illegal", {"", "-x"}, {{'?', 1, nullptr}}, "TWINE: illegal option -- x\n"},
      {"empty word 0, missing argument",
       {"", "-b"},
       {{'?', 1, nullptr}},
       "<progname>: option requires an argument -- b\n"},
      {"no words", {}, {{-1, 1, nullptr}}, ""},
  };
  for (const ScanCase& c : cases) {
    std::vector<Step> got;
    EXPECT_EQ(scan(c.words, got), c.messages) << c.name;
    // Stops the test on unequal lengths, since the loop below indexes both vectors by the length
    // of one.
    ASSERT_EQ(got.size(), c.steps.size()) << c.name;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].result, c.steps[i].result) << c.name << " step " << i;
      EXPECT_EQ(got[i].index, c.steps[i].index) << c.name << " step " << i;
      // Compares the text rather than the pointers, and replaces nullptr first because a
      // std::string cannot be built from it.
      EXPECT_EQ(std::string(got[i].argument ? got[i].argument : "<none>"),
                std::string(c.steps[i].argument ? c.steps[i].argument : "<none>"))
          << c.name << " step " << i;
    }
  }
}

}  // namespace
}  // namespace scorby
