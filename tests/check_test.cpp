// scorby-check end to end: a clean game with one fault planted at a time,
// games and files together, rosters, patterns, options and exit status.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "testing/one_processor.h"
#include "testing/run_program.h"
#include "testing/sample_game.h"
#include "testing/temp_dir.h"

namespace scorby_test {
namespace {

using Edits = std::vector<std::pair<std::string, std::string>>;

// Replaces the first `old` of `text` with `new_text`; fails the test when
// `old` is not there.
std::string edit(std::string text, const std::string& old, const std::string& new_text) {
  // Only the first place is replaced, so `old` has to be long enough to meet no earlier text. "2
  // at Toronto 4" finds the team line, where "Toronto 4" with other words around it might be
  // sought in vain or found elsewhere.
  const std::size_t at = text.find(old);
  // An EXPECT and not an ASSERT, since GoogleTest's fatal assertions return without a value and so
  // cannot stand in a function that returns a string. The test is marked as failed and goes on
  // with the text unchanged.
  EXPECT_NE(at, std::string::npos) << "no \"" << old << "\" to replace";
  // The guard is needed because the failed EXPECT above does not leave the function, and
  // std::string::replace throws std::out_of_range when it is given npos as its place.
  if (at != std::string::npos) text.replace(at, old.size(), new_text);
  return text;
}

// The next game of the same clubs, to follow the first in a file.
std::string second_game(const std::string& game) {
  // later_game moves the season counts on by one game, so the second game follows the first
  // without a season-count finding. A caller that wants other figures there edits the game before
  // or after this call.
  const std::string next = later_game(game, 1);
  // The cut at the team line leaves out the league heading, so the result can be read only after a
  // game that has one in the same file. The text must still hold "Kansas City 2 at": an edit that
  // changes the visiting city or its runs has to come after this call, since substr at npos
  // throws.
  return next.substr(next.find("Kansas City 2 at"));
}

// The game on another day: a run scored an inning earlier, so that its
// line score tells it from the first.
std::string another_day(const std::string& game) {
  // The run of Kansas City's second inning moves to the third, so the line score differs while its
  // innings still add up to 2 and no runs finding arises. Without this, two games of the same
  // clubs in an undated file would be told as the same game. The edit fits only a game whose line
  // score is still the sample's.
  return edit(game, "010 000 100 - 2", "001 000 100 - 2");
}

// Unlike edit, this accepts a text in which `old` does not occur and returns it as it was, so it
// is for changes of a name that may stand in many places and not for planting a single fault.
std::string edit_all(std::string text, const std::string& old, const std::string& new_text) {
  // The search starts from the beginning again after each replacement. So `new_text` must not
  // contain `old`, or the loop would never end: "Pruett" to "Prewitt" is fine, "Cole" to "Coleman"
  // would not be. An empty `old` would be found for ever too.
  for (std::size_t at; (at = text.find(old)) != std::string::npos;) {
    text.replace(at, old.size(), new_text);
  }
  return text;
}

// "3 findings (proof 1, totals 2)": the findings, by the kinds they end
// with, in the order of the kinds' names.
std::string findings_sum(const std::string& findings) {
  // A std::map keeps its keys sorted, which gives the order of the kinds in the sum without a
  // sort. So the expected text of a case can list its findings in the order printed, whatever
  // their kinds.
  std::map<std::string, int> kinds;
  std::istringstream lines(findings);
  long long count = 0;
  // The count goes up once for each line, whether or not a kind is found at its end. A findings
  // string therefore needs a line end after each finding and no blank line between them, or the
  // sum expected would be wrong.
  for (std::string line; std::getline(lines, line); ++count) {
    // The search runs from the end, because a message may quote a line of the box score and could
    // hold a bracket of its own; the kind is what stands last.
    const std::size_t open = line.rfind(" [");
    // The length leaves out the text before the bracket, the blank, the bracket and the closing
    // bracket. For "x [proof]" the size is 9 and the blank stands at 1, so 9 - 1 - 3 = 5
    // characters are taken from place 3: "proof".
    if (open != std::string::npos) ++kinds[line.substr(open + 2, line.size() - open - 3)];
  }
  std::string sum = std::to_string(count) + (count == 1 ? " finding" : " findings");
  // The first kind opens the parenthesis and the later ones follow a comma: the separator is
  // changed after the first turn, so the loop needs no test for its first element. Kinds "totals"
  // and "pitched-vs-totals" once each give " (pitched-vs-totals 1, totals 1".
  const char* between = " (";
  for (const auto& [kind, n] : kinds) {
    sum += between + kind + " " + std::to_string(n);
    between = ", ";
  }
  // Without a finding the parenthesis was never opened, so none may be closed; the sum is then "0
  // findings" alone.
  return count == 0 ? sum : sum + ")";
}

// The findings' lines, then the closing sum of a run.
std::string output(const std::string& findings, int files = 1, int games = 1) {
  // The one form is for exactly 1, so a count of 0 takes the many form: a file whose only game is
  // skipped gives "1 file, 0 games, 1 finding".
  const auto n = [](long long count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
  };
  // The sum is worked out from the expected findings and not copied into each case, so a case
  // cannot list two findings and promise three. The defaults fit a single file with one game:
  // output("") is "1 file, 1 game, 0 findings" and a line end.
  return findings + n(files, "file", "files") + ", " + n(games, "game", "games") + ", " +
         findings_sum(findings) + "\n";
}

// GoogleTest makes a new fixture, and with it a new directory, for each test. Within one test the
// directory stays, so files written for one case are still there for the next; a test that passes
// a pattern such as *.box has to reckon with that.
class Check : public ::testing::Test {
 protected:
  // The program runs with the temporary directory as its working directory, so arguments and the
  // paths in the findings are bare names such as "game.box", which the expected texts can spell
  // out.
  RunResult run(const std::vector<std::string>& args) { return run_check(temp_.path(), args); }
  // Writes the files, each a name and its bytes, and checks them in this order.
  RunResult run_files(const std::vector<std::pair<std::string, std::string>>& files) {
    // The names are passed as they are given and not as a pattern, so files left over from an
    // earlier case are not read. Their order is also the reading order, on which the season counts
    // and the repeated games depend.
    std::vector<std::string> args;
    for (const auto& [name, bytes] : files) {
      write(name, bytes);
      args.push_back(name);
    }
    return run(args);
  }
  std::string write(const std::string& name, const std::string& bytes) {
    return temp_.write(name, bytes);
  }
  // Not const and reached by the tests directly as well, for instance to build a full path when a
  // run has another working directory.
  TempDir temp_;
};

// The sample game between other clubs: every "old" to "new".
const Edits kSanFranciscoAtSanDiego = {
    {"AMERICAN", "NATIONAL"}, {"Kansas City", "San Francisco"}, {"Toronto", "San Diego"}};
// Both clubs are of the American League, as in the sample, so this list leaves the league heading
// alone where the other two change it. The pairs are applied over the whole text: team line,
// lineup heading, line score, LOB item and pitching headings all have to name the same club or the
// game would draw findings of its own.
const Edits kSeattleAtOakland = {{"Kansas City", "Seattle"}, {"Toronto", "Oakland"}};
const Edits kStLouisAtMontreal = {
    {"AMERICAN", "NATIONAL"}, {"Kansas City", "St Louis"}, {"Toronto", "Montreal"}};

// One row of the table in EveryPlantedFaultDrawsItsFinding. The members with a default stand last,
// so a row may stop after its findings; one that needs `clubs` has to write `games` as well, since
// the values are given in the order of the members.
struct PlantedFault {
  // Shown when the case fails: the cases run in one loop, and without it a failure would not tell
  // which of them it was.
  std::string name;
  // Applied in order, each to the result of the one before and each to the first place found.
  // Their old texts must fit the game after `clubs` has changed it, as "Seattle 2 at" does for the
  // Oakland game.
  Edits edits;           // the first "old" to "new"
  // Empty for a form of box score that must be accepted, such as a hold, a hit-by-pitch item or a
  // pitcher whose initial is a keyword. Such rows guard against a check that tells too much.
  std::string findings;  // the lines printed, each with its line end
  // 0 is for a game that is skipped whole, by a wrong city, team line or league heading. A game
  // that the end of the data cuts short still counts as 1, since the part before the cut is
  // counted.
  int games = 1;         // that scorby reads
  // Empty for the rows that keep Kansas City at Toronto. San Francisco at San Diego has two clubs
  // that share a first word, and St Louis at Montreal moves the game to the other league.
  Edits clubs = {};      // every "old" to "new", first
};

// The ground on which the planted faults rest: only because the sample game draws nothing by
// itself can a finding in the next test be put down to the edit that was made.
TEST_F(Check, ACleanGameHasNoFinding) {
  write("game.box", clean_game());
  const RunResult r = run({"game.box"});
  // The run still prints its sum when nothing is wrong, so output("") is not an empty text.
  EXPECT_EQ(r.out, output(""));
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
}

// The whole output is compared, so a case fails on one finding too many as surely as on a missing
// one, and on a changed order or word too. Each row plants its fault in a fresh copy of the sample
// game, so the rows do not affect one another.
TEST_F(Check, EveryPlantedFaultDrawsItsFinding) {
  // Two rows use this text. With San Francisco at San Diego both pitchers under the second heading
  // are stored with the visiting club, which draws these two findings without any edit; the row
  // that also changes the line score puts its own finding before them.
  const std::string san_diego_pitchers =
      "game.box:31: R Bexley pitched for San Diego, but scorby stores SF as his club: both clubs' "
      "headings begin with \"San\", and scorby gives each such heading to the visiting club "
      "[san-heading]\n"
      "game.box:32: Tamsin pitched for San Diego, but scorby stores SF as his club: both clubs' "
      "headings begin with \"San\", and scorby gives each such heading to the visiting club "
      "[san-heading]\n";
  const std::vector<PlantedFault> faults = {
      {"misspelt visiting city",
       {{"Kansas City 2 at", "Kansas Cty 2 at"}},
       "game.box:3: \"Kansas Cty\" is no American League city (closest: Kansas City): scorby skips "
       "this game [game-skipped]\n",
       0},
      {"misspelt home city",
       {{"2 at Toronto 4", "2 at Torotno 4"}},
       "game.box:3: \"Torotno\" is no American League city (closest: Toronto): scorby skips this "
       "game [game-skipped]\n",
       0},
      {"a misspelt city three letters off, too far for a suggestion",
       {{"Kansas City 2 at", "Kanzaz Cty 2 at"}},
       "game.box:3: \"Kanzaz Cty\" is no American League city: scorby skips this game "
       "[game-skipped]\n",
       0},
      {"a team line without \"at\"",
       {{"Kansas City 2 at Toronto 4", "Kansas City 2 Toronto 4"}},
       "game.box:3: the team line needs a score after each city and \"at\" between them, as in "
       "\"Toronto 3 at Boston 5\": scorby skips this game [game-skipped]\n",
       0},
      // The line with "at" is the team line meant, not the line after it.
      {"\"at\" after a one-word city, another line following",
       {{"Kansas City 2 at Toronto 4\n", "Toronto at Kansas City 2\nNight game\n"}},
       "game.box:3: the team line needs a score after each city and \"at\" between them, as in "
       "\"Toronto 3 at Boston 5\": scorby skips this game [game-skipped]\n",
       0},
      {"a misspelt league heading",
       {{"AMERICAN LEAGUE", "AMERCIAN LEAGUE"}},
       "game.box:1: \"AMERCIAN LEAGUE\" is no league heading (AMERICAN LEAGUE or NATIONAL LEAGUE): "
       "scorby reads no game of the file [game-skipped]\n",
       0},
      {"TOTALS against the entries",
       {{"TOTALS             31  2  7  2", "TOTALS             31  2  8  2"}},
       "game.box:16: the entries of Kansas City add up to H 7, its TOTALS say H 8: scorby counts "
       "the entries [totals]\n"
       "game.box:30: the pitchers of Toronto allowed H 7, the TOTALS of Kansas City say H 8: "
       "scorby counts the pitcher lines (follows from line 16) [pitched-vs-totals]\n"},
      {"a two-digit number for a position, four figures after it",
       {{"Pruett          3b  2  0  0  1", "Pruett          10  2  0  0  1"}},
       "game.box:14: \"Pruett          10  2  0  0  1\" has at bats of two digits: scorby makes it "
       "a player \"Pruett\" at position \"10\" and credits him 2 AB, 0 R, 0 H, 1 BI "
       "[lineup-figures]\n"},
      {"a number as the third name word of an entry",
       {{"Gaskin          c   3  0  0  0", "Gaskin Mar 31   c   3  0  0  0"}},
       "game.box:13: \"Gaskin Mar 31   c   3  0  0  0\" has a number among its name words: scorby "
       "makes it a player \"Mar 31\" at position \"c\" and credits him 3 AB, 0 R, 0 H, 0 BI "
       "[lineup-figures]\n"
       "game.box:26: the pitchers of Kansas City have SO 7, BB 2, the notes credit the batters of "
       "Toronto with SO 6, BB 1: scorby counts both, so its batting and pitching reports disagree "
       "(follows from line 13) [pitched-vs-notes]\n"
       "game.box:35: \"Gaskin\" of the SO item is no player of this game: scorby credits the "
       "strikeout to nobody (follows from line 13) [no-player]\n"
       "game.box:35: \"Gaskin\" of the BB item is no player of this game: scorby credits the walk "
       "to nobody (follows from line 13) [no-player]\n"
       "game.box:36: \"Gaskin\" of the PB item is no player of this game: scorby credits the "
       "passed ball to nobody (follows from line 13) [no-player]\n"},
      {"a number as the second name word of an entry",
       {{"Tolland         rf  3", "Tolland 3 Ray   rf  3"}},
       "game.box:12: \"Tolland 3 Ray   rf  3  1  1  0\" has a number among its name words: scorby "
       "makes it a player \"3 Ray\" at position \"rf\" and credits him 3 AB, 1 R, 1 H, 0 BI "
       "[lineup-figures]\n"
       "game.box:22: \"Tolland\" of the 2B item is no player of this game: scorby credits the "
       "double to nobody (follows from line 12) [no-player]\n"},
      {"a number as the first name word of an entry",
       {{"Wexler          lf  4", "4 Wexler        lf  4"}},
       "game.box:11: \"4 Wexler        lf  4  0  1  0\" has a number among its name words: scorby "
       "makes it a player \"4 Wexler\" at position \"lf\" and credits him 4 AB, 0 R, 1 H, 0 BI "
       "[lineup-figures]\n"},
      {"at bats of two digits",
       {{"Pellham         cf  4", "Pellham         cf 10"}},
       "game.box:6: \"Pellham         cf 10  1  2  0   Quarry\" has at bats of two digits: scorby "
       "makes it a player \"Pellham cf\" at position \"10\" and credits him 1 AB, 2 R, 0 H, 0 BI "
       "[lineup-figures]\n"
       "game.box:16: the entries of Kansas City add up to AB 28, R 3, H 5, its TOTALS say AB 31, R "
       "2, H 7: scorby counts the entries (follows from line 6) [totals]\n"
       "game.box:16: the entries of Toronto add up to AB 27, H 6, its TOTALS say AB 29, H 7: "
       "scorby counts the entries (follows from line 6) [totals]\n"
       "game.box:21: \"Quarry\" of the E item is no player of this game: scorby credits the error "
       "to nobody (follows from line 6) [no-player]\n"
       "game.box:22: \"Pellham\" of the 2B item is no player of this game: scorby credits the "
       "double to nobody (follows from line 6) [no-player]\n"
       "game.box:23: \"Quarry\" of the SB item is no player of this game: scorby credits the "
       "stolen base to nobody (follows from line 6) [no-player]\n"
       "game.box:23: \"Pellham\" of the CS item is no player of this game: scorby credits the "
       "caught stealing to nobody (follows from line 6) [no-player]\n"
       "game.box:26: the pitchers of Kansas City have SO 7, the notes credit the batters of "
       "Toronto with SO 6: scorby counts both, so its batting and pitching reports disagree "
       "(follows from line 6) [pitched-vs-notes]\n"
       "game.box:30: the pitchers of Toronto have SO 8, the notes credit the batters of Kansas "
       "City with SO 7: scorby counts both, so its batting and pitching reports disagree (follows "
       "from line 6) [pitched-vs-notes]\n"
       "game.box:34: \"Pellham\" of the SO item is no player of this game: scorby credits the "
       "strikeout to nobody (follows from line 6) [no-player]\n"
       "game.box:34: \"Quarry\" of the SO item is no player of this game: scorby credits the "
       "strikeout to nobody (follows from line 6) [no-player]\n"},
      {"a lineup line too short to read",
       {{"Cole            3b  1  0  0  0   Pruett          3b  2  0  0  1", "Cole 3b 1 0"}},
       "game.box:14: \"Cole 3b 1 0\" is a lineup line of fewer than six words: scorby passes over "
       "its figures [lineup-line]\n"
       "game.box:16: the entries of Kansas City add up to AB 30, its TOTALS say AB 31: scorby "
       "counts the entries (follows from line 14) [totals]\n"
       "game.box:16: the entries of Toronto add up to AB 27, BI 3, its TOTALS say AB 29, BI 4: "
       "scorby counts the entries (follows from line 14) [totals]\n"
       "game.box:21: \"Cole\" of the E item is no player of this game: scorby credits the error to "
       "nobody (follows from line 14) [no-player]\n"
       "game.box:34: \"Cole\" of the SO item is no player of this game: scorby credits the "
       "strikeout to nobody (follows from line 14) [no-player]\n"
       "game.box:23: \"Pruett\" of the SF item is no player of this game: scorby credits the "
       "sacrifice fly to nobody [no-player]\n"
       "game.box:26: the pitchers of Kansas City have SO 7, the notes credit the batters of "
       "Toronto with SO 6: scorby counts both, so its batting and pitching reports disagree "
       "(follows from line 23) [pitched-vs-notes]\n"
       "game.box:30: the pitchers of Toronto have SO 8, the notes credit the batters of Kansas "
       "City with SO 7: scorby counts both, so its batting and pitching reports disagree (follows "
       "from line 23) [pitched-vs-notes]\n"
       "game.box:35: \"Pruett\" of the SO item is no player of this game: scorby credits the "
       "strikeout to nobody [no-player]\n"},
      {"a second entry too short",
       {{"Wexler          lf  4  0  1  0", "Wexler lf 4"}},
       "game.box:11: \"Wexler lf 4\" after the first entry is too short for an entry: scorby drops "
       "it [lineup-line]\n"
       "game.box:16: the entries of Toronto add up to AB 25, H 6, its TOTALS say AB 29, H 7: "
       "scorby counts the entries (follows from line 11) [totals]\n"},
      {"a figure missing in the first entry",
       {{"Lind            2b  3  0  1  0   Tolland", "Lind 2b 3 0 1 Tolland"}},
       "game.box:12: \"Lind 2b 3 0 1 Tolland\" has \"Tolland\" where a figure of Lind belongs (one "
       "missing?): scorby counts it as 0 and reads the rest of the line out of place "
       "[lineup-figures]\n"
       "game.box:16: the entries of Toronto add up to AB 27, H 6, its TOTALS say AB 29, H 7: "
       "scorby counts the entries (follows from line 12) [totals]\n"
       "game.box:22: \"Tolland\" of the 2B item is no player of this game: scorby credits the "
       "double to nobody (follows from line 12) [no-player]\n"},
      {"a name form scorby cannot tell",
       {{"Ibarra          dh  3", "Ibarra Van Der Berg dh 3"}},
       "game.box:10: scorby cannot tell the name in \"Ibarra Van Der Berg dh 3  0  0  0\", since "
       "none of its third to fifth words is a one-digit at bats figure: it drops the rest of the "
       "line [lineup-line]\n"
       "game.box:16: the entries of Toronto add up to AB 26, its TOTALS say AB 29: scorby counts "
       "the entries (follows from line 10) [totals]\n"
       "game.box:26: the pitchers of Kansas City have SO 7, BB 2, the notes credit the batters of "
       "Toronto with SO 5, BB 1: scorby counts both, so its batting and pitching reports disagree "
       "(follows from line 10) [pitched-vs-notes]\n"
       "game.box:35: \"Ibarra\" of the SO item is no player of this game: scorby credits the "
       "strikeout to nobody (follows from line 10) [no-player]\n"
       "game.box:35: \"Ibarra\" of the BB item is no player of this game: scorby credits the walk "
       "to nobody (follows from line 10) [no-player]\n"},
      {"a lone entry in the home column",
       {{"0   Pruett          3b  2  0  0  1",
         "0\n" + std::string(33, ' ') + "Pruett  3b  2  0  0  1"}},
       "game.box:15: Pruett stands alone on his line in the home column: scorby counts every lone "
       "entry for the visiting club, so it stores KC as his club [lone-home-entry]\n"},
      // Without a lineup heading the home column begins at column 16.
      {"lone entries at columns 15 and 16 of a game without a lineup heading",
       {{"Kansas City        AB  R  H BI   Toronto            AB  R  H BI\n", ""},
        {"0   Pruett          3b  2  0  0  1",
         "0\n" + std::string(16, ' ') + "Pruett  3b  2  0  0  1"},
        {"Farrow          ph", std::string(15, ' ') + "Farrow  ph"}},
       "game.box:14: Pruett stands alone on his line in the home column: scorby counts every lone "
       "entry for the visiting club, so it stores KC as his club [lone-home-entry]\n"},
      {"runs of the line score's innings",
       {{"Kansas City   010 000 100 - 2", "Kansas City   010 000 200 - 2"}},
       "game.box:18: the runs of Kansas City disagree: 2 on the team line, 3 in the line score's "
       "innings, 2 as the line score's total, 2 in TOTALS; scorby reads none of these, it counts "
       "the runs of the entries and the pitcher lines [runs]\n"},
      {"runs of the team line",
       {{"Kansas City 2 at", "Kansas City 3 at"}},
       "game.box:3: the runs of Kansas City disagree: 3 on the team line, 2 in the line score's "
       "innings, 2 as the line score's total, 2 in TOTALS; scorby reads none of these, it counts "
       "the runs of the entries and the pitcher lines [runs]\n"},
      {"a keyword inside an item",
       {{"3B--Ostrander. HR", "3B--Ostrander HR"}},
       "game.box:22: HR stands inside the 3B item (a period missing before it?): scorby reads "
       "\"Ostrander HR--Vintner\" as the name \"HR Vintner\" and credits the triple to Vintner "
       "(KC); it also credits the triple, not the home run, to Sutcliffe (TOR) [keyword-in-item]\n"
       "game.box:26: the pitchers of Kansas City have HR 1, the notes credit the batters of "
       "Toronto with HR 0: scorby counts both, so its batting and pitching reports disagree "
       "(follows from line 22) [pitched-vs-notes]\n"
       "game.box:30: the pitchers of Toronto have HR 1, the notes credit the batters of Kansas "
       "City with HR 0: scorby counts both, so its batting and pitching reports disagree (follows "
       "from line 22) [pitched-vs-notes]\n"},
      {"a keyword in lower case",
       {{"HR--Vintner", "hr--Vintner"}},
       "game.box:22: \"hr\" is written in lower case, so scorby does not read it as HR: it passes "
       "over the item [keyword-case]\n"
       "game.box:26: the pitchers of Kansas City have HR 1, the notes credit the batters of "
       "Toronto with HR 0: scorby counts both, so its batting and pitching reports disagree "
       "(follows from line 22) [pitched-vs-notes]\n"
       "game.box:30: the pitchers of Toronto have HR 1, the notes credit the batters of Kansas "
       "City with HR 0: scorby counts both, so its batting and pitching reports disagree (follows "
       "from line 22) [pitched-vs-notes]\n"},
      {"a parenthesis left open at a line end",
       {{"HR--Vintner (4),", "HR--Vintner (4"}},
       "game.box:22: the parenthesis at \"(4\" is not closed: scorby passes over \"Sutcliffe "
       "(11).\" on line 23 as part of it [parenthesis]\n"
       "game.box:26: the pitchers of Kansas City have HR 1, the notes credit the batters of "
       "Toronto with HR 0: scorby counts both, so its batting and pitching reports disagree "
       "(follows from line 22) [pitched-vs-notes]\n"},
      // The first keyword passed over is the item swallowed, after a new parenthesis too.
      {"a parenthesis left open that passes over a remark and a keyword",
       {{"HR--Vintner (4),\nSutcliffe (11). SB--Quarry 2 (9).",
         "HR--Vintner (4\n(off Lind) SB--Quarry 2 (9), Sutcliffe (11)."}},
       "game.box:22: the parenthesis at \"(4\" is not closed: scorby passes over \"(off Lind) "
       "SB--Quarry 2 (9),\" on line 23 as part of it; it also credits the home run, not the stolen "
       "base, to Sutcliffe (TOR) [keyword-in-item]\n"},
      {"a parenthesis closed without a comma",
       {{"HR--Vintner (4),", "HR--Vintner (4)"}},
       "game.box:22: the parenthesis at \"(4)\" stays open, since a \")\" closes only with a comma "
       "or period after it: scorby passes over \"Sutcliffe (11).\" on line 23 [parenthesis]\n"
       "game.box:26: the pitchers of Kansas City have HR 1, the notes credit the batters of "
       "Toronto with HR 0: scorby counts both, so its batting and pitching reports disagree "
       "(follows from line 22) [pitched-vs-notes]\n"},
      {"a parenthesis that does not close on its line",
       {{"CS--Pellham (2). S--Lind.", "CS--Pellham (2 S--Lind."}},
       "game.box:23: the parenthesis at \"(2\" does not close on its line: scorby passes over "
       "\"S--Lind. SF--Pruett.\" and ends the item there [parenthesis]\n"},
      {"a name of no player",
       {{"E--Cole, Quarry", "E--Cole, Quary"}},
       "game.box:21: \"Quary\" of the E item is no player of this game: scorby credits the error "
       "to nobody (the lineup has Quarry on line 6) [no-player]\n"},
      {"an initial that is a keyword", {{"Lind  ", "S Lind"}, {"S--Lind.", "S--S Lind."}}, ""},
      {"an error of a pitcher who does not bat", {{"E--Cole, Quarry", "E--Cole, Okafor"}}, {}},
      {"an error of a pitcher named without his initial",
       {{"E--Cole, Quarry", "E--Cole, Bexley"}},
       {}},
      {"a batting notes item left open",
       {{"SF--Pruett.", "SF--Pruett"}},
       "game.box:25: the SF item is still open where the batting notes end (a period missing?): "
       "scorby reads the next game's batting notes as names of it [item-left-open]\n"},
      {"a pitching notes item left open",
       {{"\nUMPIRES", "\nBALK--Halvorsen\nUMPIRES"}},
       "game.box:39: the BALK item is still open where the pitching notes end (a period missing?): "
       "scorby reads the next game's pitching notes as names of it [item-left-open]\n"},
      {"the line score without the home club's line",
       {{"Toronto       000", "Toront       000"}},
       "game.box:19: \"Toront\" is no city of this game (closest: Toronto), so the line score does "
       "not end here: scorby reads on to a line that begins with \"Toronto\" [line-score]\n"
       "game.box:22: the line score has no line of Toronto that scorby can read: it passes over "
       "lines 19 to 21 and ends the line score here, at the first line that begins with "
       "\"Toronto\" (follows from line 19) [line-score]\n"
       "game.box:23: \"Sutcliffe\", a batter of this game, stands between items (a keyword or a "
       "comma missing before it?): scorby passes it over (follows from line 19) "
       "[name-between-items]\n"
       "game.box:26: the pitchers of Kansas City have HR 1, the notes credit the batters of "
       "Toronto with HR 0: scorby counts both, so its batting and pitching reports disagree "
       "(follows from line 19) [pitched-vs-notes]\n"
       "game.box:30: the pitchers of Toronto have HR 1, the notes credit the batters of Kansas "
       "City with HR 0: scorby counts both, so its batting and pitching reports disagree (follows "
       "from line 19) [pitched-vs-notes]\n"},
      {"pitchers' hits against TOTALS",
       {{"Okafor              1 1-3  1", "Okafor              1 1-3  2"}},
       "game.box:26: the pitchers of Kansas City allowed H 8, the TOTALS of Toronto say H 7: "
       "scorby counts the pitcher lines [pitched-vs-totals]\n"},
      {"pitchers' strikeouts against the notes",
       {{"SO--Pellham, Keane 2", "SO--Pellham, Keane"}},
       "game.box:30: the pitchers of Toronto have SO 8, the notes credit the batters of Kansas "
       "City with SO 7: scorby counts both, so its batting and pitching reports disagree "
       "[pitched-vs-notes]\n"},
      // Box scores may name a player once for each steal, each with his count so far.
      {"a season count that does not follow",
       {{"Third, Mabry.\n", "Third, Mabry.\n\n" + edit(second_game(another_day(clean_game())),
                                                       "Vintner (5)", "Vintner (6)")}},
       "game.box:59: Vintner's season HR count 6 should be 5, after 4 on line 22 and 1 HR since (a "
       "game missing, read twice or out of order between the two?): scorby adds up the games as "
       "it is given them [season-count]\n",
       2},
      {"a decision written (W 2-0)",
       {{"(W,2-0)", "(W 2-0)"}},
       "game.box:31: the decision \"(W 2-0)\" of R Bexley is not written (W,w-l): scorby still "
       "counts the win [decision]\n"},
      {"a decision in lower case",
       {{"(W,2-0)", "(w,2-0)"}},
       "game.box:31: unknown decision \"(w,2-0)\" of R Bexley (only capitals count): scorby counts "
       "no win, loss or save [decision]\n"
       "game.box:25: the pitcher lines hold no win and 1 loss, where a game has one of each: "
       "scorby counts them as written (follows from line 31) [decisions]\n"},
      {"two wins",
       {{"(S,4)", "(W,4-1)"}},
       "game.box:25: the pitcher lines hold 2 wins and 1 loss, where a game has one of each: "
       "scorby counts them as written [decisions]\n"},
      {"a save written (S 4)",
       {{"(S,4)", "(S 4)"}},
       "game.box:32: the decision \"(S 4)\" of Tamsin is not written (S,n): scorby still counts "
       "the save [decision]\n"},
      {"a pitcher line with too few figures",
       {{"Nilsen                1    1  1  1  0  2  0",
         "Nilsen                1    1  1  1  0  2"}},
       "game.box:29: a pitcher line with too few figures (innings and six more): scorby drops it "
       "[pitcher-line-dropped]\n"
       "game.box:26: the pitchers of Kansas City allowed H 6, R 3, the TOTALS of Toronto say H 7, "
       "R 4: scorby counts the pitcher lines (follows from line 29) [pitched-vs-totals]\n"
       "game.box:26: the pitchers of Kansas City have SO 5, the notes credit the batters of "
       "Toronto with SO 7: scorby counts both, so its batting and pitching reports disagree "
       "(follows from line 29) [pitched-vs-notes]\n"
       "game.box:26: the pitchers of Kansas City record 21 outs (7.0 innings), where the 9 innings "
       "of Toronto in the line score need 24: scorby counts 7.0 innings (follows from line 29) "
       "[outs]\n"},
      {"pitcher lines without a team heading",
       {{"Kansas City\nHalvorsen", "Halvorsen"}},
       "game.box:26: a pitcher line before any team heading: scorby drops it "
       "[pitcher-line-dropped]\n"
       "game.box:25: the pitcher lines hold 1 win and no loss, where a game has one of each: "
       "scorby counts them as written (follows from line 26) [decisions]\n"
       "game.box:25: the pitchers of Kansas City allowed H 0, R 0, the TOTALS of Toronto say H 7, "
       "R 4: scorby counts the pitcher lines (follows from line 26) [pitched-vs-totals]\n"
       "game.box:25: the pitchers of Kansas City have SO 0, BB 0, HR 0, the notes credit the "
       "batters of Toronto with SO 7, BB 2, HR 1: scorby counts both, so its batting and pitching "
       "reports disagree (follows from line 26) [pitched-vs-notes]\n"
       "game.box:25: the pitchers of Kansas City record 0 outs (0.0 innings), where the 9 innings "
       "of Toronto in the line score need 24: scorby counts 0.0 innings (follows from line 26) "
       "[outs]\n"
       "game.box:35: \"Halvorsen\" of the WP item pitched in no line of this game: scorby credits "
       "the wild pitch to nobody (follows from line 26) [no-player]\n"
       "game.box:27: a pitcher line before any team heading: scorby drops it "
       "[pitcher-line-dropped]\n"
       "game.box:28: a pitcher line before any team heading: scorby drops it "
       "[pitcher-line-dropped]\n"},
      // Headings are of one to three words; pitcher lines of six or more.
      {"team headings of three words and of six",
       {{"Kansas City\nHalvorsen", "Kansas City Royals\nHalvorsen"},
        {"\nToronto\nR Bexley", "\nToronto  9  7  2  2  1\nR Bexley"}},
       "game.box:30: \"Toronto  9  7  2  2  1\" is taken for the team heading of Toronto, since it "
       "begins with the club's first city word: scorby counts nothing of the line "
       "[pitcher-as-heading]\n"},
      {"a pitcher line that ends the pitching lines",
       {{"Okafor              1 1-3  1  0  0  1  1  0",
         "Okafor              1 1-3  1  0  0  1  1  0."}},
       "game.box:28: a pitcher line ends the pitching lines (it ends with a period): scorby reads "
       "it, and the lines after it, as notes and counts none of their figures "
       "[pitching-lines-end]\n"
       "game.box:25: the pitcher lines hold no win and 1 loss, where a game has one of each: "
       "scorby counts them as written (follows from line 28) [decisions]\n"
       "game.box:25: the pitchers of Toronto allowed H 0, R 0, the TOTALS of Kansas City say H 7, "
       "R 2: scorby counts the pitcher lines (follows from line 28) [pitched-vs-totals]\n"
       "game.box:25: the pitchers of Toronto have SO 0, BB 0, HR 0, the notes credit the batters "
       "of Kansas City with SO 8, BB 1, HR 1: scorby counts both, so its batting and pitching "
       "reports disagree (follows from line 28) [pitched-vs-notes]\n"
       "game.box:25: the pitchers of Toronto record 0 outs (0.0 innings), where the 9 innings of "
       "Kansas City in the line score need 27: scorby counts 0.0 innings (follows from line 28) "
       "[outs]\n"
       "game.box:26: the pitchers of Kansas City allowed H 5, R 3, the TOTALS of Toronto say H 7, "
       "R 4: scorby counts the pitcher lines (follows from line 28) [pitched-vs-totals]\n"
       "game.box:26: the pitchers of Kansas City have SO 4, BB 1, the notes credit the batters of "
       "Toronto with SO 7, BB 2: scorby counts both, so its batting and pitching reports disagree "
       "(follows from line 28) [pitched-vs-notes]\n"
       "game.box:26: the pitchers of Kansas City record 17 outs (5.2 innings), where the 9 innings "
       "of Toronto in the line score need 24: scorby counts 5.2 innings (follows from line 28) "
       "[outs]\n"},
      {"San Francisco at San Diego", {}, san_diego_pitchers, 1, kSanFranciscoAtSanDiego},
      // San Francisco's line ends the line score, so San Diego's is read
      // among the batting notes.
      {"runs of San Diego's line score's innings",
       {{"000 201 01x - 4", "000 201 02x - 4"}},
       "game.box:19: the runs of San Diego disagree: 4 on the team line, 5 in the line score's "
       "innings, 4 as the line score's total, 4 in TOTALS; scorby reads none of these, it counts "
       "the runs of the entries and the pitcher lines [runs]\n" +
           san_diego_pitchers,
       1,
       kSanFranciscoAtSanDiego},
      {"Seatle 2 at Oakland 4",
       {{"Seattle 2 at", "Seatle 2 at"}},
       "game.box:3: \"Seatle\" is no American League city (closest: Seattle): scorby skips this "
       "game [game-skipped]\n",
       0,
       kSeattleAtOakland},
      {"St. Louis 2 at Montreal 4",
       {{"St Louis 2 at", "St. Louis 2 at"}},
       "game.box:3: \"St. Louis\" is no National League city (closest: St Louis): scorby skips "
       "this game [game-skipped]\n",
       0,
       kStLouisAtMontreal},
      {"a remark without its comma",
       {{"SB--Quarry 2 (9).", "SB--Quarry 2 (9) Moravec (1)."}},
       "game.box:23: the parenthesis at \"(9)\" after Quarry stays open, since a \")\" closes only "
       "with a comma or period after it: scorby passes over \"Moravec (1).\" as part of it and "
       "credits no stolen base to Moravec [parenthesis]\n"},
      {"a remark without its period, before the next item",
       {{"Sutcliffe (11). SB--Quarry 2 (9).", "Sutcliffe (11) SB--Quarry 2 (9), Tolland (1)."}},
       "game.box:23: SB stands inside the parenthesis at \"(11)\" after Sutcliffe, which stays "
       "open, since a \")\" closes only with a comma or period after it (a period missing?): "
       "scorby passes over \"SB--Quarry 2 (9),\"; it also credits the home run, not the stolen "
       "base, to Tolland (TOR) [keyword-in-item]\n"
       "game.box:23: the notes credit Tolland (TOR) with 2 doubles, triples and home runs, more "
       "than his 1 hit: scorby counts them all [extra-base-hits]\n"
       "game.box:26: the pitchers of Kansas City have HR 1, the notes credit the batters of "
       "Toronto with HR 2: scorby counts both, so its batting and pitching reports disagree "
       "(follows from line 23) [pitched-vs-notes]\n"},
      {"a LOB item without its period",
       {{"Toronto 5. 2B--", "Toronto 5 2B--"}},
       "game.box:22: 2B stands inside the LOB item (a period missing before it?): scorby passes "
       "over \"2B--Pellham, Moravec, Tolland.\" [keyword-in-item]\n"},
      {"two names run together",
       {{"Moravec, Tolland.", "Moravec Tolland."}},
       "game.box:22: \"Moravec Tolland.\" of the 2B item runs names together (a comma missing?): "
       "scorby credits the double to Tolland (TOR) and nothing to Moravec [names-run-together]\n"},
      // 3B begins with a digit: it is read as the count.
      {"a keyword inside an item before a two-word name",
       {{"Tolland. 3B--Ostrander.", "Tolland 3B--R Dunmore."}},
       "game.box:22: 3B stands inside the 2B item (a period missing before it?): scorby reads "
       "\"Tolland 3B--R Dunmore\" as the name \"R Dunmore\" and credits the double to R Dunmore "
       "(KC), 3 times (\"3B\" read as a count) [keyword-in-item]\n"},
      {"a notes line given twice",
       {{"WP--Halvorsen. PB--Gaskin. T--2:41. A--21,008.\n",
         "WP--Halvorsen. PB--Gaskin. T--2:41. A--21,008.\nWP--Halvorsen. PB--Gaskin.\n"}},
       "game.box:37: the WP item stands twice in this game (first on line 36; a line given "
       "twice?): scorby counts both [item-twice]\n"
       "game.box:37: the PB item stands twice in this game (first on line 36; a line given "
       "twice?): scorby counts both [item-twice]\n"},
      {"a name given twice in an item",
       {{"Gaskin, Pruett. BB--", "Gaskin, Pruett, Ibarra. BB--"}},
       "game.box:35: Ibarra is named again in the SO item (a line given twice?): scorby credits "
       "him again [named-twice]\n"
       "game.box:26: the pitchers of Kansas City have SO 7, the notes credit the batters of "
       "Toronto with SO 8: scorby counts both, so its batting and pitching reports disagree "
       "(follows from line 35) [pitched-vs-notes]\n"},
      {"a count no game holds",
       {{"SB--Quarry 2 (9)", "SB--Quarry 99999 (9)"}},
       "game.box:23: the count 99999 of Quarry in the SB item is more than a game holds: scorby "
       "credits 99999 to Quarry (TOR) [count]\n"},
      {"a count of none",
       {{"SB--Quarry 2 (9)", "SB--Quarry 0 (9)"}},
       "game.box:23: the count 0 of Quarry in the SB item is no figure: scorby credits 0 to "
       "Quarry (TOR) [count]\n"},
      {"a decision that does not close",
       {{"R Bexley (W,2-0)      7", "R Bexley (W 2-0       7"}},
       "game.box:31: the decision \"(W 2\" of R Bexley does not close: scorby counts the win and "
       "reads the innings from \"0\": 0.0 innings, H 6, R 2, ER 2, BB 1, SO 5, HR 1 [decision]\n"
       "game.box:30: the pitchers of Toronto record 6 outs (2.0 innings), where the 9 innings of "
       "Kansas City in the line score need 27: scorby counts 2.0 innings (follows from line 31) "
       "[outs]\n"},
      {"a decision without its parenthesis",
       {{"R Bexley (W,2-0)      7", "R Bexley W 2-0        7"}},
       "game.box:31: \"R Bexley W 2-0\" writes its decision without a parenthesis: scorby makes up "
       "a pitcher \"Bexley W\", counts no decision and reads 2.0 innings, H 6, R 2, ER 2, BB 1, SO "
       "5, HR 1 [decision]\n"
       "game.box:25: the pitcher lines hold no win and 1 loss, where a game has one of each: "
       "scorby counts them as written (follows from line 31) [decisions]\n"
       "game.box:30: the pitchers of Toronto record 12 outs (4.0 innings), where the 9 innings of "
       "Kansas City in the line score need 27: scorby counts 4.0 innings (follows from line 31) "
       "[outs]\n"},
      {"thirds of 3 or more",
       {{"Halvorsen (L,1-2)   5 2-3", "Halvorsen (L,1-2)     7-3"}},
       "game.box:27: the innings \"7-3\" of Halvorsen hold 7 thirds: scorby counts 2.1 innings, H "
       "5, R 3, ER 3, BB 1, SO 4, HR 1 [pitcher-figures]\n"
       "game.box:26: the pitchers of Kansas City record 14 outs (4.2 innings), where the 9 innings "
       "of Toronto in the line score need 24: scorby counts 4.2 innings (follows from line 27) "
       "[outs]\n"},
      {"innings that are no thirds",
       {{"Okafor              1 1-3", "Okafor              1 1-2"}},
       "game.box:28: the innings \"1 1-2\" of Okafor are no thirds: scorby counts 1.1 innings, H "
       "1, R 0, ER 0, BB 1, SO 1, HR 0 [pitcher-figures]\n"},
      {"a pitcher line lost",
       {{"Okafor              1 1-3  1  0  0  1  1  0\n", ""}},
       "game.box:26: the pitchers of Kansas City allowed H 6, the TOTALS of Toronto say H 7: "
       "scorby counts the pitcher lines [pitched-vs-totals]\n"
       "game.box:26: the pitchers of Kansas City have SO 6, BB 1, the notes credit the batters of "
       "Toronto with SO 7, BB 2: scorby counts both, so its batting and pitching reports disagree "
       "[pitched-vs-notes]\n"
       "game.box:26: the pitchers of Kansas City record 20 outs (6.2 innings), where the 9 innings "
       "of Toronto in the line score need 24: scorby counts 6.2 innings [outs]\n"},
      {"earned runs that are no number",
       {{"Nilsen                1    1  1  1  0  2  0",
         "Nilsen                1    1  1  1x 0  2  0"}},
       "game.box:29: the ER figure \"1x\" of Nilsen is no number: scorby counts it as 1 "
       "[pitcher-figures]\n"},
      // A non-number fifth or sixth word ends the pitching lines.
      {"a pitcher line's fifth word no number",
       {{"Nilsen                1    1  1  1", "Nilsen                1    1  1  x"}},
       "game.box:29: a pitcher line ends the pitching lines (its fifth or sixth word is no "
       "figure): scorby reads it, and the lines after it, as notes and counts none of their "
       "figures [pitching-lines-end]\n"
       "game.box:25: the pitcher lines hold no win and 1 loss, where a game has one of each: "
       "scorby counts them as written (follows from line 29) [decisions]\n"
       "game.box:25: the pitchers of Toronto allowed H 0, R 0, the TOTALS of Kansas City say H 7, "
       "R 2: scorby counts the pitcher lines (follows from line 29) [pitched-vs-totals]\n"
       "game.box:25: the pitchers of Toronto have SO 0, BB 0, HR 0, the notes credit the batters "
       "of Kansas City with SO 8, BB 1, HR 1: scorby counts both, so its batting and pitching "
       "reports disagree (follows from line 29) [pitched-vs-notes]\n"
       "game.box:25: the pitchers of Toronto record 0 outs (0.0 innings), where the 9 innings of "
       "Kansas City in the line score need 27: scorby counts 0.0 innings (follows from line 29) "
       "[outs]\n"
       "game.box:26: the pitchers of Kansas City allowed H 6, R 3, the TOTALS of Toronto say H 7, "
       "R 4: scorby counts the pitcher lines (follows from line 29) [pitched-vs-totals]\n"
       "game.box:26: the pitchers of Kansas City have SO 5, the notes credit the batters of "
       "Toronto with SO 7: scorby counts both, so its batting and pitching reports disagree "
       "(follows from line 29) [pitched-vs-notes]\n"
       "game.box:26: the pitchers of Kansas City record 21 outs (7.0 innings), where the 9 innings "
       "of Toronto in the line score need 24: scorby counts 7.0 innings (follows from line 29) "
       "[outs]\n"},
      {"earned runs above the runs",
       {{"Okafor              1 1-3  1  0  0", "Okafor              1 1-3  1  0  2"}},
       "game.box:28: Okafor has ER 2, more than his R 0: scorby counts both [pitcher-figures]\n"},
      {"a name holding a position",
       {{"Danforth        1b", "Danforth ph-1b    "}},
       "game.box:9: the name \"Danforth ph\" holds the position \"ph\": scorby credits the entry "
       "to a player \"Danforth ph\" [made-up-name]\n"},
      {"a name holding a footnote",
       {{"Farrow          ph", "a-Farrow        ph"}},
       "game.box:15: the name \"a-Farrow\" begins with the footnote \"a\": scorby credits the "
       "entry to a player \"a Farrow\" [made-up-name]\n"},
      {"a name holding a byte 0xFF",
       {{"Gaskin          c ",
         "Gask\xff"
         "in         c "}},
       "game.box:13: the name \"Gask\xffin\" holds a byte 0xFF: scorby credits the entry to a "
       "player \"Gask\xffin\" [made-up-name]\n"
       "game.box:26: the pitchers of Kansas City have SO 7, BB 2, the notes credit the batters of "
       "Toronto with SO 6, BB 1: scorby counts both, so its batting and pitching reports disagree "
       "(follows from line 13) [pitched-vs-notes]\n"
       "game.box:35: \"Gaskin\" of the SO item is no player of this game: scorby credits the "
       "strikeout to nobody (the lineup has Gask\xffin on line 13) (follows from line 13) "
       "[no-player]\n"
       "game.box:35: \"Gaskin\" of the BB item is no player of this game: scorby credits the walk "
       "to nobody (the lineup has Gask\xffin on line 13) (follows from line 13) [no-player]\n"
       "game.box:36: \"Gaskin\" of the PB item is no player of this game: scorby credits the "
       "passed ball to nobody (the lineup has Gask\xffin on line 13) (follows from line 13) "
       "[no-player]\n"},
      {"a pitcher's name holding a colon",
       {{"Nilsen               ", "Nil\\:sen             "}},
       "game.box:29: the name \"Nil\\:sen\" holds \":\": scorby credits the line to a pitcher "
       "\"Nil:sen\" [made-up-name]\n"},
      {"a pitcher's name holding a digit",
       {{"Okafor              1 1-3", "Oka4or              1 1-3"}},
       "game.box:28: the name \"Oka4or\" holds the digit \"4\": scorby credits the line to a "
       "pitcher \"Oka4or\" [made-up-name]\n"},
      {"a byte 26 with text after it",
       {{"Toronto\nR Bexley", "\x1aToronto\nR Bexley"}},
       "game.box:30: a byte 26 (Ctrl-Z) ends the data here: scorby reads nothing of the 260 "
       "characters of text after it [text-after-ctrl-z]\n"
       "game.box:25: the pitcher lines hold no win and 1 loss, where a game has one of each: "
       "scorby counts them as written (follows from line 30) [decisions]\n"
       "game.box:25: the pitchers of Toronto allowed H 0, R 0, the TOTALS of Kansas City say H 7, "
       "R 2: scorby counts the pitcher lines (follows from line 30) [pitched-vs-totals]\n"
       "game.box:25: the pitchers of Toronto have HR 0, the notes credit the batters of Kansas "
       "City with HR 1: scorby counts both, so its batting and pitching reports disagree (follows "
       "from line 30) [pitched-vs-notes]\n"
       "game.box:25: the pitchers of Toronto record 0 outs (0.0 innings), where the 9 innings of "
       "Kansas City in the line score need 27: scorby counts 0.0 innings (follows from line 30) "
       "[outs]\n"
       "game.box:29: the data ends inside a game, before its UMPIRES line: scorby counts the game "
       "up to here (follows from line 30) [file-cut-short]\n"},
      {"the data ending inside the lineups",
       {{"TOTALS             31", "\x1a"}},
       "game.box:16: a byte 26 (Ctrl-Z) ends the data here: scorby reads nothing of the 576 "
       "characters of text after it [text-after-ctrl-z]\n"
       "game.box:15: the data ends inside a game's lineups, before its TOTALS line: scorby counts "
       "the entries before it, and no notes or pitcher line of the game (follows from line 16) "
       "[file-cut-short]\n"},
      {"the last game without its IP line",
       {{"                    IP  H  R ER BB SO HR\n", ""}},
       "game.box:33: \"Pellham\", a batter of this game, stands between items (a keyword or a "
       "comma missing before it?): scorby passes it over [name-between-items]\n"
       "game.box:34: \"Sutcliffe\", a batter of this game, stands between items (a keyword or a "
       "comma missing before it?): scorby passes it over [name-between-items]\n"
       "game.box:35: \"Gaskin\", a batter of this game, stands between items (a keyword or a comma "
       "missing before it?): scorby passes it over [name-between-items]\n"
       "game.box:37: the data ends inside a game's batting notes, before its IP line: scorby "
       "counts the game up to here, and no pitcher line of it [file-cut-short]\n"},
      {"the last game without its UMPIRES line",
       {{"UMPIRES--Home, Ferrand; First, Olsen; Second, Pike; Third, Mabry.\n", ""}},
       "game.box:37: the data ends inside a game, before its UMPIRES line: scorby counts the game "
       "up to here [file-cut-short]\n"},
      {"the file cut short inside its last UMPIRES line",
       {{"Pike; Third, Mabry.\n", "Pike; Th"}},
       "game.box:38: the data ends inside this UMPIRES line, before its period (a file cut "
       "short?): any games after it are not in the file [file-cut-short]\n"},
      {"the file cut short inside the next game's team line",
       {{"Pike; Third, Mabry.\n", "Pike; Third, Mabry.\n\n\nKansas Ci"}},
       "game.box:41: the data ends inside \"Kansas Ci\", a line that scorby reads nothing of (a "
       "file cut short?): any games after it are not in the file [file-cut-short]\n"},
      {"an en dash",
       {{"SB--Quarry", "SB\u2013Quarry"}},
       "game.box:23: \"SB\xe2\x80\x93Quarry\" holds an en dash (U+2013) where a hyphen belongs: "
       "scorby does not split the word there [line-bytes]\n"},
      {"a non-breaking space",
       {{"S--Lind.", "S--\u00a0Lind."}},
       "game.box:23: \"\xc2\xa0Lind.\" holds a non-breaking space (U+00A0) where a blank belongs: "
       "scorby does not split the word there [line-bytes]\n"
       "game.box:23: \"\xc2\xa0Lind\" of the S item is no player of this game: scorby credits the "
       "sacrifice to nobody [no-player]\n"},
      {"a byte-order mark inside the file",
       {{"E--Cole, Quarry", "\ufeffE--Cole, Quarry"}},
       "game.box:21: \"\xef\xbb\xbf"
       "E\" holds a byte-order mark (U+FEFF): scorby reads it as part of the word [line-bytes]\n"
       "game.box:21: \"Cole\", a batter of this game, stands between items (a keyword or a comma "
       "missing before it?): scorby passes it over [name-between-items]\n"},
      {"a notes line longer than scorby reads",
       {{"A--21,008.", "A--21,008.                                                BALK--Okafor."}},
       "game.box:36: the line runs past the 98 characters that scorby reads: it passes over "
       "\"--Okafor.\" [long-line]\n"
       "game.box:38: the BALK item is still open where the pitching notes end (a period missing?): "
       "scorby reads the next game's pitching notes as names of it (follows from line 36) "
       "[item-left-open]\n"},
      // The error of a pitcher that the lower-case IP left unread comes after it.
      {"IP in lower case before an error of a pitcher",
       {{"  IP  H", "  ip  H"}, {"E--Cole, Quarry", "E--Cole, Okafor"}},
       "game.box:25: \"ip\" is written in lower case, so scorby does not read it as IP: it reads "
       "the pitcher lines and the pitching notes as batting notes, up to an IP line "
       "[keyword-case]\n"
       "game.box:25: the HR item stands twice in this game (first on line 22; a line given "
       "twice?): scorby counts both [item-twice]\n"
       "game.box:21: \"Okafor\" of the E item is no player of this game: scorby credits the error "
       "to nobody (follows from line 25) [no-player]\n"
       "game.box:26: \"Kansas City\" of the HR item is no player of this game: scorby credits the "
       "home run to nobody (follows from line 25) [no-player]\n"
       "game.box:27: the parenthesis at \"(L,1\" after Halvorsen stays open, since a \")\" closes "
       "only with a comma or period after it: scorby passes over \"5 2-3  5  3  3  1  4  1\" and "
       "the notes after it up to a closing parenthesis (follows from line 25) [parenthesis]\n"
       "game.box:27: \"Halvorsen\" of the HR item is no player of this game: scorby credits the "
       "home run to nobody (follows from line 25) [no-player]\n"
       "game.box:27: the parenthesis at \"(L,1\" does not close on its line: scorby passes over "
       "\"Okafor              1 1-3  1  0  0  1  1  0\" on line 28 and ends the item there "
       "(follows from line 25) [parenthesis]\n"
       "game.box:34: \"Pellham\", a batter of this game, stands between items (a keyword or a "
       "comma missing before it?): scorby passes it over (follows from line 25) "
       "[name-between-items]\n"
       "game.box:35: \"Sutcliffe\", a batter of this game, stands between items (a keyword or a "
       "comma missing before it?): scorby passes it over (follows from line 25) "
       "[name-between-items]\n"
       "game.box:36: \"Gaskin\", a batter of this game, stands between items (a keyword or a comma "
       "missing before it?): scorby passes it over (follows from line 25) [name-between-items]\n"
       "game.box:38: the data ends inside a game's batting notes, before its IP line: scorby "
       "counts the game up to here, and no pitcher line of it (follows from line 25) "
       "[file-cut-short]\n"},
      {"TOTALS in lower case",
       {{"TOTALS             31  2  7  2   TOTALS", "Totals             31  2  7  2   TOTALS"}},
       "game.box:16: \"Totals\" is written in lower case, so scorby does not read it as TOTALS: it "
       "reads the lines from here on as lineup lines, up to a TOTALS line [keyword-case]\n"
       "game.box:16: \"Totals             31  2  7  2   TOTALS\" has at bats of two digits: scorby "
       "makes it a player \"Totals\" at position \"31\" and credits him 2 AB, 7 R, 2 H, 0 BI "
       "[lineup-figures]\n"
       "game.box:18: scorby cannot tell the name in \"Kansas City   010 000 100 - 2\", since none "
       "of its third to fifth words is a one-digit at bats figure: it drops the rest of the line "
       "(follows from line 16) [lineup-line]\n"
       "game.box:19: \"Toronto       000 201 01x - 4\" is a lineup line of fewer than six words: "
       "scorby passes over its figures (follows from line 16) [lineup-line]\n"
       "game.box:21: scorby cannot tell the name in \"E--Cole, Quarry. DP--Kansas City 1, Toronto "
       "1. LOB--Kansas City 6,\", since none of its third to fifth words is a one-digit at bats "
       "figure: it drops the rest of the line (follows from line 16) [lineup-line]\n"
       "game.box:22: scorby cannot tell the name in \"Toronto 5. 2B--Pellham, Moravec, Tolland. "
       "3B--Ostrander. HR--Vintner (4),\", since none of its third to fifth words is a one-digit "
       "at bats figure: it drops the rest of the line (follows from line 16) [lineup-line]\n"
       "game.box:23: scorby cannot tell the name in \"(2). S--Lind. SF--Pruett.\", since none of "
       "its third to fifth words is a one-digit at bats figure: it drops the rest of the line "
       "(follows from line 16) [lineup-line]\n"
       "game.box:23: \"Sutcliffe (11). SB--Quarry 2 (9). CS--Pellham\" has \"(9).\" where a figure "
       "of (11). SB belongs (one missing?): scorby counts it as 0 and reads the rest of the line "
       "out of place (follows from line 16) [lineup-figures]\n"
       "game.box:25: scorby cannot tell the name in \"IP  H  R ER BB SO HR\", since none of its "
       "third to fifth words is a one-digit at bats figure: it drops the rest of the line (follows "
       "from line 16) [lineup-line]\n"
       "game.box:27: the name \"Halvorsen (L,1\" holds \"(\": scorby credits the entry to a player "
       "\"Halvorsen (L,1\" (follows from line 16) [made-up-name]\n"
       "game.box:27: \"3  3  1  4  1\" has a number among its name words: scorby makes it a player "
       "\"3\" at position \"3\" and credits him 1 AB, 4 R, 1 H, 0 BI (follows from line 16) "
       "[lineup-figures]\n"
       "game.box:28: \"0  1  1  0\" has a number among its name words: scorby makes it a player "
       "\"0\" at position \"1\" and credits him 1 AB, 0 R, 0 H, 0 BI (follows from line 16) "
       "[lineup-figures]\n"
       "game.box:29: \"2  0\" after the first entry is too short for an entry: scorby drops it "
       "(follows from line 16) [lineup-line]\n"
       "game.box:31: \"1  5  1\" after the first entry is too short for an entry: scorby drops it "
       "(follows from line 16) [lineup-line]\n"
       "game.box:31: the name \"R Bexley (W,2\" holds \"(\": scorby credits the entry to a player "
       "\"Bexley (W,2\" (follows from line 16) [made-up-name]\n"
       "game.box:32: \"0  3  0\" after the first entry is too short for an entry: scorby drops it "
       "(follows from line 16) [lineup-line]\n"
       "game.box:34: scorby cannot tell the name in \"SO--Pellham, Keane 2, Abernethy 2, Cole, "
       "Farrow, Marlow, Quarry,\", since none of its third to fifth words is a one-digit at bats "
       "figure: it drops the rest of the line (follows from line 16) [lineup-line]\n"
       "game.box:35: scorby cannot tell the name in \"Sutcliffe 2, Ibarra 2, Gaskin, Pruett. "
       "BB--Ibarra, Gaskin, Keane.\", since none of its third to fifth words is a one-digit at "
       "bats figure: it drops the rest of the line (follows from line 16) [lineup-line]\n"
       "game.box:36: scorby cannot tell the name in \"WP--Halvorsen. PB--Gaskin. T--2:41. "
       "A--21,008.\", since none of its third to fifth words is a one-digit at bats figure: it "
       "drops the rest of the line (follows from line 16) [lineup-line]\n"
       "game.box:38: scorby cannot tell the name in \"UMPIRES--Home, Ferrand; First, Olsen; "
       "Second, Pike; Third, Mabry.\", since none of its third to fifth words is a one-digit at "
       "bats figure: it drops the rest of the line (follows from line 16) [lineup-line]\n"
       "game.box:38: the data ends inside a game's lineups, before its TOTALS line: scorby counts "
       "the entries before it, and no notes or pitcher line of the game (follows from line 16) "
       "[file-cut-short]\n"},
      {"a misspelt visiting city in the line score",
       {{"Kansas City   010", "Kansas Cty    010"}},
       "game.box:18: \"Kansas Cty\" is no city of this game (closest: Kansas City): scorby passes "
       "the line over, as it passes over the visiting club's line [line-score]\n"},
      {"runners left on base too few for the plate appearances",
       {{"LOB--Kansas City 6,", "LOB--Kansas City 2,"}},
       "game.box:21: the batters of Kansas City come to the plate more often than the box score "
       "allows: AB 31 + BB 1 + S and SF 1 = 33, more than R 2 + LOB 2 + 27 outs = 31: scorby "
       "counts them as written [proof]\n"},
      // The LOB item's city is read in any letter case.
      {"runners left on base too few, the city in capitals",
       {{"LOB--Kansas City 6,", "LOB--KANSAS CITY 2,"}},
       "game.box:21: the batters of Kansas City come to the plate more often than the box score "
       "allows: AB 31 + BB 1 + S and SF 1 = 33, more than R 2 + LOB 2 + 27 outs = 31: scorby "
       "counts them as written [proof]\n"},
      {"the win and the loss of the wrong sides",
       {{"(L,1-2)", "(W,1-2)"}, {"(W,2-0)", "(L,2-0)"}},
       "game.box:27: the win of Halvorsen goes to Kansas City, which lost the game: scorby counts "
       "it as written [decisions]\n"
       "game.box:31: the loss of R Bexley goes to Toronto, which won the game: scorby counts it as "
       "written [decisions]\n"},
      {"a save of the losing side, and a second save",
       {{"Nilsen               ", "Nilsen (S,1)         "}},
       "game.box:29: the save of Nilsen goes to Kansas City, which lost the game: scorby counts it "
       "as written [decisions]\n"
       "game.box:32: a second save in the game (the first is on line 29): scorby counts both "
       "[decisions]\n"},
      {"a save of the winner",
       {{"Tamsin (S,4)    ", "R Bexley (S,4)  "}},
       "game.box:32: R Bexley has both the win and the save: scorby counts both [decisions]\n"},
      {"extra-base hits above the hits",
       {{"2B--Pellham,", "2B--Pellham 3,"}},
       "game.box:22: the notes credit Pellham (KC) with 3 doubles, triples and home runs, more "
       "than his 2 hits: scorby counts them all [extra-base-hits]\n"},
      {"a line score's hits and errors",
       {{"Kansas City   010 000 100 - 2", "Kansas City   010 000 100 - 2 8 2"}},
       "game.box:18: the line score gives Kansas City H 8, E 2, its TOTALS and the E item H 7, E "
       "1: scorby reads no figure of the line score [line-score]\n"},
      {"a line score's hits alone",
       {{"Kansas City   010 000 100 - 2", "Kansas City   010 000 100 - 2 8 1"}},
       "game.box:18: the line score gives Kansas City H 8, its TOTALS and the E item H 7: scorby "
       "reads no figure of the line score [line-score]\n"},
      {"a line score's errors alone",
       {{"Kansas City   010 000 100 - 2", "Kansas City   010 000 100 - 2 7 2"}},
       "game.box:18: the line score gives Kansas City E 2, its TOTALS and the E item E 1: scorby "
       "reads no figure of the line score [line-score]\n"},
      {"runs allowed against TOTALS, the hits agreeing",
       {{"Tamsin (S,4)          2    1  0", "Tamsin (S,4)          2    1  1"}},
       "game.box:30: the pitchers of Toronto allowed R 3, the TOTALS of Kansas City say R 2: "
       "scorby counts the pitcher lines [pitched-vs-totals]\n"},
      {"a walk the notes do not credit",
       {{"BB--Ibarra, Gaskin, Keane.", "BB--Ibarra, Gaskin."}},
       "game.box:30: the pitchers of Toronto have BB 1, the notes credit the batters of Kansas "
       "City with BB 0: scorby counts both, so its batting and pitching reports disagree "
       "[pitched-vs-notes]\n"},
      {"a line score's hits and errors that agree",
       {{"Kansas City   010 000 100 - 2", "Kansas City   010 000 100 - 2 7 1"},
        {"01x - 4", "01x - 4 7 1"}},
       ""},
      {"a hold and a blown save",
       {{"Okafor             ", "Okafor (H,1)       "},
        {"Nilsen              ", "Nilsen (BS,1)      "}},
       ""},
      // A pitcher's initial S in the E item is no keyword.
      {"an error of a pitcher with the initial S",
       {{"Nilsen               ", "S Zananworth         "},
        {"E--Cole, Quarry", "E--Cole, S Zananworth"}},
       ""},
      {"an error of a pitcher with the initial E, first in the item",
       {{"Nilsen               ", "E McDonald           "},
        {"E--Cole, Quarry", "E--E McDonald, Cole, Quarry"}},
       ""},
      // Names that still parse, as another player's.
      {"a stray character in a pitcher line's name",
       {{"Okafor              1 1-3", "Okafor '            1 1-3"}},
       "game.box:28: the name \"Okafor '\" ends in an empty word (a stray quote?): scorby credits "
       "the line to a pitcher \"Okafor \" [made-up-name]\n"},
      {"a lineup name of one letter",
       {{"R Dunmore       ss  4", "R               ss  4"}},
       "game.box:7: the name \"R\" is a single letter: scorby credits the entry to a player "
       "\"R\" [made-up-name]\n"},
      {"a lineup name that ends in an initial",
       {{"Vintner         1b  4", "Rich Vintner J. 1b  4"}},
       "game.box:9: the name \"Rich Vintner J.\" ends in \"J.\", which scorby reads as a last "
       "name: scorby credits the entry to a player \"Vintner J.\" [made-up-name]\n"
       "game.box:22: \"Vintner\" of the HR item is no player of this game: scorby credits the home "
       "run to nobody (follows from line 9) [no-player]\n"
       "game.box:30: the pitchers of Toronto have HR 1, the notes credit the batters of Kansas "
       "City "
       "with HR 0: scorby counts both, so its batting and pitching reports disagree (follows from "
       "line 9) [pitched-vs-notes]\n"},
      {"an error of a pitcher credited to a batter of his last name",
       {{"Nilsen              ", "B Marlow            "},
        {"E--Cole, Quarry", "E--Cole, B Marlow, Quarry"}},
       "game.box:21: \"B Marlow\" of the E item is the pitcher of line 29, but scorby credits the "
       "error to Marlow (KC), the batter it finds by that last name [error-moved]\n"},
      // Lines that scorby reads past, whose names are no lost figures.
      {"hit-by-pitch items in the pitching notes",
       {{"WP--Halvorsen.", "WP--Halvorsen. HBP--by Halvorsen (J Moravec),\nby R Bexley (Keane)."}},
       ""},
      {"a pitcher who batted and pitched to batters without an out",
       {{"Farrow          ph", "Nilsen          p "},
        {"Abernethy 2, Cole, Farrow", "Abernethy 2, Cole, Nilsen"},
        {"Tamsin (S,4)          2    1  0  0  0  3  0\n",
         "Tamsin (S,4)          2    1  0  0  0  3  0\nNilsen pitched to 2 batters in the 9th.\n"}},
       "",
       1,
       kStLouisAtMontreal},
      {"names of three words on a lineup line and in the notes",
       {{"Lind            2b", "Marlo Ray Lind  2b"}, {"S--Lind", "S--Marlo Ray Lind"}},
       ""},

      {"a lineup line given twice",
       {{"Farrow          ph  1  0  0  0\n",
         "Farrow          ph  1  0  0  0\nFarrow          ph  1  0  0  0\n"}},
       "game.box:16: the line repeats line 15 (a line given twice?): scorby counts its entries "
       "again [line-twice]\n"
       "game.box:17: the entries of Kansas City add up to AB 32, its TOTALS say AB 31: scorby "
       "counts the entries (follows from line 16) [totals]\n"},
      {"a pitcher line given twice",
       {{"Nilsen                1    1  1  1  0  2  0\n",
         "Nilsen                1    1  1  1  0  2  0\nNilsen                1    1  1  1  0  2  "
         "0\n"}},
       "game.box:30: the line repeats line 29 (a line given twice?): scorby counts the pitcher "
       "again [line-twice]\n"
       "game.box:26: the pitchers of Kansas City allowed H 8, R 5, the TOTALS of Toronto say H 7, "
       "R 4: scorby counts the pitcher lines (follows from line 30) [pitched-vs-totals]\n"
       "game.box:26: the pitchers of Kansas City have SO 9, the notes credit the batters of "
       "Toronto with SO 7: scorby counts both, so its batting and pitching reports disagree "
       "(follows from line 30) [pitched-vs-notes]\n"
       "game.box:26: the pitchers of Kansas City record 27 outs (9.0 innings), where the 9 innings "
       "of Toronto in the line score need 24: scorby counts 9.0 innings (follows from line 30) "
       "[outs]\n"},
      {"the IP line and a heading run together",
       {{"IP  H  R ER BB SO HR\nKansas City\n", "IP  H  R ER BB SO HR Kansas City\n"}},
       "game.box:25: the IP line holds \"Kansas City\" after its columns (a line end lost?): "
       "scorby passes it over [ip-line]\n"
       "game.box:25: the pitcher lines hold 1 win and no loss, where a game has one of each: "
       "scorby counts them as written [decisions]\n"
       "game.box:25: the pitchers of Kansas City allowed H 0, R 0, the TOTALS of Toronto say H 7, "
       "R 4: scorby counts the pitcher lines [pitched-vs-totals]\n"
       "game.box:25: the pitchers of Kansas City have SO 0, BB 0, HR 0, the notes credit the "
       "batters of Toronto with SO 7, BB 2, HR 1: scorby counts both, so its batting and pitching "
       "reports disagree [pitched-vs-notes]\n"
       "game.box:25: the pitchers of Kansas City record 0 outs (0.0 innings), where the 9 innings "
       "of Toronto in the line score need 24: scorby counts 0.0 innings [outs]\n"
       "game.box:26: a pitcher line before any team heading: scorby drops it (follows from line "
       "25) [pitcher-line-dropped]\n"
       "game.box:27: a pitcher line before any team heading: scorby drops it (follows from line "
       "25) [pitcher-line-dropped]\n"
       "game.box:28: a pitcher line before any team heading: scorby drops it (follows from line "
       "25) [pitcher-line-dropped]\n"
       "game.box:35: \"Halvorsen\" of the WP item pitched in no line of this game: scorby credits "
       "the wild pitch to nobody (follows from line 25) [no-player]\n"},
      {"the line score's lines run together",
       {{"2\nToronto       000", "2 Toronto       000"}},
       "game.box:18: the line score's line of Kansas City runs on into \"Toronto       000 201 01x "
       "- 4\" (a line end lost?): scorby reads on to a line that begins with \"Toronto\" "
       "[line-score]\n"
       "game.box:21: the line score has no line of Toronto that scorby can read: it passes over "
       "lines 19 to 20 and ends the line score here, at the first line that begins with "
       "\"Toronto\" (follows from line 18) [line-score]\n"
       "game.box:22: \"Sutcliffe\", a batter of this game, stands between items (a keyword or a "
       "comma missing before it?): scorby passes it over (follows from line 18) "
       "[name-between-items]\n"
       "game.box:25: the pitchers of Kansas City have HR 1, the notes credit the batters of "
       "Toronto with HR 0: scorby counts both, so its batting and pitching reports disagree "
       "(follows from line 18) [pitched-vs-notes]\n"
       "game.box:29: the pitchers of Toronto have HR 1, the notes credit the batters of Kansas "
       "City with HR 0: scorby counts both, so its batting and pitching reports disagree (follows "
       "from line 18) [pitched-vs-notes]\n"},
      {"the pitching lines ending before any pitcher line",
       {{"\nKansas City\nHalvorsen", "\nKansas City pitchers, 3 used\nHalvorsen"}},
       "game.box:26: the pitching lines end here, before any pitcher line (it holds four or five "
       "words): scorby reads this line and the lines after it as pitching notes "
       "[pitching-lines-end]\n"
       "game.box:25: the pitcher lines hold no win and no loss, where a game has one of each: "
       "scorby counts them as written (follows from line 26) [decisions]\n"
       "game.box:25: the pitchers of Kansas City allowed H 0, R 0, the TOTALS of Toronto say H 7, "
       "R 4: scorby counts the pitcher lines (follows from line 26) [pitched-vs-totals]\n"
       "game.box:25: the pitchers of Kansas City have SO 0, BB 0, HR 0, the notes credit the "
       "batters of Toronto with SO 7, BB 2, HR 1: scorby counts both, so its batting and pitching "
       "reports disagree (follows from line 26) [pitched-vs-notes]\n"
       "game.box:25: the pitchers of Toronto allowed H 0, R 0, the TOTALS of Kansas City say H 7, "
       "R 2: scorby counts the pitcher lines (follows from line 26) [pitched-vs-totals]\n"
       "game.box:25: the pitchers of Toronto have SO 0, BB 0, HR 0, the notes credit the batters "
       "of Kansas City with SO 8, BB 1, HR 1: scorby counts both, so its batting and pitching "
       "reports disagree (follows from line 26) [pitched-vs-notes]\n"
       "game.box:25: the pitchers of Kansas City record 0 outs (0.0 innings), where the 9 innings "
       "of Toronto in the line score need 24: scorby counts 0.0 innings (follows from line 26) "
       "[outs]\n"
       "game.box:25: the pitchers of Toronto record 0 outs (0.0 innings), where the 9 innings of "
       "Kansas City in the line score need 27: scorby counts 0.0 innings (follows from line 26) "
       "[outs]\n"
       "game.box:36: \"Halvorsen\" of the WP item pitched in no line of this game: scorby credits "
       "the wild pitch to nobody (follows from line 26) [no-player]\n"},
      {"a period missing at the end of a line, before the next line's keyword",
       {{"Gaskin, Keane.\n", "Gaskin, Keane\n"}},
       "game.box:35: WP, opening line 36, stands inside the BB item (a period missing at the end "
       "of this line?): scorby reads \"WP--Halvorsen\" as the name \"WP Halvorsen\" and credits "
       "the walk to nobody [keyword-in-item]\n"},
  };
  for (const PlantedFault& fault : faults) {
    std::string game = clean_game();
    // The clubs change first and in the whole text, so the edits after them are written with the
    // new names. In the other order an edit that misspells "Kansas City" in one place would leave
    // a word that this replacement no longer finds.
    for (const auto& [old, new_text] : fault.clubs) game = edit_all(game, old, new_text);
    // edit fails the test when its old text is missing, so a change to the sample game that makes
    // a row's fault vanish is noticed even in the rows that expect no finding.
    for (const auto& [old, new_text] : fault.edits) game = edit(game, old, new_text);
    // The same name is written over in each round, which lets all rows write "game.box" in their
    // findings.
    write("game.box", game);
    const RunResult r = run({"game.box"});
    // The proof rows show how close a figure may come. In the clean game Kansas City's AB 31, BB 1
    // and one S or SF make 33, and R 2, LOB 6 and 27 outs make 35, which is allowed. With LOB 2
    // the second sum falls to 31, less than 33, and the finding is drawn. An EXPECT lets the
    // remaining rows run after a failure.
    EXPECT_EQ(r.out, output(fault.findings, 1, fault.games)) << fault.name;
    // Findings belong on the standard output; the error output is kept for runs that cannot be
    // carried out, so it stays empty however damaged the game is.
    EXPECT_EQ(r.err, "") << fault.name;
    // The status follows from the findings alone: 1 as soon as there is one, whatever its kind,
    // and 0 otherwise.
    EXPECT_EQ(r.status, fault.findings.empty() ? 0 : 1) << fault.name;
  }
}

// The README shows a run on the sample game with two faults planted.
TEST_F(Check, TheReadmeExampleShowsWhatTheRunPrints) {
  // The README of the source tree is read, not a copy in the test, so a change of a message's
  // wording fails here until the example shown there is changed as well.
  const std::string readme = read_file(source_path("README.md"));
  // The prompt and the line end are part of the text sought, so the place found is the command in
  // the example and not a mention of the program in a sentence.
  const std::string command = "$ scorby-check kc-tor.box\n";
  const std::size_t start = readme.find(command);
  // Fatal, unlike the checks below: without the command, `start` is npos and the places worked out
  // from it would point at unrelated text of the README.
  ASSERT_NE(start, std::string::npos);
  const std::size_t from = start + command.size();
  // What is shown runs from the line after the command up to the fence that closes the block. The
  // block must therefore hold this one command and its output and nothing after it, and the last
  // line of the output has to end just before the fence.
  const std::string shown = readme.substr(from, readme.find("```", from) - from);
  // The file name has to be the one in the README's command, since it opens each finding. The two
  // edits are the triple item without its period and the win written without its comma, faults
  // that also stand in the table above one at a time.
  write("kc-tor.box",
        edit(edit(clean_game(), "3B--Ostrander. HR", "3B--Ostrander HR"), "(W,2-0)", "(W 2-0)"));
  const RunResult r = run({"kc-tor.box"});
  EXPECT_EQ(r.out, shown);
  EXPECT_EQ(r.status, 1);
}

// The game with its home column moved to `column` from the lineup heading
// to TOTALS, the words of each column one blank apart.
std::string lineup_at(const std::string& game, std::size_t column) {
  // The column is counted from 0, and the lines built by hand in these tests put 33 blanks before
  // a lone home entry for the same reason. If the sample's layout changes, this number and those
  // blanks have to change together.
  const std::size_t home = 33;  // where the sample game's home column begins
  // Reading word by word drops the blanks at both ends and makes any run between words a single
  // one, so "Pellham         cf  4" becomes "Pellham cf 4". A half line of blanks alone gives an
  // empty string.
  const auto squeezed = [](const std::string& text) {
    std::istringstream words(text);
    std::string out;
    for (std::string word; words >> word;) out += (out.empty() ? "" : " ") + word;
    return out;
  };
  std::istringstream lines(game);
  std::string relaid;
  // True from the lineup heading, which is known by its " AB ", through the TOTALS line. Lines
  // outside are copied as they are, since the line score, the notes and the pitcher lines have no
  // home column.
  bool in_lineup = false;
  for (std::string line; std::getline(lines, line);) {
    in_lineup = in_lineup || line.find(" AB ") != std::string::npos;
    if (in_lineup) {
      // The visiting half is the first 33 characters, or the whole line where it is shorter, as
      // with a pinch hitter who has nobody beside him.
      std::string visiting = squeezed(line.substr(0, home));
      // Only a line that reaches into the home column gets one. Padding a lone visiting entry
      // would do no more than leave blanks at its end.
      if (line.size() > home) {
        // resize pads with blanks up to the new column but would also cut a longer text, so
        // `column` has to exceed the longest visiting half. That is the heading "Kansas City AB R
        // H BI" with 21 characters, which makes 22 the narrowest column with a blank left between
        // the halves. A lone home entry has an empty visiting half and becomes `column` blanks and
        // the entry.
        visiting.resize(column, ' ');
        visiting += squeezed(line.substr(home));
      }
      // Looked at in the line before it is changed, and only after that line has been laid out, so
      // the TOTALS line itself still moves to the new column and the line after it does not.
      in_lineup = !line.starts_with("TOTALS");
      line = visiting;
    }
    // getline takes the line ends away, so they are put back here; the number of lines stays the
    // same and the findings keep the line numbers of the game passed in.
    relaid += line + "\n";
  }
  return relaid;
}

TEST_F(Check, GamesOfOneFileAndOfSeveralFiles) {
  const std::string game = clean_game();
  // `games` has no default here, because the cases differ in it: a file with two games may count
  // one, when the second is skipped, or none, when no heading comes before them.
  struct Case {
    std::string name;
    std::vector<std::pair<std::string, std::string>> files;
    std::string findings;
    int games;
  };
  std::string national = game;
  for (const auto& [old, new_text] : kStLouisAtMontreal)
    national = edit_all(national, old, new_text);
  // Pruett first named alone in the home column: his record is made then.
  const std::string cole = "Cole            3b  1  0  0  0";
  // Part of the edit for `lone_pruett` below, which needs the whole line so that the new line can
  // be put right after it.
  const std::string farrow = "Farrow          ph  1  0  0  0";
  // The 33 blanks put the name at the sample's home column with nothing to its left, which makes
  // it a lone entry.
  const std::string pruett = std::string(33, ' ') + "Pruett          3b  2  0  0  1";
  // Pruett leaves the line of Cole and gets one of his own after Farrow's, so the figures and both
  // TOTALS stay right. As a second game this draws nothing: he is on record with Toronto from the
  // first game, so the lone entry does not set his club. In a game where he has no record yet, the
  // same line would store the visiting club.
  const std::string lone_pruett =
      edit(edit(game, cole + "   Pruett          3b  2  0  0  1\n", cole + "\n"), farrow + "\n",
           farrow + "\n" + pruett + "\n");
  // A player new to the run stands alone in the home column of a narrow
  // layout, after a wide one: each game's heading places its home column.
  const std::string narrow_lone =
      lineup_at(edit_all(edit(game, "0   Pruett", "0\n" + std::string(33, ' ') + "Pruett"),
                         "Pruett", "Prewitt"),
                22);
  const std::string headless = second_game(game);
  // The initial S is also the keyword of the sacrifice item. Blanks are taken away as the two
  // characters are added, so the figures of the line stay in their columns.
  const std::string s_okafor = edit(game, "Okafor              1", "S Okafor            1");
  const std::string kc_totals =
      edit(game, "TOTALS             31  2  7  2", "TOTALS             31  2  8  2");
  // The LOB item lost with the notes' first line, and Toronto's part of it.
  const std::string no_lob = edit(game, "LOB--Kansas City 6,\nToronto 5. 2B", "\n2B");
  // Toronto's part goes and the comma becomes a period, so the LOB item still closes as it should.
  // The line end is kept, which leaves the 2B item on its line and the finding on the first line
  // of the notes, 21 in the first game and 58 in the second.
  const std::string no_toronto_lob =
      edit(game, "LOB--Kansas City 6,\nToronto 5.", "LOB--Kansas City 6.\n");
  // The LOB cases belong together: a game without LOB is told only when another game of the file
  // has it, even a later one, so a file in which no game gives LOB draws nothing. The two cases of
  // same games differ too: within one undated file the line score decides, and in dated files
  // al19990406.box and al19990406b.box clash while the game of the day before does not.
  const std::vector<Case> cases = {
      {"the other league's games pasted after the first",
       {{"day.box", game + "\n" + national}},
       "day.box:40: a National League heading in a file of American League games: scorby goes on "
       "reading the file with the clubs of the American League (give each league a file of its "
       "own) [other-league]\n"
       "day.box:42: \"St Louis\" is a National League city, not one of the American League: scorby "
       "skips this game [game-skipped]\n",
       1},
      // Handed on to the notes, the line is told twice, and looked at once.
      {"a league heading ending the pitching lines",
       {{"day.box", edit(game, "Tamsin (S,4)          2    1  0  0  0  3  0\n",
                         "Tamsin (S,4)          2    1  0  0  0  3  0\n"
                         "NATIONAL HBP--by Tamsin (Keane).\n")}},
       "day.box:33: a National League heading in a file of American League games: scorby goes on "
       "reading the file with the clubs of the American League (give each league a file of its "
       "own) [other-league]\n",
       1},
      {"a game without its UMPIRES line",
       {{"day.box", edit(game, "UMPIRES", "Umpires") + "\n" + second_game(another_day(game))}},
       "day.box:38: \"Umpires\" is written in lower case, so scorby does not read it as UMPIRES: "
       "the game does not end here, and scorby reads on as its pitching notes [keyword-case]\n"
       "day.box:40: the game before ends in no UMPIRES line: scorby reads this game as its "
       "pitching notes and skips it (follows from line 38) [game-skipped]\n",
       1},
      {"the same game twice",
       {{"day.box", game + "\n" + second_game(game)}},
       "day.box:40: the same game as line 3 (the same clubs, date and line score): scorby counts "
       "it again [same-game]\n",
       2},
      // A fault explains nothing of the games after its own.
      {"a game after one whose TOTALS disagree with its entries",
       {{"day.box", kc_totals + "\n" + second_game(another_day(kc_totals))}},
       "day.box:16: the entries of Kansas City add up to H 7, its TOTALS say H 8: scorby counts "
       "the entries [totals]\n"
       "day.box:30: the pitchers of Toronto allowed H 7, the TOTALS of Kansas City say H 8: "
       "scorby counts the pitcher lines (follows from line 16) [pitched-vs-totals]\n"
       "day.box:53: the entries of Kansas City add up to H 7, its TOTALS say H 8: scorby counts "
       "the entries [totals]\n"
       "day.box:67: the pitchers of Toronto allowed H 7, the TOTALS of Kansas City say H 8: "
       "scorby counts the pitcher lines (follows from line 53) [pitched-vs-totals]\n",
       2},
      // The season counts take the game once.
      {"the same game in two files",
       {{"al19990405.box", game},
        {"al19990406.box", later_game(game, 1)},
        {"al19990406b.box", later_game(game, 1)}},
       "al19990406b.box:3: the same game as al19990406.box:3 (the same clubs, date and line "
       "score): scorby counts it again [same-game]\n",
       3},
      {"a game whose notes give no LOB, before a game whose notes do",
       {{"day.box", no_lob + "\n" + second_game(another_day(game))}},
       "day.box:21: the notes give no LOB for Kansas City and Toronto, as the file's other games "
       "do (a notes line lost?): scorby counts no runners left on base [lob-missing]\n",
       2},
      {"a game whose notes give no LOB for one club",
       {{"day.box", game + "\n" + second_game(another_day(no_toronto_lob))}},
       "day.box:58: the notes give no LOB for Toronto, as the file's other games do (a notes line "
       "lost?): scorby counts no runners left on base [lob-missing]\n",
       2},
      {"games of a layout without LOB",
       {{"day.box", no_lob + "\n" + second_game(another_day(no_lob))}},
       "",
       2},
      {"a lone home-column entry of a player on record loses nothing",
       {{"day.box", game + "\n" + second_game(another_day(lone_pruett))}},
       "",
       2},
      {"a name of the notes found in another game",
       {{"day.box",
         game + "\n" +
             second_game(another_day(edit(game, "Farrow          ph", "Farrer          ph")))}},
       "day.box:71: \"Farrow\" of the SO item has no lineup entry in this game: scorby credits the "
       "strikeout to Farrow (KC), a player of another game [no-player]\n"
       "day.box:67: the pitchers of Toronto have SO 8, the notes credit the batters of Kansas City "
       "with SO 7: scorby counts both, so its batting and pitching reports disagree (follows from "
       "line 71) [pitched-vs-notes]\n",
       2},
      // An error of a pitcher credited to his batting record of another game.
      {"an error of a pitcher who batted in another game",
       {{"day.box",
         edit_all(game, "Farrow", "Okafor") + "\n" +
             second_game(another_day(edit(game, "E--Cole, Quarry", "E--Cole, Okafor")))}},
       "",
       2},
      // The initial S is no keyword: the error is the pitcher's.
      {"an error of a pitcher with the initial S who batted in another game",
       {{"day.box",
         edit_all(edit_all(s_okafor, "Farrow          ph", "S Okafor        ph"), "Farrow,",
                  "S Okafor,") +
             "\n" +
             second_game(another_day(edit(s_okafor, "E--Cole, Quarry", "E--Cole, S Okafor")))}},
       "",
       2},
      {"an item left open at the end of a file",
       {{"a.box", game.substr(0, game.find("SF--Pruett.")) + "SF--Pruett\n"},
        {"b.box", another_day(later_game(game, 1))}},
       "a.box:23: the data ends inside a game's batting notes, before its IP line: scorby counts "
       "the game up to here, and no pitcher line of it [file-cut-short]\n"
       "a.box:23: the SF item is still open at the end of the file (a period missing?): scorby "
       "reads the next file's batting notes as names of it [item-left-open]\n"
       "b.box:21: E stands inside the SF item (a period missing before it?): scorby reads "
       "\"E--Cole\" as the name \"E Cole\" and credits the sacrifice fly to Cole (KC); it also "
       "credits the sacrifice fly, not the error, to Quarry (TOR) [keyword-in-item]\n",
       2},
      // The notes that restate the pitchers' strikeouts and walks never came.
      {"a file that ends inside the pitching lines",
       {{"day.box", game.substr(0, game.find("\nSO--") + 1)}},
       "day.box:33: the data ends inside a game, before its UMPIRES line: scorby counts the game "
       "up to here [file-cut-short]\n",
       1},
      {"files without a game",
       {{"empty.box", ""}, {"page.box", "<html><body><p>Box scores</p></body></html>\n"}},
       "empty.box:1: the file holds no game that scorby reads (a league heading, a team line and "
       "the lineups): scorby counts nothing of it [no-game]\n"
       "page.box:1: the file holds no game that scorby reads (a league heading, a team line and "
       "the lineups): scorby counts nothing of it [no-game]\n",
       0},
      {"lines that end in a carriage return alone",
       {{"day.box", edit_all(game, "\n", "\r")}},
       "day.box:1: carriage returns end the lines here without line feeds: scorby drops them and "
       "reads the text up to the next line feed as one line [line-bytes]\n",
       0},
      {"two files without a league heading",
       {{"a.box", headless}, {"b.box", headless}},
       "a.box:3: no league heading (AMERICAN LEAGUE or NATIONAL LEAGUE) comes before this game: "
       "scorby reads no game of the file [game-skipped]\n"
       "b.box:3: no league heading (AMERICAN LEAGUE or NATIONAL LEAGUE) comes before this game: "
       "scorby reads no game of the file [game-skipped]\n",
       0},
      {"games of two lineup layouts",
       {{"day.box", lineup_at(game, 48) + "\n" + second_game(another_day(narrow_lone))}},
       "day.box:52: Prewitt stands alone on his line in the home column: scorby counts every lone "
       "entry for the visiting club, so it stores KC as his club [lone-home-entry]\n",
       2},
  };
  // The files of earlier cases stay in the directory, and several cases write "day.box" again.
  // Since run_files names the files of its case, only those are read.
  for (const Case& c : cases) {
    const RunResult r = run_files(c.files);
    // The number of files is taken from the case, while the games are stated: for two files
    // without a heading the sum is "2 files, 0 games, 2 findings".
    EXPECT_EQ(r.out, output(c.findings, static_cast<int>(c.files.size()), c.games)) << c.name;
    EXPECT_EQ(r.status, c.findings.empty() ? 0 : 1) << c.name;
  }
}

// The season counts: each advances by its games' figures, in file order,
// within each year's files.
TEST_F(Check, SeasonCountsFollowFromGameToGame) {
  // The counts of the sample game stand in the middle of a season: Vintner's home run is his 4th,
  // Quarry's 2 steals bring him to 9, R Bexley's win makes him 2-0. Each step of later_game adds
  // one such game, so Quarry stands at 11 after one step and 13 after two, and leaving a game out
  // makes a gap in all of them.
  const std::string game = clean_game();
  // The end of a break for which the run knows no earlier fault, so that the question in
  // parentheses is put to the reader. Most cases below attach it to each of their findings.
  const std::string cause =
      " (a game missing, read twice or out of order between the two?): scorby adds up the games "
      "as it is given them [season-count]\n";
  // The other ending: an earlier finding already accounts for the break, so its line is named in
  // place of the question. The text stops before the line, which each case adds with the closing
  // parenthesis and the kind.
  const std::string explained = ": scorby adds up the games as it is given them (follows from ";
  // A game two days after the first, for the same file.
  const std::string third = later_game(edit(game, "010 000 100", "000 100 100"), 2);
  // Without its heading, for a file that holds three games. Its own line score, "000 100 100",
  // tells it from the first and from the one changed by another_day, so no same-game finding mixes
  // into the case.
  const std::string third_game = third.substr(third.find("Kansas City 2 at"));
  // The season's first game, and its second: the notes' counts from 0.
  const auto edited = [](std::string day, const Edits& edits) {
    // The edits are applied in turn to a copy, since `day` is taken by value; the game passed in
    // can be used again for other cases.
    for (const auto& [old, new_text] : edits) day = edit(day, old, new_text);
    return day;
  };
  // Each count in the notes becomes what this one game gives: 1 for a home run or a caught
  // stealing, 2 for Quarry's two steals. That marks the files as starting with the season, where a
  // player who is not named in an item stands at 0. The pitchers' decisions are left as they are.
  const std::string opening = edited(game, {{"Vintner (4)", "Vintner (1)"},
                                            {"Sutcliffe (11)", "Sutcliffe (1)"},
                                            {"Quarry 2 (9)", "Quarry 2 (2)"},
                                            {"Pellham (2)", "Pellham (1)"}});
  // One game on from `opening`: Vintner, Sutcliffe and Pellham at 2, Quarry at 4. With his item
  // lost from the first game, Quarry is taken to have stood at 0 there, so 0 and 2 steals since
  // make 2 and the 4 is told. In the files that start later, the same loss leaves nothing to
  // compare with.
  const std::string second_opening =
      edited(later_game(game, 1), {{"Vintner (5)", "Vintner (2)"},
                                   {"Sutcliffe (12)", "Sutcliffe (2)"},
                                   {"Quarry 2 (11)", "Quarry 2 (4)"},
                                   {"Pellham (3)", "Pellham (2)"}});
  // Like the struct of the test before, but with a rule in place of most numbers of games, given
  // beside the member and worked out in the loop below.
  struct Case {
    std::string name;
    std::vector<std::pair<std::string, std::string>> files;
    std::string findings;
    // 0 does not mean that no game is read; a case with three games in a lone file has to state
    // its 3, since the rule would make it two.
    int games = 0;  // 0: one a file, two in a lone file
  };
  // A break is counted from the last count written, adding what was credited since. Vintner stands
  // at 4, then a game gives him a home run but no count, then 5 is written: 4 and 2 since make 6,
  // so the 5 is told. A wrong count becomes the new start: 4, 7 and 6 are told twice, first since
  // 4 and 1 make 5, then since 7 and 1 make 8.
  const std::vector<Case> cases = {
      {"the next day's game",
       {{"al19990405.box", game}, {"al19990406.box", later_game(game, 1)}},
       ""},
      {"a game missing between two files",
       {{"al19990405.box", game}, {"al19990407.box", later_game(game, 2)}},
       "al19990407.box:22: Vintner's season HR count 6 should be 5, after 4 on al19990405.box:22 "
       "and 1 HR since" +
           cause +
           "al19990407.box:23: Sutcliffe's season HR count 13 should be 12, after 11 on "
           "al19990405.box:23 and 1 HR since" +
           cause +
           "al19990407.box:23: Quarry's season SB count 13 should be 11, after 9 on "
           "al19990405.box:23 and 2 SB since" +
           cause +
           "al19990407.box:23: Pellham's season CS count 4 should be 3, after 2 on "
           "al19990405.box:23 and 1 CS since" +
           cause +
           "al19990407.box:27: Halvorsen's season record 1-4 should be 1-3, after 1-2 on "
           "al19990405.box:27 and 1 loss since" +
           cause +
           "al19990407.box:31: R Bexley's season record 4-0 should be 3-0, after 2-0 on "
           "al19990405.box:31 and 1 win since" +
           cause +
           "al19990407.box:32: Tamsin's season saves 6 should be 5, after 4 on al19990405.box:32 "
           "and 1 save since" +
           cause},
      {"a count that does not follow one earlier in its file",
       {{"day.box", game + "\n" + edit(second_game(another_day(game)), "(W,3-0)", "(W,2-0)")}},
       "day.box:68: R Bexley's season record 2-0 should be 3-0, after 2-0 on line 31 and 1 win "
       "since" +
           cause},
      {"another year's game", {{"al19990405.box", game}, {"al20000405.box", game}}, ""},
      {"files without a date are one season",
       {{"a.box", game}, {"b.box", edit(another_day(later_game(game, 2)), "(S,6)", "(S,5)")}},
       "b.box:22: Vintner's season HR count 6 should be 5, after 4 on a.box:22 and 1 HR since" +
           cause +
           "b.box:23: Sutcliffe's season HR count 13 should be 12, after 11 on a.box:23 and 1 HR "
           "since" +
           cause +
           "b.box:23: Quarry's season SB count 13 should be 11, after 9 on a.box:23 and 2 SB "
           "since" +
           cause +
           "b.box:23: Pellham's season CS count 4 should be 3, after 2 on a.box:23 and 1 CS since" +
           cause +
           "b.box:27: Halvorsen's season record 1-4 should be 1-3, after 1-2 on a.box:27 and 1 "
           "loss since" +
           cause +
           "b.box:31: R Bexley's season record 4-0 should be 3-0, after 2-0 on a.box:31 and 1 win "
           "since" +
           cause},
      // A name or a decision that writes no count still advances it.
      {"a home run and a win without their counts",
       {{"al19990405.box", game},
        {"al19990406.box",
         edit(edit(later_game(game, 1), "Vintner (5)", "Vintner"), "(W,3-0)", "(W)")},
        {"al19990407.box",
         edit(edit(later_game(game, 2), "Vintner (6)", "Vintner (5)"), "(W,4-0)", "(W,3-0)")}},
       "al19990406.box:31: the decision \"(W)\" of R Bexley is not written (W,w-l): scorby still "
       "counts the win [decision]\n"
       "al19990407.box:22: Vintner's season HR count 5 should be 6, after 4 on al19990405.box:22 "
       "and 2 HR since" +
           cause +
           "al19990407.box:31: R Bexley's season record 3-0 should be 4-0, after 2-0 on "
           "al19990405.box:31 and 2 wins since" +
           cause},
      // A count written wrong breaks into it and out of it: it is the count
      // to follow then.
      {"a count written wrong",
       {{"al19990405.box", game},
        {"al19990406.box", edit(later_game(game, 1), "Vintner (5)", "Vintner (7)")},
        {"al19990407.box", later_game(game, 2)}},
       "al19990406.box:22: Vintner's season HR count 7 should be 5, after 4 on al19990405.box:22 "
       "and 1 HR since" +
           cause +
           "al19990407.box:22: Vintner's season HR count 6 should be 8, after 7 on "
           "al19990406.box:22 and 1 HR since" +
           cause},
      // What a misread name or decision loses, the next count misses: its
      // break follows from the misreading.
      // Files that hold the season from its start: every first count is
      // its game's own. A steal lost with its item shows at the next count.
      {"a stolen base item lost in the first game of a season read from its start",
       {{"al19990405.box", edit(opening, " SB--Quarry 2 (2).", "")},
        {"al19990406.box", second_opening}},
       "al19990406.box:23: Quarry's season SB count 4 should be 2, after 0 in his first game on "
       "al19990405.box:6 and 2 SB since (an item naming him lost, or a game missing or out of "
       "order between the two?): scorby adds up the games as it is given them [season-count]\n"},
      {"the same item lost in a season whose files start later",
       {{"al19990405.box", edit(game, " SB--Quarry 2 (9).", "")},
        {"al19990406.box", later_game(game, 1)}},
       ""},
      // The names that a fault passes over lose their counts to it.
      {"a period dropped before an item that a remark then passes over",
       {{"al19990405.box", game},
        {"al19990406.box", edit(later_game(game, 1), "Sutcliffe (12). SB", "Sutcliffe (12) SB")},
        {"al19990407.box", later_game(game, 2)}},
       "al19990406.box:23: SB stands inside the parenthesis at \"(12)\" after Sutcliffe, which "
       "stays open, since a \")\" closes only with a comma or period after it (a period "
       "missing?): scorby passes over \"SB--Quarry 2 (11).\" [keyword-in-item]\n"
       "al19990407.box:23: Sutcliffe's season HR count 13 should be 12, after 11 on "
       "al19990405.box:23 and 1 HR since" +
           explained + "al19990406.box:23) [season-count]\n" +
           "al19990407.box:23: Quarry's season SB count 13 should be 11, after 9 on "
           "al19990405.box:23 and 2 SB since" +
           explained + "al19990406.box:23) [season-count]\n"},
      {"an item whose keyword is in lower case",
       {{"al19990405.box", game},
        {"al19990406.box", edit(later_game(game, 1), "SB--Quarry", "sb--Quarry")},
        {"al19990407.box", later_game(game, 2)}},
       "al19990406.box:23: \"sb\" is written in lower case, so scorby does not read it as SB: it "
       "passes over the item [keyword-case]\n"
       "al19990407.box:23: Quarry's season SB count 13 should be 11, after 9 on al19990405.box:23 "
       "and 2 SB since" +
           explained + "al19990406.box:23) [season-count]\n"},
      // Line 60 holds a finding of its own and one that follows from line
      // 49: what follows from line 60 names line 60, and comes after it.
      {"a break that follows from a line whose other finding follows from another",
       {{"day.box", game + "\n" +
                        second_game(another_day(
                            edit(edit(game, "Lind            2b  3", "Lind Mar 31     2b  3"),
                                 "SB--Quarry", "sb--Quarry"))) +
                        "\n" + third_game}},
       "day.box:49: \"Lind Mar 31     2b  3  0  1  0\" has a number among its name words: scorby "
       "makes it a player \"Mar 31\" at position \"2b\" and credits him 3 AB, 0 R, 1 H, 0 BI "
       "[lineup-figures]\n"
       "day.box:60: \"Lind\" of the S item has no lineup entry in this game: scorby credits the "
       "sacrifice to Lind (KC), a player of another game (follows from line 49) [no-player]\n"
       "day.box:60: \"sb\" is written in lower case, so scorby does not read it as SB: it passes "
       "over the item [keyword-case]\n"
       "day.box:97: Quarry's season SB count 13 should be 11, after 9 on line 23 and 2 SB since" +
           explained + "line 60) [season-count]\n",
       3},
      {"a home run, a win and a save lost on the way",
       {{"al19990405.box", game},
        {"al19990406.box",
         edit(edit(edit(later_game(game, 1), "3B--Ostrander. HR", "3B--Ostrander HR"), "(W,3-0)",
                   "(w,3-0)"),
              "Tamsin (S,5)", "Tamsin S 5  ")},
        {"al19990407.box", later_game(game, 2)}},
       "al19990406.box:22: HR stands inside the 3B item (a period missing before it?): scorby "
       "reads \"Ostrander HR--Vintner\" as the name \"HR Vintner\" and credits the triple to "
       "Vintner (KC); it also credits the triple, not the home run, to Sutcliffe (TOR) "
       "[keyword-in-item]\n"
       "al19990406.box:26: the pitchers of Kansas City have HR 1, the notes credit the batters of "
       "Toronto with HR 0: scorby counts both, so its batting and pitching reports disagree "
       "(follows from line 22) [pitched-vs-notes]\n"
       "al19990406.box:30: the pitchers of Toronto have HR 1, the notes credit the batters of "
       "Kansas City with HR 0: scorby counts both, so its batting and pitching reports disagree "
       "(follows from line 22) [pitched-vs-notes]\n"
       "al19990406.box:31: unknown decision \"(w,3-0)\" of R Bexley (only capitals count): scorby "
       "counts no win, loss or save [decision]\n"
       "al19990406.box:25: the pitcher lines hold no win and 1 loss, where a game has one of "
       "each: scorby counts them as written (follows from line 31) [decisions]\n"
       "al19990406.box:32: \"Tamsin S 5\" writes its decision without a parenthesis: scorby makes "
       "up a pitcher \"Tamsin S\", counts no decision and reads 1.2 innings, H 1, R 0, ER 0, BB 0, "
       "SO 3, HR 0 [decision]\n"
       "al19990406.box:30: the pitchers of Toronto record 26 outs (8.2 innings), where the 9 "
       "innings of Kansas City in the line score need 27: scorby counts 8.2 innings (follows from "
       "line 32) [outs]\n"
       "al19990407.box:22: Vintner's season HR count 6 should be 5, after 4 on al19990405.box:22 "
       "and 1 HR since" +
           explained +
           "al19990406.box:22) [season-count]\n"
           "al19990407.box:23: Sutcliffe's season HR count 13 should be 12, after 11 on "
           "al19990405.box:23 and 1 HR since" +
           explained +
           "al19990406.box:22) [season-count]\n"
           "al19990407.box:31: R Bexley's season record 4-0 should be 3-0, after 2-0 on "
           "al19990405.box:31 and 1 win since" +
           explained +
           "al19990406.box:31) [season-count]\n"
           "al19990407.box:32: Tamsin's season saves 6 should be 5, after 4 on al19990405.box:32 "
           "and 1 save since" +
           explained + "al19990406.box:32) [season-count]\n"},
      // An item or a pitcher line given twice is the same figures, which
      // scorby counts twice and the season once.
      {"a notes item given twice",
       {{"al19990405.box", game},
        {"al19990406.box",
         edit(later_game(game, 1), "SB--Quarry 2 (11).", "SB--Quarry 2 (11). SB--Quarry 2 (11).")},
        {"al19990407.box", later_game(game, 2)}},
       "al19990406.box:23: the SB item stands twice in this game (first on line 23; a line given "
       "twice?): scorby counts both [item-twice]\n"},
      {"a pitcher line given twice",
       {{"al19990405.box", game},
        {"al19990406.box",
         edit(later_game(game, 1), "Tamsin (S,5)          2    1  0  0  0  3  0\n",
              "Tamsin (S,5)          2    1  0  0  0  3  0\n"
              "Tamsin (S,5)          2    1  0  0  0  3  0\n")},
        {"al19990407.box", later_game(game, 2)}},
       "al19990406.box:33: the line repeats line 32 (a line given twice?): scorby counts the "
       "pitcher again [line-twice]\n"
       "al19990406.box:33: a second save in the game (the first is on line 32): scorby counts "
       "both [decisions]\n"
       "al19990406.box:30: the pitchers of Toronto allowed H 8, the TOTALS of Kansas City say H 7: "
       "scorby counts the pitcher lines (follows from line 33) [pitched-vs-totals]\n"
       "al19990406.box:30: the pitchers of Toronto have SO 11, the notes credit the batters of "
       "Kansas City with SO 8: scorby counts both, so its batting and pitching reports disagree "
       "(follows from line 33) [pitched-vs-notes]\n"
       "al19990406.box:30: the pitchers of Toronto record 33 outs (11.0 innings), where the 9 "
       "innings of Kansas City in the line score need 27: scorby counts 11.0 innings (follows "
       "from line 33) [outs]\n"},
      // Holds and blown saves, which scorby counts in no record, are followed too.
      {"holds and blown saves",
       {{"al19990405.box", edit(edit(game, "Okafor             ", "Okafor (H,1)       "),
                                "Nilsen              ", "Nilsen (BS,1)      ")},
        {"al19990406.box",
         edit(edit(later_game(game, 1), "Okafor             ", "Okafor (H,3)       "),
              "Nilsen              ", "Nilsen (BS,3)      ")}},
       "al19990406.box:28: Okafor's season holds 3 should be 2, after 1 on al19990405.box:28 and 1 "
       "hold since" +
           cause +
           "al19990406.box:29: Nilsen's season blown saves 3 should be 2, after 1 on "
           "al19990405.box:29 and 1 blown save since" +
           cause},
      // A name that scorby credits to nobody advances nobody's count; the
      // player's next count follows from it when it is nearly his name.
      {"a misspelt name",
       {{"al19990405.box", game},
        {"al19990406.box", edit(later_game(game, 1), "Vintner (5)", "Vintnr (5)")},
        {"al19990407.box", later_game(game, 2)}},
       "al19990406.box:22: \"Vintnr\" of the HR item is no player of this game: scorby credits "
       "the home run to nobody (the lineup has Vintner on line 9) [no-player]\n"
       "al19990406.box:30: the pitchers of Toronto have HR 1, the notes credit the batters of "
       "Kansas City with HR 0: scorby counts both, so its batting and pitching reports disagree "
       "(follows from line 22) [pitched-vs-notes]\n"
       "al19990407.box:22: Vintner's season HR count 6 should be 5, after 4 on al19990405.box:22 "
       "and 1 HR since" +
           explained + "al19990406.box:22) [season-count]\n"},
  };
  for (const Case& c : cases) {
    const RunResult r = run_files(c.files);
    const auto files = static_cast<int>(c.files.size());
    // A stated number wins. Otherwise two files give 2 games, three files give 3, and a lone file
    // gives 1 + 1 = 2.
    const int games = c.games != 0 ? c.games : files + (c.files.size() == 1 ? 1 : 0);
    // The case's name is shown on failure because most of the findings differ from case to case
    // only in a few figures.
    EXPECT_EQ(r.out, output(c.findings, files, games)) << c.name;
    EXPECT_EQ(r.status, c.findings.empty() ? 0 : 1) << c.name;
  }
}

// -k: findings a person has accepted are neither printed nor counted.
TEST_F(Check, AcceptedFindingsAreNeitherPrintedNorCounted) {
  // The texts are held without their path, line and kind, because the accepted findings below are
  // written in several forms: with another line, without the kind, and with "./" before the path.
  const std::string lone =
      "Pruett stands alone on his line in the home column: scorby counts every lone entry for the "
      "visiting club, so it stores KC as his club";
  // Names the misspelt word and the player near it. The same message is drawn twice by one item in
  // the second file, which is what tests that one accepted line answers for one finding.
  const std::string quary =
      "\"Quary\" of the E item is no player of this game: scorby credits the error to nobody (the "
      "lineup has Quarry on line 6)";
  // Kept apart with their leading blank, so that a line can be written with or without its kind by
  // adding them or not.
  const std::string lone_kind = " [lone-home-entry]";
  const std::string quary_kind = " [no-player]";
  // The message for a line of the accepted file that matched nothing. It is a finding itself,
  // placed at the line of that file, so a list that has gone stale keeps the status at 1.
  const std::string unused =
      ": this accepted finding matches none of the run (mended since, or worded anew?): it "
      "accepts nothing and counts as a finding [accepted-unmatched]\n";
  // Pruett first named alone in the home column; a name that draws the
  // same finding twice.
  write("al19990405.box", edit(edit(clean_game(), "0   Pruett          3b  2  0  0  1\n", "0\n"),
                               "Farrow          ph  1  0  0  0\n",
                               "Farrow          ph  1  0  0  0\n" + std::string(33, ' ') +
                                   "Pruett          3b  2  0  0  1\n"));
  write("al20000405.box", edit(clean_game(), "E--Cole, Quarry", "E--Quary, Quary"));
  // Two equal lines and not one: the run prints a finding as often as it is drawn.
  const std::string quaries = "al20000405.box:21: " + quary + quary_kind +
                              "\nal20000405.box:21: " + quary + quary_kind + "\n";
  // The order of the run: the pattern yields the file of 1999 first. The whole text also serves
  // below as an accepted file, which shows that the output of a run can be used as it is.
  const std::string all = "al19990405.box:16: " + lone + lone_kind + "\n" + quaries;
  RunResult r = run({"*.box"});
  EXPECT_EQ(r.out, all + "2 files, 2 games, 3 findings (lone-home-entry 1, no-player 2)\n");

  // Writes the list over the one before and runs with it; `boxes` is taken by value so that the
  // option can be put in front without changing the caller's list. The list's name has no .box at
  // its end, so the pattern does not read it as a game.
  const auto with_accepted = [&](const std::string& accepted,
                                 std::vector<std::string> boxes = {"*.box"}) {
    write("accepted", accepted);
    // The option goes to the front because options are read only up to the first box file: after
    // one, "-k" would be taken for a file.
    boxes.insert(boxes.begin(), {"-k", "accepted"});
    return run(boxes);
  };
  // A line without its kind, as findings were printed before kinds: by
  // path and message, whatever the line; blank lines and CR LF line ends,
  // as an editor may leave them, are no accepted findings.
  r = with_accepted("al19990405.box:99: " + lone + "\r\n\n  \nal20000405.box:3: " + quary + "\r\n");
  EXPECT_EQ(r.out, "al20000405.box:21: " + quary + quary_kind +
                       "\n2 files, 2 games, 1 finding (no-player 1), 2 accepted\n");
  EXPECT_EQ(r.status, 1);
  // One finding a line; a line that accepts none is a finding of its own.
  r = with_accepted("al20000405.box:21: " + quary + quary_kind + "\nal19990405.box:16: " + lone +
                    lone_kind + "\nal19990405.box:16: " + lone + lone_kind + "\n");
  EXPECT_EQ(r.out, "al20000405.box:21: " + quary + quary_kind + "\naccepted:3" + unused +
                       "2 files, 2 games, 2 findings (accepted-unmatched 1, no-player 1), 2 "
                       "accepted\n");
  EXPECT_EQ(r.status, 1);
  // So a season whose layout forces findings can gate what comes after.
  r = with_accepted(all);
  // Each of the three findings has its own line in the list, so none is left and none is unused.
  // The accepted ones are still named in the sum, but they no longer raise the exit status.
  EXPECT_EQ(r.out, "2 files, 2 games, 0 findings, 3 accepted\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
  // With its kind, by the names and numbers of the message, however it is
  // worded now: not another player's.
  r = with_accepted(
      "al19990405.box:16: Gedman alone in the home column, stored with KC" + lone_kind +
      "\nal19990405.box:16: Pruett alone in the home column, stored with KC" + lone_kind + "\n");
  EXPECT_EQ(r.out, quaries + "accepted:1" + unused +
                       "2 files, 2 games, 3 findings (accepted-unmatched 1, no-player 2), 1 "
                       "accepted\n");
  // A finding that names no line; a path other than the one printed.
  r = with_accepted(
      "*.bx: matches no file: scorby reads nothing for it [no-match]\n./al19990405.box:16: " +
          lone + lone_kind + "\n",
      {"*.bx", "*.box"});
  // The first entry names no line and accepts the pattern's no-match finding. The second has "./"
  // before the path, which the run does not print, so it accepts nothing: the lone entry stays,
  // and with the unused line and two for "Quary" that makes 4.
  EXPECT_EQ(r.out, all + "accepted:2" + unused +
                       "2 files, 2 games, 4 findings (accepted-unmatched 1, lone-home-entry 1, "
                       "no-player 2), 1 accepted\n");

  r = run({"-k", "none", "*.box"});
  // A list that cannot be read stops the run before any finding is printed; going on without it
  // would show as new what was accepted long ago.
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "scorby-check: cannot read accepted findings none: No such file or directory\n");
  EXPECT_EQ(r.status, 2);

  // -x leaves a kind out of the findings and the exit status; each -x a kind.
  r = run({"-x", "lone-home-entry", "*.box"});
  // A kind left out by -x is gone from the sum as well: there is no mention of accepted findings,
  // unlike with -k, and what is left decides the status.
  EXPECT_EQ(r.out, quaries + "2 files, 2 games, 2 findings (no-player 2)\n");
  EXPECT_EQ(r.status, 1);
  // The second kind is written without a blank after its option, which means the same; the two
  // options add up and do not replace one another.
  r = run({"-x", "lone-home-entry", "-xno-player", "*.box"});
  EXPECT_EQ(r.out, "2 files, 2 games, 0 findings\n");
  EXPECT_EQ(r.status, 0);
  // A kind that does not exist is an error and not a finding, so a misspelt kind cannot silently
  // leave nothing out. Only the start of the message is compared, so what follows that line is
  // left open here.
  r = run({"-x", "lone-entry", "*.box"});
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(r.err.starts_with("scorby-check: no kind of finding is called \"lone-entry\"\n"))
      << r.err;
  EXPECT_EQ(r.status, 2);
}

// The 1981 Boston home games: their 156 season counts in the notes and 124
// decisions agree, so the only findings are the two players whom the
// layout forces alone into the home column.
TEST_F(Check, TheRealGamesOf1981FollowTheirSeason) {
  // The run takes place in the source tree's directory of games, so the findings open with bare
  // file names. Nothing is written there: the list of accepted findings goes to the temporary
  // directory.
  const std::string games = source_path("tests/realdata-1981");
  // Two players who are the only ones on their lines, each in the home column and each without an
  // earlier record. The layout leaves no other way to print them, so they are the standing
  // findings of these files.
  const std::string lone =
      "al19810516.box:15: Gedman stands alone on his line in the home column: scorby counts every "
      "lone entry for the visiting club, so it stores KC as his club [lone-home-entry]\n"
      "al19810919.box:17: Lickert stands alone on his line in the home column: scorby counts "
      "every lone entry for the visiting club, so it stores NYY as his club [lone-home-entry]\n";
  // The two rosters beside the games are checked as well, and the sum shows that no line of theirs
  // is without a player. There is one game more than there are files, so one of the files holds
  // two.
  RunResult r = run_check(games, {"-b", "batters", "-p", "pitchers", "*.box"});
  EXPECT_EQ(r.out, lone + "52 files, 53 games, 2 findings (lone-home-entry 2)\n");
  EXPECT_EQ(r.status, 1);
  write("accepted", lone);
  // The list is given by its full path, because this run's working directory is the directory of
  // games and not the temporary one. It is the output of the run before without its last line.
  r = run_check(games, {"-k", temp_ / "accepted", "-b", "batters", "-p", "pitchers", "*.box"});
  EXPECT_EQ(r.out, "52 files, 53 games, 0 findings, 2 accepted\n");
  EXPECT_EQ(r.status, 0);

  // Without the game of 12 April, LeFlore's steals of 10 April and of his
  // next game there, in August, do not follow; nor do the first counts of
  // players seen on 10 April whose first figure of the kind came on 12 April.
  std::vector<std::string> all_but_one;
  // The files are named one by one here, since a pattern could not leave out a single day. The
  // rosters in the same directory do not end in .box and are passed over.
  for (const auto& entry : std::filesystem::directory_iterator(games)) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with(".box") && name != "al19810412.box") all_but_one.push_back(name);
  }
  // directory_iterator gives its entries in no fixed order, and the season counts depend on the
  // order of reading. The names begin alike and hold the date as year, month and day, so the order
  // of the names is the order of the days.
  std::sort(all_but_one.begin(), all_but_one.end());
  r = run_check(games, all_but_one);
  // Three counts do not follow: two players had no figure of the kind in their first game, so they
  // are taken to stand at 0 from there, and one had a count of 1 before. The two lone entries are
  // told again since this run has no -k, which makes 5 findings.
  EXPECT_EQ(
      r.out,
      "al19810430.box:22: Rice's season HR count 2 should be 1, after 0 in his first game on "
      "al19810410.box:9 and 1 HR since (an item naming him lost, or a game missing or out of "
      "order between the two?): scorby adds up the games as it is given them [season-count]\n"
      "al19810516.box:15: Gedman stands alone on his line in the home column: scorby counts "
      "every lone entry for the visiting club, so it stores KC as his club [lone-home-entry]\n"
      "al19810810.box:25: LeFlore's season SB count 3 should be 2, after 1 on "
      "al19810410.box:25 and 1 SB since (a game missing, read twice or out of order between "
      "the two?): scorby adds up the games as it is given them [season-count]\n"
      "al19810810.box:26: Almon's season SB count 3 should be 2, after 0 in his first game on "
      "al19810410.box:15 and 2 SB since (an item naming him lost, or a game missing or out "
      "of order between the two?): scorby adds up the games as it is given them [season-count]\n"
      "al19810919.box:17: Lickert stands alone on his line in the home column: scorby counts "
      "every lone entry for the visiting club, so it stores NYY as his club [lone-home-entry]\n"
      "51 files, 52 games, 5 findings (lone-home-entry 2, season-count 3)\n");
}

