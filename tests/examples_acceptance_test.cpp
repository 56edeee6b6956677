// The sample season in examples/, run as a user would run it there: every
// byte of both streams and the exit status against checked-in files. Each
// expected pair was produced by running the case's words in examples/ and
// checked figure by figure against the box files by hand and by a separate
// tally of the box texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/run_program.h"

namespace scorby_test {
namespace {

struct SeasonRun {
  const char* name;  // tests/expected/<name>.stdout and .stderr
  std::vector<std::string> args;
};

std::ostream& operator<<(std::ostream& os, const SeasonRun& run) { return os << run.name; }

class SampleSeason : public ::testing::TestWithParam<SeasonRun> {};

TEST_P(SampleSeason, PrintsTheExpectedBytes) {
  const SeasonRun& run = GetParam();
  const std::string expected = source_path("tests/expected/") + run.name;
  const RunResult r = run_in(source_path("examples"), run.args);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, read_file(expected + ".stdout"));
  EXPECT_EQ(r.err, read_file(expected + ".stderr"));
}

INSTANTIATE_TEST_SUITE_P(
    Examples, SampleSeason,
    ::testing::Values(
        // The default rosters over the whole season, the pattern expanded by scorby.
        SeasonRun{"default", {"*.box"}},
        // The New York pair.
        SeasonRun{"team_nyy", {"-t", "NYY", "*.box"}},
        // Rosters named directly and plain file names, the National League file
        // first: the untagged Valdrake now finds the San Diego record.
        SeasonRun{"named_rosters",
                  {"-b", "batters", "-p", "pitchers.NYY", "nl19990405.box", "al19990405.box"}},
        // Only the American League files: the National League players are not found.
        SeasonRun{"american_league", {"al*.box"}},
        // Every record in order of first appearance, no roster read.
        SeasonRun{"full_listing", {"-a", "*.box"}}),
    [](const ::testing::TestParamInfo<SeasonRun>& case_info) {
      return std::string(case_info.param.name);
    });

}  // namespace
}  // namespace scorby_test
