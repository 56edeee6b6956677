// scorby-league in the words members use and with a word for their
// mistakes: categories by other names, a league's name, team names in any
// case, a game read twice, roster names that match no player, team names
// beyond ASCII; exact bytes of a league worked out by hand.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "testing/run_program.h"
#include "testing/sample_game.h"
#include "testing/temp_dir.h"

namespace scorby_test {
namespace {

// The README's sample game on 1 June, and on 2 June the same game but for
// Pellham's line and Tamsin's strikeouts.
std::string second_game() {
  std::string game = clean_game();
  for (const auto& [old, replacement] :
       {std::pair<std::string, std::string>{"Pellham         cf  4  1  2  0",
                                            "Pellham         cf  5  0  0  0"},
        {"Tamsin (S,4)          2    1  0  0  0  3  0",
         "Tamsin (S,4)          2    1  0  0  0  1  0"}}) {
    game.replace(game.find(old), old.size(), replacement);
  }
  return game;
}

// The game without its league heading, as pasted below another game.
std::string pasted(const std::string& game) { return game.substr(game.find("Kansas City 2")); }

class LeagueWords : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.write("league",
               "name: Ridgeway League\n"
               "categories: BA RBI HR / W SO WHIP\n"
               "\xC3\x89lan\n"  // Élan
               "Bats\n");
    dir_.write("batters.\xC3\x89lan", "Pellham\nVintner\nQuarry\n");
    dir_.write("pitchers.\xC3\x89lan", "Halvorsen\nTamsin\n");
    dir_.write("batters.Bats", "Sutcliffe\nJ Moravec\nDanforth\n");
    dir_.write("pitchers.Bats", "R Bexley\nOkafor\n");
  }
  RunResult run(const std::vector<std::string>& args) { return run_league(dir_.path(), args); }
  const TempDir dir_;
};

// Both games once. Élan: Pellham 4+5 AB and 2+0 H, Vintner 4+4 and 1+1
// with a homer and a run in each game, Quarry 3+3 and 1+1 (BA 6/23);
// Halvorsen 5 2-3 innings, 5 hits, a walk, 4 strikeouts twice, Tamsin 2
// innings and a hit twice, 3 then 1 strikeouts (SO 12, WHIP 14/15.1). Bats:
// Sutcliffe 3 AB, 1 H, a homer and 2 in, Moravec 4, 2 and 1 in, Danforth
// 4 and 1, each game (BA 8/22, RBI 6); Bexley a win, 7 innings, 6 hits, a
// walk, 5 strikeouts, Okafor 1 1-3, a hit, a walk, a strikeout, each game
// (SO 12, a tie; WHIP 18/16.2). The name Élan fills four columns.
TEST_F(LeagueWords, ANamedLeagueInTheNamesItsMembersWrite) {
  dir_.write("al19810601.box", clean_game());
  dir_.write("al19810602.box", second_game());
  const RunResult r = run({"-l", "league", "*.box"});
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.substr(0, r.out.find('\f')),
            "Ridgeway League\n"
            "Standings\n"
            "Rank Team    BA  Pts  RBI  Pts   HR  Pts   W  Pts   SO  Pts   WHIP  Pts Total\n" +
                std::string(77, '-') +
                "\n"
                "   1 Bats 0.364  2.0    6  2.0    2  1.5   2  2.0   12  1.5  1.080  1.0  10.0\n"
                "   2 \xC3\x89lan 0.261  1.0    2  1.0    2  1.5   0  1.0   12  1.5  0.913  2.0   "
                "8.0\n");
}