// One game read with several sets of rosters. What matters is which names match, which names are
// near enough for a suggestion, and which roster files an option brings in.
TEST_F(Check, RostersNameTheirLinesWithoutARecord) {
  write("game.box", clean_game());
  write("batters", "Pellham AL\n\nMoravek AL\nVintner NL\nJ Moravec\nNobody Atall\n");
  // The same pitcher twice: with his initial he matches, by his last name alone he does not. The
  // finding then offers the full name and says that a first name was missing.
  write("pitchers", "R Bexley AL\nBexley\n");
  write("batters.KC", "Pellham\n");
  write("pitchers.KC", "halvorsen\nOkafer AL\n");
  // The league is named in a message only when the roster line gives one. Each finding ends in one
  // of three ways: the closest name, the other league in which the player is found, or the
  // statement that no name is near.
  const std::string batting =
      "batters:3: \"Moravek\" matches no batter of the American League in the games: the report "
      "prints dashes for him; closest: J Moravec (TOR) [roster-name]\n"
      "batters:4: \"Vintner\" matches no batter of the National League in the games: the report "
      "prints dashes for him; he plays in the American League [roster-name]\n"
      "batters:6: \"Nobody Atall\" matches no batter in the games: the report prints dashes for "
      "him; no name is near it [roster-name]\n";
  const std::string pitching =
      "pitchers:2: \"Bexley\" matches no pitcher in the games: the report prints dashes for him; "
      "closest: R Bexley (TOR, with a first name) [roster-name]\n";
  // The findings of the batting roster come before those of the pitching roster, three and one.
  RunResult r = run({"-b", "batters", "-p", "pitchers", "game.box"});
  EXPECT_EQ(r.out, batting + pitching + "1 file, 1 game, 4 findings (roster-name 4)\n");
  EXPECT_EQ(r.status, 1);

  // Only the rosters that an option names are checked, the later option
  // overwriting the earlier as in scorby.
  r = run({"-pbatters", "game.box"});
  EXPECT_EQ(r.out,
            "batters:1: \"Pellham\" matches no pitcher of the American League in the games: the "
            "report prints dashes for him; no name is near it [roster-name]\n"
            "batters:3: \"Moravek\" matches no pitcher of the American League in the games: the "
            "report prints dashes for him; no name is near it [roster-name]\n"
            "batters:4: \"Vintner\" matches no pitcher of the National League in the games: the "
            "report prints dashes for him; no name is near it [roster-name]\n"
            "batters:5: \"J Moravec\" matches no pitcher in the games: the report prints dashes "
            "for him; no name is near it [roster-name]\n"
            "batters:6: \"Nobody Atall\" matches no pitcher in the games: the report prints dashes "
            "for him; no name is near it [roster-name]\n"
            "1 file, 1 game, 5 findings (roster-name 5)\n");
  r = run({"-b", "batters", "-t", "KC", "game.box"});
  // -t comes after -b and sets both rosters, so the file "batters" is not looked at: its three
  // wrong lines would be here otherwise. The batter in batters.KC matches, which leaves one
  // finding.
  EXPECT_EQ(r.out,
            "pitchers.KC:2: \"Okafer\" matches no pitcher of the American League in the games: the "
            "report prints dashes for him; closest: Okafor (KC) [roster-name]\n"
            "1 file, 1 game, 1 finding (roster-name 1)\n");
  r = run({"-b", "missing", "game.box"});
  // A roster that cannot be opened is a finding with status 1, while a box file that cannot be
  // opened ends the run with status 2. The game itself is still read and counted.
  EXPECT_EQ(r.out,
            "missing: cannot be opened (No such file or directory): scorby prints no batting "
            "report [roster-unopened]\n1 file, 1 game, 1 finding (roster-unopened 1)\n");
  EXPECT_EQ(r.status, 1);
}

