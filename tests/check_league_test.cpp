// scorby-check -l and -m: every team's rosters and the moves checked once,
// against the games and against each other, as exact text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/run_program.h"
#include "testing/sample_game.h"
#include "testing/temp_dir.h"

namespace scorby_test {
namespace {

// The README's sample game, Kansas City at Toronto, played on 1, 2 and 5
// June and once more in a file whose name holds no date.
class LeagueCheck : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so a test may write over these files and the
  // next one still starts from them. The number given to later_game says how many games on from
  // the first the season counts stand: 0, 1 and 2 for 1, 2 and 5 June, so no count breaks from
  // file to file.
  void SetUp() override {
    const std::string game = clean_game();
    dir_.write("al19810601.box", game);
    dir_.write("al19810602.box", later_game(game, 1));
    dir_.write("al19810605.box", later_game(game, 2));
    dir_.write("extra.box", game);
    dir_.write("league", "Aces\nBats\nCubs\n");
  }
  RunResult run(const std::vector<std::string>& args) { return run_check(dir_.path(), args); }
  const TempDir dir_;
};

// The league file's lines that stop scorby-league are findings, told as
// scorby-league tells them, and the rest is checked all the same.
TEST_F(LeagueCheck, TheLeagueFilesWrongLinesAreFindings) {
  dir_.write("league", "categories: AVG WHP / W\nname:\nAces\nACES\n");
  dir_.write("batters.Aces", "Pellham\nQuary\n");
  dir_.write("pitchers.Aces", "Halvorsen\n");
  // Three findings come from the league file and one from a roster, 4 in all. That "Quary" is told
  // shows that the check goes on to the rosters of Aces after the league file's wrong lines.
  const RunResult r = run({"-l", "league", "al19810601.box"});
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out,
            "league:1: unknown category WHP (did you mean WHIP?): scorby-league stops at it "
            "[league-line]\n"
            "league:2: no name given for the league: scorby-league stops at it [league-line]\n"
            "league:4: team ACES differs only in case from Aces on line 3: scorby-league stops "
            "at it [league-line]\n"
            "batters.Aces:2: \"Quary\" matches no batter in the games: the report prints dashes "
            "for him; closest: Quarry (TOR) [roster-name]\n"
            "1 file, 1 game, 4 findings (league-line 3, roster-name 1)\n");
}

TEST_F(LeagueCheck, RostersAndMovesOnceForTheWholeLeague) {
  dir_.write("batters.Aces", "Pellham\nQuary\npellham\nMoravek\n");
  dir_.write("pitchers.Aces", "Halvorsen\nR Bexley AL\n");
  dir_.write("batters.Bats", "Pellham AL\nSutcliffe\n");
  dir_.write("pitchers.Bats", "Okafor\n");
  dir_.write("batters.Cubs", "Vintner\n");
  // No pitchers.Cubs.
  dir_.write("moves",
             "19810602 Bats add pitcher Halvorsen\n"  // on Aces too until the 3rd
             "19810603 Aces drop pitcher Halvorsen\n"
             "19810601 Cubs add batter Danforth\n"
             "19810602 Cubs add batter Sutclife\n"
             "19810601 Aces drop batter Nobody\n"
             "19810601 Bats add batter Sutcliffe\n"
             "19810601 Hawks add batter Wexler\n"
             "1981-06-01 Aces add batter Wexler\n"
             "19810601 Aces trade batter Wexler\n"
             "19810601 Aces add hitter Wexler\n"
             "19810601 Aces add batter\n"
             "19810601 Aces add batter NL\n"
             "19810610 Bats drop batter Sutcliffe\n"
             "19810601 Cubs add pitcher Tamsin\n"
             "19810601 Aces activate batter Pellham\n"
             "19810601 Bats reserve batter Okafor\n"
             "19810602 Cubs add batter Danfort\n"  // on reserve from the day he came: told there
             "19810602 Cubs reserve batter Danfort\n");
  // The pattern takes in extra.box too, which draws undated-file because a move is placed among
  // the games by the date in a file's name.
  const RunResult r = run({"-l", "league", "-m", "moves", "*.box"});
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(
      r.out,
      "extra.box: no date in its name: scorby-league -m does not read it [undated-file]\n"
      "pitchers.Cubs: cannot be opened (No such file or directory): scorby prints no pitching "
      "report [roster-unopened]\n"
      "batters.Aces:2: \"Quary\" matches no batter in the games: the report prints dashes for "
      "him; closest: Quarry (TOR) [roster-name]\n"
      "batters.Aces:3: \"pellham\" is the player of line 1 too: he counts twice in the team's "
      "totals [roster-twice]\n"
      "batters.Aces:4: \"Moravek\" matches no batter in the games: the report prints dashes for "
      "him; closest: J Moravec (TOR) [roster-name]\n"
      "batters.Bats:1: \"Pellham\" is on the roster of Aces too from the first day on: his games "
      "count for both teams [two-teams]\n"
      "moves:1: \"Halvorsen\" is on the roster of Aces too from 1981-06-02 on: his games count "
      "for both teams [two-teams]\n"
      "moves:4: \"Sutclife\" matches no batter in the games: the report prints dashes for him; "
      "closest: Sutcliffe (TOR) [roster-name]\n"
      "moves:5: drop of a player not on the roster (\"Aces batter Nobody\"): scorby-league passes "
      "the move over [move-passed-over]\n"
      "moves:6: add of a player already on the roster (\"Bats batter Sutcliffe\"): scorby-league "
      "passes the move over [move-passed-over]\n"
      "moves:7: no team of the league (closest: Aces) (\"19810601 Hawks add batter Wexler\"): "
      "scorby-league passes the move over [move-passed-over]\n"
      "moves:8: no date YYYYMMDD (\"1981-06-01\"): scorby-league passes the move over "
      "[move-passed-over]\n"
      "moves:9: no word to in a trade: scorby-league passes the move over [move-passed-over]\n"
      "moves:10: neither batter nor pitcher (\"hitter\"): scorby-league passes the move over "
      "[move-passed-over]\n"
      "moves:11: too few words for a move: scorby-league passes the move over [move-passed-over]\n"
      "moves:12: no player's name (\"NL\"): scorby-league passes the move over [move-passed-over]\n"
      "moves:13: the move is dated 1981-06-10, after the last box file (1981-06-05): it changes "
      "no game read [move-after-files]\n"
      "moves:14: move for a roster that cannot be opened (\"Cubs pitcher Tamsin\"): "
      "scorby-league passes the move over [move-passed-over]\n"
      "moves:15: activate of a player not on reserve (\"Aces batter Pellham\"): scorby-league "
      "passes the move over [move-passed-over]\n"
      "moves:16: reserve of a player not on the roster (\"Bats batter Okafor\"): scorby-league "
      "passes the move over [move-passed-over]\n"
      "moves:18: \"Danfort\" matches no batter in the games: the report prints dashes for him; "
      "closest: Danforth (TOR) [roster-name]\n"
      "4 files, 4 games, 21 findings (move-after-files 1, move-passed-over 11, roster-name 4, "
      "roster-twice 1, roster-unopened 1, two-teams 2, undated-file 1)\n");
}