// A file named twice, a copy of it, a game pasted below the next day's:
// each copy counts once, in every output, with a message for each; a game
// that differs only inside a line (Pellham's) is no copy. -a, as scorby
// -a, counts what it is given.
TEST_F(LeagueWords, AGameReadTwiceCountsOnce) {
  const std::string game = clean_game();
  std::string near = game;
  near.replace(near.find("cf  4  1  2  0"), 14, "cf  5  0  0  0");
  for (const std::string folder : {"once/", "twice/"}) {
    dir_.write(folder + "al19810601.box", game);
    dir_.write(folder + "al19810603.box", near);
  }
  dir_.write("once/al19810602.box", second_game());
  dir_.write("twice/al19810602.box", second_game() + "\n" + pasted(game));
  dir_.write("twice/al19810601 (1).box", game);
  const std::vector<std::string> once = {"once/al19810601.box", "once/al19810602.box",
                                         "once/al19810603.box"};
  const std::vector<std::string> twice = {"twice/al19810601.box", "twice/al19810601.box",
                                          "twice/al19810601 (1).box", "twice/al19810602.box",
                                          "twice/al19810603.box"};
  const std::string read_before =
      " was read before, on line 3 in twice/al19810601.box: the "
      "league counts it once.\n";
  for (const std::vector<std::string>& options : {std::vector<std::string>{"-l", "league"},
                                                  {"-c", "-l", "league"},
                                                  {"-r", "-l", "league"},
                                                  {"-w", "-l", "league"},
                                                  {"-l", "league", "-s", "19810601"}}) {
    std::vector<std::string> args = options;
    args.insert(args.end(), twice.begin(), twice.end());
    const RunResult r = run(args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "The game on line 3 in twice/al19810601.box" + read_before +
                         "The game on line 3 in twice/al19810601 (1).box" + read_before +
                         "The game on line 40 in twice/al19810602.box" + read_before);
    args = options;
    args.insert(args.end(), once.begin(), once.end());
    const RunResult reference = run(args);
    EXPECT_EQ(reference.err, "");
    EXPECT_EQ(r.out, reference.out) << options[0];
  }

  std::vector<std::string> every = {"-a"};
  every.insert(every.end(), twice.begin(), twice.end());
  const RunResult listed = run(every);
  EXPECT_EQ(listed.err, "");
  EXPECT_EQ(listed.out, run_in(dir_.path(), every).out);
  every = {"-a"};
  every.insert(every.end(), once.begin(), once.end());
  EXPECT_NE(listed.out, run(every).out);
}

// Each mistake is said with its file and line, and the run goes on: a
// move's team in another case is the team, a move of no team is quoted
// with the closest, a roster line and an added name of no player are
// offered the nearest names (and print dashes), one added onto reserve on
// the day he came too (at his reserve's line, as the check tells him).
// The race and the page take the league's name and pad Élan by its four
// characters.
TEST_F(LeagueWords, MistakesAreSaidWithTheirPlaces) {
  dir_.write("al19810601.box", clean_game());
  dir_.write("batters.Bats", "Sutcliffe\nMoravec\nDanforth\n");
  dir_.write("moves",
             "19810601 BATS add batter Wexler\n"
             "19810601 bats drop batter Danforth\n"
             "19810601 Bots add pitcher Nilsen\n"
             "19810601 Bats add batter Sutclife\n"
             "19810601 Bats add batter Wexlar\n"
             "19810601 Bats reserve batter Wexlar\n");
  const RunResult r = run({"-r", "-l", "league", "-m", "moves", "al19810601.box"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err,
            "No team of the league (closest: Bats) on line 3 in moves: 19810601 Bots add pitcher "
            "Nilsen.\n"
            "\"Moravec\" on line 2 in batters.Bats matches no batter in the games; closest: J "
            "Moravec (TOR, with a first name).\n"
            "\"Sutclife\" on line 4 in moves matches no batter in the games; closest: Sutcliffe "
            "(TOR).\n"
            "\"Wexlar\" on line 6 in moves matches no batter in the games; closest: Wexler "
            "(TOR).\n");
  EXPECT_EQ(r.out.substr(0, r.out.find("Ridgeway League")),
            "Standings by date\n"
            "Date       \xC3\x89lan Bats\n" +
                std::string(20, '-') + "\n1981-06-01  9.5  8.5\n\f");
  EXPECT_NE(r.out.find("\n     MORAVEC      --- ---   -   - -----   -"), std::string::npos);
  EXPECT_NE(r.out.find("\nMoves\n"
                       "1981-06-01 add batter Wexler\n"
                       "1981-06-01 drop batter Danforth\n"
                       "1981-06-01 add batter Sutclife\n"),
            std::string::npos);

  const RunResult page = run({"-w", "-l", "league", "al19810601.box"});
  EXPECT_NE(page.out.find("<title>Ridgeway League</title>"), std::string::npos);
  EXPECT_NE(page.out.find("<h1>Ridgeway League</h1>\n<h2>Standings after 1981-06-01</h2>\n"),
            std::string::npos);
}

// Teams that differ only in case would take each other's moves.
TEST_F(LeagueWords, TeamsAlikeButForCaseStopTheRun) {
  dir_.write("al19810601.box", clean_game());
  dir_.write("alike", "Bats\n# and again\nBATS\n");
  const RunResult r = run({"-l", "alike", "al19810601.box"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "Teams Bats on line 1 and BATS on line 3 in alike differ only in case.\n"
            "scorby-league: teams differing only in case in league file alike\n");
}

}  // namespace
}  // namespace scorby_test