// The three files hold consecutive games in the order of the arguments, which is not the order of
// their dates: the file of the 7th is read first, then those of the 5th and the 6th. That no
// season-count finding appears shows that the reading order is what counts within a year.
TEST_F(Check, PatternsAndFilesInCommandLineOrder) {
  // Each file the next game of a season, in the order read.
  write("sub/c19990407.box", edit(clean_game(), "(S,4)", "(S 4)"));
  write("a19990405.box", later_game(clean_game(), 1));
  // The third game read, so two steps on from the first. The wrong name in it gives this file a
  // finding of its own, by which its place in the output can be seen.
  write("b19990406.box", edit(later_game(clean_game(), 2), "E--Cole, Quarry", "E--Cole, Quary"));
  // "*.box" does not reach into the directory "sub", so it yields the files of the 5th and the 6th
  // only. The last argument names one of them again, which makes 4 files read from 3 on the disk.
  const std::vector<std::string> args = {"sub/*.box", "*.bx", "*.box", "a19990405.box"};
  // The findings come in the order of the arguments: the file in "sub", the pattern without a
  // match at its own place, then the files of the second pattern and the repeated one. Reading the
  // same file again is told once as same-game, and its season counts, which would all be behind by
  // then, are not told on top.
  const std::string expected =
      "sub/c19990407.box:32: the decision \"(S 4)\" of Tamsin is not written (S,n): scorby "
      "still counts the save [decision]\n"
      "*.bx: matches no file: scorby reads nothing for it [no-match]\n"
      "b19990406.box:21: \"Quary\" of the E item is no player of this game: scorby credits "
      "the error to nobody (the lineup has Quarry on line 6) [no-player]\n"
      "a19990405.box:3: this game was read before from this same file (a file named twice?): "
      "scorby counts it again [same-game]\n"
      "4 files, 4 games, 4 findings (decision 1, no-match 1, no-player 1, same-game 1)\n";
  const RunResult r = run(args);
  EXPECT_EQ(r.out, expected);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 1);
  // On one processor the check runs on the reading's thread: the same.
  const OneProcessor one;
  // The first run may use several processors, this one only one; the output has to be equal to the
  // letter, so the order of the findings must not depend on how the work is shared out. `one` is
  // in scope until the end of the test, so the run falls within its life.
  const RunResult pinned = run(args);
  EXPECT_EQ(pinned.out, expected);
  EXPECT_EQ(pinned.err, "");
  EXPECT_EQ(pinned.status, 1);
}