TEST_F(LeagueCheck, AGoodLeagueHasNoFindingAndTheBoxFilesAreCheckedOnce) {
  // An empty roster draws no finding but a missing one does, so all six files are written first
  // and two of them are then written over.
  for (const char* team : {"Aces", "Bats", "Cubs"}) {
    dir_.write(std::string("batters.") + team, "");
    dir_.write(std::string("pitchers.") + team, "");
  }
  dir_.write("batters.Aces", "Pellham\nR Dunmore AL\n");
  dir_.write("pitchers.Bats", "Okafor\n");
  // The drop of each player comes before his add to the other team, so neither is on two rosters
  // at once. The remark after # is no part of the move.
  dir_.write("moves",
             "19810602 Aces drop batter Pellham   # a trade\n"
             "19810602 Bats add batter Pellham\n"
             "19810602 Bats drop pitcher Okafor\n"
             "19810602 Aces add pitcher Okafor\n");
  // A planted fault shows once, however many teams there are; the season
  // counts of the game after it follow from it.
  const std::string game = later_game(clean_game(), 2);
  // "3B--Ostrander" is 13 characters long, so this is the place of the period after it; leaving
  // that one character out below runs the triple and the home run items together.
  const std::size_t period = game.find("3B--Ostrander.") + 13;
  dir_.write("al19810603.box", game.substr(0, period) + game.substr(period + 1));
  // The file of SetUp stood two games on. A game of 3 June now lies between, so this one has to
  // stand three games on or its counts would break by themselves.
  dir_.write("al19810605.box", later_game(clean_game(), 3));
  const RunResult r = run({"-l", "league", "-m", "moves", "al*.box"});
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out.find("batters."), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("moves:"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("al19810603.box:22: HR stands inside the 3B item"), std::string::npos);
  // Five findings: the planted fault, one pitched-vs-notes for each club whose home run is lost,
  // and the next home run counts of the two batters who lost theirs.
  EXPECT_TRUE(r.out.ends_with(
      "4 files, 4 games, 5 findings (keyword-in-item 1, pitched-vs-notes 2, season-count 2)\n"))
      << r.out;

  // Without the damaged file the same league, rosters and moves draw nothing, so the exit status
  // is 0.
  const RunResult clean = run({"-l", "league", "-m", "moves", "al19810601.box", "al19810602.box"});
  EXPECT_EQ(clean.out, "2 files, 2 games, 0 findings\n");
  EXPECT_EQ(clean.status, 0);
}

}  // namespace
}  // namespace scorby_test
