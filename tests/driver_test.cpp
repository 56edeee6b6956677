// The command line end to end: options, usage, progress, box file
// arguments and wildcards, output and exit status.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "testing/run_program.h"
#include "testing/temp_dir.h"

namespace scorby_test {
namespace {

// Runs the real program with chosen words in a scratch folder and compares its exit status and
// both output streams with exact text. Each test starts from the fixture's few files, adds those
// it needs and goes through `run`, or through a `RunSpec` when the program's own name or its
// standard output must differ. Progress and errors are expected on stderr and listings on stdout,
// so a failed run can be checked for leaving stdout empty.
const std::string kUsage =
    "SCORBY v1.0 - Quillmore & Ashgrove\n"
    "Usage: scorby [-b bfile] [-p pfile] [-t team] boxfile [boxfile...]\n"
    "### Daily box scores by modem: Dugout Line BBS (555) 555-0142 ###\n";

// The path appears here exactly as it was typed, unlike `progress`, which gets only the last part
// of a name. The leading line feed breaks off the "Reading" line that is still open when the
// failure comes.
std::string open_failure(const std::string& path, const std::string& reason) {
  return "\n!ERROR! Unable to open file " + path + " because\n!ERROR! parse_data: " + reason + "\n";
}

// One game with one batter, as few lines as a game takes.
const std::string kOneGame =
    "AMERICAN LEAGUE\n"
    "Toronto 4 at Boston 2\n"
    "Quarry          ss  3  1  1  0\n"
    "TOTALS\n";

// The test framework builds a new fixture for each test, so files added by one test are not seen
// by the next. `temp_` must stay declared before `dir_`, since members are initialized in that
// order and `dir_` takes its value from `temp_`.
class Driver : public ::testing::Test {
 protected:
  // None of these files holds a game, so a run over them adds no records and the tests can look at
  // messages alone. `june01` has no extension and sits in a subfolder, for the path and pattern
  // cases.
  void SetUp() override {
    write_file(dir_ + "/a.box", "nothing of a game here\n");
    write_file(dir_ + "/b.box", "");
    mkdir((dir_ + "/sub").c_str(), 0755);
    write_file(dir_ + "/sub/june01", "x\n");
  }
  RunResult run(const std::vector<std::string>& args) { return run_in(dir_, args); }
  TempDir temp_;
  std::string dir_ = temp_.path();
};

TEST_F(Driver, UsageWhenNoBoxFileIsNamed) {
  // Options alone, even complete ones with their arguments, do not make a run: without a box file
  // the usage comes before any "Reading".
  for (const auto& args :
       std::vector<std::vector<std::string>>{{}, {"-a"}, {"-b", "x", "-t", "NYY"}}) {
    const RunResult r = run(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, kUsage);
    EXPECT_EQ(r.out, "");
  }
}

TEST_F(Driver, OptionErrorsWriteTheMessageThenTheUsage) {
  RunResult r = run({"-x", "a.box"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "scorby: illegal option -- x\n" + kUsage);

  r = run({"a.box", "-b"});  // options end at the first box file
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "Reading " + progress("a.box") + open_failure("-b", "No such file or directory"));

  RunSpec spec;
  spec.cwd = dir_;
  // With an empty program name the message falls back to a fixed word, which differs between the
  // two errors below.
  spec.word0 = "";
  spec.args = {"-b"};
  r = run_scorby(spec);
  EXPECT_EQ(r.err, "<progname>: option requires an argument -- b\n" + kUsage);
  spec.args = {"-"};
  r = run_scorby(spec);
  // A lone "-" has no letter after the dash, so the character reported is a NUL. The length 27
  // counts that NUL and the line feed; without it the string would stop at the NUL.
  EXPECT_EQ(r.err, std::string("TWINE: illegal option -- \0\n", 27) + kUsage);
  EXPECT_EQ(r.status, 1);

  // Here the program gets no words at all, not even its own name, and must still reach the usage.
  spec.omit_word0 = true;
  spec.args = {};
  r = run_scorby(spec);
  EXPECT_EQ(r.err, kUsage);
  EXPECT_EQ(r.status, 1);
}

TEST_F(Driver, FullListingOfFilesWithoutGamesIsOnlyTheFormFeed) {
  const RunResult r = run({"-a", "a.box", "sub/june01"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "\f");
  EXPECT_EQ(r.err, "Reading " + progress("a.box") + progress("june01") + "\n\n");
}

// A word that begins with '/' and holds another '/' is an absolute path: the
// first box file, not an option.
TEST_F(Driver, AbsolutePathsAreBoxFiles) {
  write_file(dir_ + "/sub/al.box", kOneGame);
  write_file(dir_ + "/sub/b.box", kOneGame);
  write_file(dir_ + "/mine", "Quarry\n");
  const std::string listing = "             Quarry        TOR    ss   3   1   1   0\n\f";

  RunResult r = run({"-a", dir_ + "/sub/al.box"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, listing);
  EXPECT_EQ(r.err, "Reading " + progress("al.box") + "\n\n");

  // "/a" has no second '/', so it still counts as the option, while the pattern after it is a
  // path.
  r = run({"/a", dir_ + "/sub/*.box"});  // a pattern, expanded in name order
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "Reading " + progress("al.box") + progress("b.box") + "\n\n");

  // The argument of an option in the next word is taken whatever it is.
  r = run({"-b", dir_ + "/mine", "/p", "mine", "sub/al.box"});
  EXPECT_EQ(r.status, 0);
  // One hit in three at bats gives 0.333. The line feed in front ties the match to the start of a
  // report line.
  EXPECT_NE(r.out.find("\n     Quarry       TOR  ss   3   1 0.333   0"), std::string::npos)
      << r.out;
  EXPECT_EQ(r.err, "Reading " + progress("al.box") + "\n\n");

  // Attached, a path makes the word a box file that cannot be opened.
  r = run({"/b/abs/batters", "sub/al.box"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Reading " + open_failure("/b/abs/batters", "No such file or directory"));
}

TEST_F(Driver, UnopenablePlainFileEndsTheRunAtOnce) {
  RunResult r = run({"a.box", "missing.box", "b.box"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Reading " + progress("a.box") +
                       open_failure("missing.box", "No such file or directory"));

  // A directory named outright is an error that ends the run, whereas a pattern passes over it.
  r = run({"-a", "sub"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Reading " + open_failure("sub", "Is a directory"));

  // A '*' in the folder part makes no pattern: the word is a plain name.
  r = run({"a.box", "a*b/y.box", "b.box"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Reading " + progress("a.box") +
                       open_failure("a*b/y.box", "No such file or directory"));
}

TEST_F(Driver, WildcardsExpandInNameOrder) {
  write_file(dir_ + "/c.box", "");
  write_file(dir_ + "/.hidden.box", "");
  mkdir((dir_ + "/dir.box").c_str(), 0755);
  symlink("a.box", (dir_ + "/link.box").c_str());
  symlink("nowhere", (dir_ + "/dangling.box").c_str());
  RunResult r = run({"-a", "*.box", "nomatch*", "nodir/*.box", "b.bo?"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "Reading " + progress("a.box") + progress("b.box") + progress("c.box") +
                       progress("link.box") + progress("b.box") + "\n\n");

  r = run({"-a", "s*/j*"});  // a '*' in the directory part is used literally
  // The last part is still a pattern here, so a folder literally called `s*` is searched, and its
  // absence is no error.
  EXPECT_EQ(r.err, "Reading \n\n");
  r = run({"-a", "sub/j*"});
  EXPECT_EQ(r.err, "Reading " + progress("june01") + "\n\n");
  r = run({"-a", "[a].bo?", "\\a.bo?"});  // brackets and escapes, fnmatch style
  EXPECT_EQ(r.err, "Reading " + progress("a.box") + progress("a.box") + "\n\n");
  r = run({"-a", "[ab]*.box"});
  EXPECT_EQ(r.err, "Reading " + progress("a.box") + progress("b.box") + "\n\n");
}

TEST_F(Driver, ProgressShowsTheNameAfterTheLastSeparator) {
  write_file(dir_ + "/C:\\BOX\\JUNE01.TXT", "");
  write_file(dir_ + "/a-very-long-box-file-name.box", "");
  // With both separators in a path, a '\\' counts wherever it stands.
  mkdir((dir_ + "/sub/x\\y").c_str(), 0755);
  write_file(dir_ + "/sub/x\\y/z.box", "");
  write_file(dir_ + "/sub/w\\v.box", "");
  const RunResult r = run({"-a", "C:\\BOX\\JUNE01.TXT", "./sub/june01",
                           "a-very-long-box-file-name.box", "sub/x\\y/z.box", "./sub/w\\v.box"});
  // The long name is printed whole, with no padding before `kBack`. In `sub/x\y/z.box` the cut
  // falls at the backslash although a '/' follows it, which leaves `y/z.box`.
  EXPECT_EQ(r.err, "Reading " + progress("JUNE01.TXT") + progress("june01") +
                       "a-very-long-box-file-name.box" + kBack + progress("y/z.box") +
                       progress("v.box") + "\n\n");
  EXPECT_EQ(r.status, 0);
}

TEST_F(Driver, RosterNamesHaveNoLengthLimit) {
  // 200 characters fit the usual 255-byte limit for a file name, so this roster can exist. The 300
  // below cannot, which makes the open fail and shows that the message keeps the full name.
  const std::string long_name(200, 'r');
  write_file(dir_ + "/" + long_name, "Nobody\n");
  const RunResult r = run({"-b", long_name, "-p", long_name, "a.box"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("\n     NOBODY       --- ---"), std::string::npos) << r.out;
  EXPECT_EQ(r.err, "Reading " + progress("a.box") + "\n\n");

  const RunResult missing = run({"-t", std::string(300, 't'), "a.box"});
  // A roster that cannot be opened does not fail the run, unlike a box file.
  EXPECT_EQ(missing.status, 0);
  EXPECT_EQ(missing.out, "\f");
  EXPECT_NE(missing.err.find("Unable to open batter file batters." + std::string(300, 't') + ".\n"),
            std::string::npos);
}

TEST_F(Driver, FormFeedEndsANormalRun) {
  write_file(dir_ + "/one.box", kOneGame);
  write_file(dir_ + "/batters", "Quarry\n");
  const RunResult r = run({"one.box"});
  EXPECT_EQ(r.status, 0);
  // Stops the test before `back()` could be called on an empty string, and shows that a report
  // precedes the form feed.
  ASSERT_GT(r.out.size(), 1u);
  EXPECT_EQ(r.out.back(), '\f');
  // The first form feed found is also the last byte, so there is exactly one.
  EXPECT_EQ(r.out.find('\f'), r.out.size() - 1);
}

TEST_F(Driver, OutputThatCannotBeWrittenFailsTheRun) {
  struct stat info {};
  // Writes to this Linux device fail as if the disk were full; systems without it skip the test.
  if (stat("/dev/full", &info) != 0 || !S_ISCHR(info.st_mode)) GTEST_SKIP() << "no /dev/full";
  RunSpec spec;
  spec.cwd = dir_;
  spec.args = {"-a", "a.box"};
  spec.stdout_path = "/dev/full";
  const RunResult r = run_scorby(spec);
  // The whole output here is a single form feed, so even one lost byte must turn into a failing
  // status.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Reading " + progress("a.box") +
                       "\n\nscorby: cannot write the output: No space left on device\n");
}

}  // namespace
}  // namespace scorby_test