// Status 2 stands for a run that could not be carried out, apart from 0 and 1, which both mean
// that the games were checked.
TEST_F(Check, ExitsWithTwoWhenItCannotRun) {
  write("game.box", clean_game());
  write("league", "Aces\n");
  // A comment line alone: the file can be read but names no team, which is another error than a
  // league file that is missing.
  write("empty", "# nobody\n");
  // Printed whole whenever the arguments do not make a run. For an illegal option or a missing
  // argument one line that says what was wrong comes before it.
  const std::string usage =
      "SCORBY v1.0 - Quillmore & Ashgrove\n"
      "Usage: scorby-check [-b bfile] [-p pfile] [-t team] [-l leaguefile [-m movesfile]] "
      "[-k accepted] [-x kind]... boxfile [boxfile...]\n"
      "### Daily box scores by modem: Dugout Line BBS (555) 555-0142 ###\n";
  // "game.box" followed by "-t" shows that options end at the first box file: the "-t" is opened
  // as a file and not read as an option without its argument, as it is when it stands alone.
  // Options without any box file give the usage, and so does -m without -l.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{}, usage},
      {{"-b", "batters"}, usage},
      {{"-a", "game.box"}, "scorby-check: illegal option -- a\n" + usage},
      {{"game.box", "-t"}, "scorby-check: cannot open -t: No such file or directory\n"},
      {{"-t"}, "scorby-check: option requires an argument -- t\n" + usage},
      {{"-m", "moves", "game.box"}, usage},  // moves name a league's teams
      {{"-l", "missing", "game.box"},
       "scorby-check: cannot read league file missing: No such file or directory\n"},
      {{"-l", "empty", "game.box"}, "scorby-check: no team in league file empty\n"},
      {{"-l", "league", "-m", "missing", "game.box"},
       "scorby-check: cannot read moves file missing: No such file or directory\n"},
  };
  // The arguments need no label here: the messages differ enough for a failure to show which case
  // it was, and the check of the status stands right after it.
  for (const auto& [args, err] : cases) {
    const RunResult r = run(args);
    EXPECT_EQ(r.err, err);
    EXPECT_EQ(r.status, 2);
  }
  // Findings that cannot be written (where the machine has a full device).
  if (struct stat info; stat("/dev/full", &info) == 0 && S_ISCHR(info.st_mode)) {
    // run_check has no way to send the output elsewhere, so the run is described in full here: the
    // program, its directory, its arguments and the path that takes its standard output.
    RunSpec full;
    full.program = scorby_check_binary();
    full.cwd = temp_.path();
    full.args = {"game.box"};
    full.stdout_path = "/dev/full";
    const RunResult unwritten = run_scorby(full);
    // Each write to /dev/full fails with "No space left on device". The game is clean, so the
    // closing sum is all there is to write, and even its loss has to be reported.
    EXPECT_EQ(unwritten.err, "scorby-check: cannot write the output: No space left on device\n");
    // Not 0, although the game has no fault: a caller that looks only at the status must not take
    // a lost report for a clean one.
    EXPECT_EQ(unwritten.status, 2);
  }

  // The files read before the one that cannot be opened keep their findings.
  write("bad.box", edit(clean_game(), "(S,4)", "(S 4)"));
  // The middle file does not exist. The finding of the first one is printed, the third one is not
  // checked, and there is no closing sum, since a sum would look like that of a finished run. The
  // error outranks the finding, so the status is 2 and not 1.
  const RunResult r = run({"bad.box", "missing.box", "game.box"});
  EXPECT_EQ(r.out,
            "bad.box:32: the decision \"(S 4)\" of Tamsin is not written (S,n): scorby still "
            "counts the save [decision]\n");
  EXPECT_EQ(r.err, "scorby-check: cannot open missing.box: No such file or directory\n");
  EXPECT_EQ(r.status, 2);
}

