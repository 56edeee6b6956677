/*
 * Runs check_roster over a table of cases, each with its own batters and a roster written to a
 * temporary directory, and compares the whole captured output with the text expected. The wording,
 * order and number of the suggestions are thus all fixed here, and a change to any of them must be
 * made in the table too.
 */
#include "check/roster_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "registry/league.h"
#include "testing/stream_capture.h"
#include "testing/temp_dir.h"

namespace scorby {
namespace {

// A batter to put in the registry, its fields in the order add_batter takes them; an empty `first`
// makes a record by last name alone.
struct Record {
  const char* first;
  const char* last;
  const char* team;
  std::uint8_t league;
};

struct SuggestionCase {
  const char* name;
  std::vector<Record> batters;  // in the order the games made them
  std::string roster;
  // The loop puts "batters:" before this text, so only the second and later findings of a case
  // write it out.
  std::string findings;  // after "batters:N: "
};

constexpr std::uint8_t kAL = kAmericanLeague;
constexpr std::uint8_t kNL = kNationalLeague;
// It follows "batter", or the league's name when the roster line gives one, and the closest names
// come after it.
const std::string kDashes = " in the games: the report prints dashes for him; ";

TEST(RosterCheck, SuggestsTheSameLastNameThenNearLastNames) {
  // "Colt" is one edit from "Cole" and gets it; "Cott" is two away and, with four letters, gets
  // none. "Halvorsen" has nine letters, so "Halvorxxn" at two edits is still offered, but after
  // "Halvorsem" at one, though its record was made first. Four Smiths share the last name, so the
  // limit of three leaves out D Smith and the near "Smyth".
  const std::vector<SuggestionCase> cases = {
      {"the same last name first, another first name or none, then a near one",
       {{"", "Watson", "SEA", kAL},
        {"", "Jacksen", "SEA", kAL},
        {"Reggie", "Jackson", "NYY", kAL},
        {"Ron", "Jackson", "CAL", kAL}},
       "Jackson\nR Jackson\n",
       "1: \"Jackson\" matches no batter" + kDashes +
           "closest: Reggie Jackson (NYY, with a first name), Ron Jackson (CAL, with a first "
           "name), Jacksen (SEA) [roster-name]\n"
           "batters:2: \"R Jackson\" matches no batter" +
           kDashes +
           "closest: Reggie Jackson (NYY, another first name), Ron Jackson (CAL, another first "
           "name), Jacksen (SEA) [roster-name]\n"},
      {"a record by last name alone",
       {{"", "Yastrzemski", "BOS", kAL}},
       "Carl Yastrzemski\n",
       "1: \"Carl Yastrzemski\" matches no batter" + kDashes +
           "closest: Yastrzemski (BOS, by last name alone) [roster-name]\n"},
      {"the same last name in the other league; near ones only in the roster's",
       {{"Reggie", "Jackson", "NYY", kAL}, {"", "Jacksen", "SEA", kAL}, {"", "Jakson", "SF", kNL}},
       "R Jackson NL\n",
       "1: \"R Jackson\" matches no batter of the National League" + kDashes +
           "closest: Reggie Jackson (NYY, another first name, in the American League), Jakson "
           "(SF) [roster-name]\n"},
      {"one edit for four to seven letters: at it, and one past it",
       {{"", "Cole", "KC", kAL}, {"", "Sutcliff", "TOR", kAL}},
       "Colt\nCott\nSutclif\nSutcli\n",
       "1: \"Colt\" matches no batter" + kDashes +
           "closest: Cole (KC) [roster-name]\n"
           "batters:2: \"Cott\" matches no batter" +
           kDashes +
           "no name is near it [roster-name]\n"
           "batters:3: \"Sutclif\" matches no batter" +
           kDashes +
           "closest: Sutcliff (TOR) [roster-name]\n"
           "batters:4: \"Sutcli\" matches no batter" +
           kDashes + "no name is near it [roster-name]\n"},
      {"two edits for eight letters or more, nearest first; three are too many",
       {{"", "Halvorxxn", "KC", kAL}, {"", "Halvorsem", "KC", kAL}},
       "Halvorsen\nHalvoxxxn\n",
       "1: \"Halvorsen\" matches no batter" + kDashes +
           "closest: Halvorsem (KC), Halvorxxn (KC) [roster-name]\n"
           "batters:2: \"Halvoxxxn\" matches no batter" +
           kDashes + "closest: Halvorxxn (KC) [roster-name]\n"},
      {"equally near two records: both, in record order",
       {{"", "Dole", "TOR", kAL}, {"", "Cole", "KC", kAL}},
       "Kole\n",
       "1: \"Kole\" matches no batter" + kDashes +
           "closest: Dole (TOR), Cole (KC) [roster-name]\n"},
      {"three at most",
       {{"A", "Smith", "KC", kAL},
        {"B", "Smith", "KC", kAL},
        {"C", "Smith", "KC", kAL},
        {"", "Smyth", "KC", kAL},
        {"D", "Smith", "KC", kAL}},
       "Smith\n",
       "1: \"Smith\" matches no batter" + kDashes +
           "closest: A Smith (KC, with a first name), B Smith (KC, with a first name), C Smith "
           "(KC, with a first name) [roster-name]\n"},
  };
  for (const SuggestionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with an empty registry, or the names of one case would be suggested in the
    // next.
    Registry registry;
    for (const Record& r : c.batters) {
      // The expected text counts on each record being there, so a null result ends the test at
      // once.
      ASSERT_NE(add_batter(registry, r.first, r.last, r.team, r.league), nullptr);
    }
    const scorby_test::TempDir dir;
    const std::string path = dir.write("batters", c.roster);
    scorby_test::CapturedStream out;
    FindingLog log;
    log.out = out.get();
    check_roster(registry, path, RosterKind::kBatters, log);
    std::string findings = out.take();
    // The findings name the roster by its path.
    for (std::size_t at; (at = findings.find(path)) != std::string::npos;) {
      // The search starts again from the front each time; it ends because "batters" is only the
      // tail of the path and cannot match it whole.
      findings.replace(at, path.size(), "batters");
    }
    EXPECT_EQ(findings, "batters:" + c.findings);
  }
}

}  // namespace
}  // namespace scorby