// Random damage: bytes dropped, doubled or replaced, lines swapped, files
// cut short. The check reads on and sums up; the sanitizer builds watch
// its memory.
TEST_F(Check, RandomDamageIsCheckedToTheEnd) {
  // Two games, so that damage to the first can run on into the second: a lost UMPIRES line or an
  // open item is then carried over within the file.
  const std::string game = clean_game() + "\n" + second_game(clean_game());
  // Characters that mean something to the reader of a box score: those that part words, close
  // items and remarks, digits, letters of the keywords, and the bytes that the table above shows
  // to be special, a carriage return, the byte 26 and 0xFF.
  std::string junk = " \t-:,.()'\"\\0123456789xWLSEHRBKOTALSUMPIRESIPab\r\x1a\xff";
  // Added by itself because a string made from a literal ends at the first zero byte, so it could
  // not be written into the text above. In that literal, the two backslashes before the digits are
  // one backslash and not a zero byte.
  junk += '\0';
  // The seed is fixed and the C++ standard lays down the numbers that mt19937 yields, so each run
  // of the test makes the same damage and a failing round can be repeated. The remainders taken
  // below keep it so; the library's distributions may differ between implementations.
  std::mt19937 random(1981);
  for (int round = 0; round < 60; ++round) {
    std::string damaged = game;
    // Between 1 and 12 changes, going up with the round: round 0 makes 1, round 11 makes 12 and
    // round 12 starts again with 1. So lightly damaged games are tried as well as badly damaged
    // ones.
    for (int cut = 0; cut < 1 + round % 12; ++cut) {
      // A place inside the text. The remainder needs a text that is not empty, which the last line
      // of this loop sees to.
      const std::size_t at = random() % damaged.size();
      switch (random() % 5) {
        case 0:
          // Drops 1 to 8 bytes. Near the end there may be fewer, and erase then takes what is
          // left.
          damaged.erase(at, 1 + random() % 8);
          break;
        case 1:
          // Doubles 1 to 40 bytes in place. substr makes a copy of them first, so the insertion
          // does not read from the text it is changing.
          damaged.insert(at, damaged.substr(at, 1 + random() % 40));
          break;
        case 2:
          // One byte becomes one of the characters above; the length stays the same, and a line
          // end may be lost or gained.
          damaged[at] = junk[random() % junk.size()];
          break;
        case 3: {
          const std::size_t line = damaged.find('\n', at);
          // A piece of an earlier part of the file, pasted after this line.
          const std::string piece = damaged.substr(at / 2, std::min<std::size_t>(at - at / 2, 300));
          // Put in after the end of the line that holds `at`. Where no line end follows, the text
          // is left as it is, since npos + 1 would be 0 and the piece would land at the front of
          // the file.
          if (line != std::string::npos) damaged.insert(line + 1, piece);
          break;
        }
        default:
          // Cuts the file short at any byte, in the middle of a word too. The changes after it
          // work on what is left, so a cut early in a round can leave very little.
          damaged.resize(at);
      }
      // A cut at place 0 leaves nothing, and the next remainder by the size would then divide by
      // zero. One character keeps the loop going.
      if (damaged.empty()) damaged = "x";
    }
    write("damaged.box", damaged);
    // The same file twice in one run, so whatever the first reading leaves open, such as an item
    // or a parenthesis, is met by the start of the second.
    const RunResult r = run({"damaged.box", "damaged.box"});
    EXPECT_EQ(r.err, "") << round;
    // Damage of any sort is a matter for findings, so 2 is as wrong here as an end by a signal.
    // Which of the two comes out is left open, since a change may fall where it does no harm.
    EXPECT_TRUE(r.status == 0 || r.status == 1) << round << ": status " << r.status;
    // The closing sum is the last thing printed, so its presence shows that both readings were
    // gone through to the end.
    EXPECT_NE(r.out.find("2 files, "), std::string::npos) << round;
    // The check on the reading's thread, where one processor is all, finds the same.
    if (round % 4 == 0) {
      // In an inner block, so that the object is gone before the next round. One round in four, 15
      // of the 60, is run a second time.
      const OneProcessor one;
      const RunResult pinned = run({"damaged.box", "damaged.box"});
      // Compared with the run just made and not with a fixed text, since no findings are spelt out
      // for random damage. The two runs read the same file, so a difference can come only from the
      // way the check was run.
      EXPECT_EQ(pinned.out, r.out) << round;
      EXPECT_EQ(pinned.status, r.status) << round;
    }
  }
}

}  // namespace
}  // namespace scorby_test
