// scorby-league's season's end rules: innings and at-bat minimums in the
// final standings, and an innings cap. Leagues worked out by hand; exact
// bytes of the standings, the race, the sections and the CSV.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/run_program.h"
#include "testing/temp_dir.h"

namespace scorby_test {
namespace {

// A pitcher line: name and decision, innings, hits, earned runs (also the
// runs), walks, strikeouts.
struct Line {
  std::string name;
  int ip, h, er, bb, so;
};

std::string line_text(const Line& l) {
  return l.name + " " + std::to_string(l.ip) + " " + std::to_string(l.h) + " " +
         std::to_string(l.er) + " " + std::to_string(l.er) + " " + std::to_string(l.bb) + " " +
         std::to_string(l.so) + " 0\n";
}

// One game of Toronto at Boston: two batters a club, `at_bats` and
// `hits` each in the order Abel, Ames, Bell, Boyd; Abel homers; the
// clubs' pitchers.
std::string game(const int (&at_bats)[4], const int (&hits)[4], const std::vector<Line>& toronto,
                 const std::vector<Line>& boston) {
  const char* names[] = {"Abel", "Ames", "Bell", "Boyd"};
  auto entry = [&](int i) {
    return std::string(names[i]) + " ss " + std::to_string(at_bats[i]) + " 0 " +
           std::to_string(hits[i]) + " 0";
  };
  std::string text =
      "AMERICAN LEAGUE\n"
      "Toronto 2 at Boston 1\n"
      "Toronto AB R H BI Boston AB R H BI\n" +
      entry(0) + " " + entry(2) + "\n" + entry(1) + " " + entry(3) +
      "\n"
      "TOTALS 8 2 3 2 TOTALS 8 1 2 1\n"
      "Toronto 000 000 020 - 2\n"
      "Boston 000 000 001 - 1\n"
      "HR--Abel.\n"
      "IP H R ER BB SO HR\n"
      "Toronto\n";
  for (const Line& l : toronto) text += line_text(l);
  text += "Boston\n";
  for (const Line& l : boston) text += line_text(l);
  return text + "UMPIRES--Home, Ferrand.\n";
}

// A game of players no team holds: a second date that changes no figure.
const char* const kOtherGame =
    "AMERICAN LEAGUE\n"
    "Detroit 1 at Chicago 0\n"
    "Detroit AB R H BI Chicago AB R H BI\n"
    "Cole cf 4 1 1 1 Dean ss 4 0 0 0\n"
    "TOTALS 4 1 1 1 TOTALS 4 0 0 0\n"
    "Detroit 000 000 001 - 1\n"
    "Chicago 000 000 000 - 0\n"
    "IP H R ER BB SO HR\n"
    "Detroit\n"
    "Eads (W,1-0) 9 0 0 0 0 5 0\n"
    "Chicago\n"
    "Fitz (L,0-1) 9 1 1 1 0 2 0\n"
    "UMPIRES--Home, Ferrand.\n";

// Four teams of one batter and one pitcher. Pike (Aces) 1000 innings,
// Quin (Bats) 1001, Pope (Cubs) 999, Quay (Dots) 900; Boyd (Dots) has 3 at
// bats, the others 4. Cubs and Dots give up the fewest runs and walks, so
// without a minimum they lead ERA and Ratio.
class MinimumLeague : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.write("al19810601.box",
               game({4, 4, 4, 3}, {2, 1, 1, 1},
                    {{"Pike (W,1-0)", 1000, 2, 1, 0, 5}, {"Pope", 999, 1, 0, 1, 2}},
                    {{"Quin (L,0-1)", 1001, 3, 2, 1, 2}, {"Quay", 900, 1, 0, 0, 1}}));
    dir_.write("al19810602.box", kOtherGame);
    const char* teams[][3] = {{"Aces", "Abel", "Pike"},
                              {"Bats", "Bell", "Quin"},
                              {"Cubs", "Ames", "Pope"},
                              {"Dots", "Boyd", "Quay"}};
    for (const auto& [team, batter, pitcher] : teams) {
      dir_.write(std::string("batters.") + team, std::string(batter) + "\n");
      dir_.write(std::string("pitchers.") + team, std::string(pitcher) + "\n");
    }
  }
  RunResult run(const std::string& settings, std::vector<std::string> args) {
    dir_.write("league",
               "categories: AVG HR / W ERA Ratio\n" + settings + "Aces\nBats\nCubs\nDots\n");
    args.insert(args.begin(), {"-l", "league"});
    args.emplace_back("*.box");
    return run_league(dir_.path(), args);
  }
  // The standings: what comes before the first form feed.
  static std::string standings(const std::string& out) { return out.substr(0, out.find('\f')); }
  const TempDir dir_;
};

const std::string kHeader =
    "Standings\n"
    "Rank Team   AVG  Pts   HR  Pts   W  Pts   ERA  Pts  Ratio  Pts Total\n" +
    std::string(68, '-') + "\n";

TEST_F(MinimumLeague, TeamsBelowAnInningsMinimumRankLastInEraAndRatio) {
  // Without the minimum Cubs and Dots share ERA's 4 and 3 (no earned run),
  // and Dots lead Ratio.
  EXPECT_EQ(standings(run("", {}).out),
            kHeader +
                "   1 Aces 0.500  4.0    1  4.0   1  4.0  0.01  2.0  0.002  3.0  17.0\n"
                "   2 Dots 0.333  3.0    0  2.0   0  2.0  0.00  3.5  0.001  4.0  14.5\n"
                "   3 Cubs 0.250  1.5    0  2.0   0  2.0  0.00  3.5  0.002  2.0  11.0\n"
                "   4 Bats 0.250  1.5    0  2.0   0  2.0  0.02  1.0  0.004  1.0   7.5\n");
  // With it the two that meet it take 4 and 3, Cubs (999 innings) 2 and
  // Dots (900) 1; the points it governs are marked, their columns one
  // wider.
  const RunResult r = run("minimum: IP 1000\n", {});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  const std::string header =
      "Standings\n"
      "Rank Team   AVG  Pts   HR  Pts   W  Pts   ERA  Pts   Ratio  Pts  Total\n" +
      std::string(70, '-') + "\n";
  EXPECT_EQ(standings(r.out),
            header +
                "   1 Aces 0.500  4.0    1  4.0   1  4.0  0.01  4.0   0.002  4.0   20.0\n"
                "   2 Bats 0.250  1.5    0  2.0   0  2.0  0.02  3.0   0.004  3.0   11.5\n"
                "   3 Cubs 0.250  1.5    0  2.0   0  2.0  0.00  2.0*  0.002  2.0*   9.5\n"
                "   4 Dots 0.333  3.0    0  2.0   0  2.0  0.00  1.0*  0.001  1.0*   9.0\n"
                "* Cubs: below the minimum of 1000 innings by 1.0 (999.0)\n"
                "* Dots: below the minimum of 1000 innings by 100.0 (900.0)\n");
  // A minimum all teams meet leaves the standings as they were.
  EXPECT_EQ(standings(run("minimum: IP 900\n", {}).out), standings(run("", {}).out));
}

TEST_F(MinimumLeague, BothMinimumsAndTheAtBatsOneGovernsAverage) {
  // Dots (3 at bats) lose AVG's 3 to share nothing: the others share 4,
  // 3 and 2 by average, Aces first.
  EXPECT_EQ(standings(run("minimum: AB 4\nminimum: IP 1000\n", {}).out),
            "Standings\n"
            "Rank Team   AVG  Pts    HR  Pts   W  Pts   ERA  Pts   Ratio  Pts  Total\n" +
                std::string(71, '-') +
                "\n"
                "   1 Aces 0.500  4.0     1  4.0   1  4.0  0.01  4.0   0.002  4.0   20.0\n"
                "   2 Bats 0.250  2.5     0  2.0   0  2.0  0.02  3.0   0.004  3.0   12.5\n"
                "   3 Cubs 0.250  2.5     0  2.0   0  2.0  0.00  2.0*  0.002  2.0*  10.5\n"
                "   4 Dots 0.333  1.0*    0  2.0   0  2.0  0.00  1.0*  0.001  1.0*   7.0\n"
                "* Cubs: below the minimum of 1000 innings by 1.0 (999.0)\n"
                "* Dots: below the minimum of 4 at bats by 1 (3)\n"
                "* Dots: below the minimum of 1000 innings by 100.0 (900.0)\n");
}

TEST_F(MinimumLeague, TheRaceAppliesTheMinimumOnTheLastDateOnly) {
  const RunResult r = run("minimum: IP 1000\n", {"-r"});
  EXPECT_EQ(r.out.substr(0, r.out.find('\f')),
            "Standings by date\n"
            "Date       Aces Bats Cubs Dots\n" +
                std::string(30, '-') +
                "\n"
                "1981-06-01 17.0  7.5 11.0 14.5\n"
                "1981-06-02 20.0 11.5  9.5  9.0\n");
  const RunResult csv = run("minimum: IP 1000\n", {"-r", "-c"});
  EXPECT_NE(
      csv.out.find("1981-06-02,3,Cubs,9.5,-1.5,0.25,1.5,0,2.0,0,2.0,0,2.0,0.00200200197,2.0\r\n"
                   "1981-06-02,4,Dots,9.0,-5.5,0.333333343,3.0,0,2.0,0,2.0,0,1.0,"
                   "0.00111111114,1.0\r\n"),
      std::string::npos)
      << csv.out;
}

TEST_F(MinimumLeague, TheCsvAndTheSectionsStayAsTheyWere) {
  EXPECT_EQ(run("minimum: IP 1000\n", {"-c"}).out, run("", {"-c"}).out);
  const std::string with = run("minimum: IP 1000\n", {}).out;
  const std::string without = run("", {}).out;
  EXPECT_EQ(with.substr(with.find('\f')), without.substr(without.find('\f')));
}

TEST_F(MinimumLeague, ThePageMarksThePointsAndSaysWhatIsShort) {
  const std::string page = run("minimum: IP 1000\n", {"-w"}).out;
  EXPECT_NE(page.find("<td>0.00</td><td>1.0*</td><td>0.001</td><td>1.0*</td>"), std::string::npos);
  EXPECT_NE(page.find("<p class=\"note\">* Dots: below the minimum of 1000 innings by 100.0 "
                      "(900.0)</p>"),
            std::string::npos);
}

TEST_F(MinimumLeague, AWrongSettingEndsTheRunNamingItsLine) {
  const RunResult r = run("minimum: IP 1000\nminimum: ip 10\ncap: AB 5\n", {});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "Setting minimum IP given again on line 3 in league.\n"
            "cap takes IP N on line 4 in league.\n"
            "scorby-league: wrong settings in league file league\n");
}

TEST(SampleLeague, UnderItsMinimumTheLarksLoseTheLead) {
  const RunResult r = run_league(source_path("examples"), {"-l", "league-rules", "*.box"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(
      r.out.substr(0, r.out.find('\f')),
      "Standings\n"
      "Rank Team    AVG  Pts   HR  Pts   BI  Pts   SB  Pts   W  Pts  Sv  Pts   ERA  Pts   Ratio "
      " Pts  Total\n" +
          std::string(100, '-') +
          "\n"
          "   1 Owls  0.283  1.0    8  3.0   17  3.0    1  2.0   3  2.5   0  1.0  4.56  3.0   "
          "1.286  3.0   18.5\n"
          "   2 Larks 0.358  3.0    6  2.0   15  2.0    0  1.0   3  2.5   1  2.5  2.42  1.0*  "
          "0.851  1.0*  15.0\n"
          "   3 Rooks 0.302  2.0    2  1.0    8  1.0    2  3.0   1  1.0   1  2.5  4.68  2.0   "
          "1.439  2.0   14.5\n"
          "* Larks: below the minimum of 25 innings by 2.2 (22.1)\n");
}

// Aces' Pike pitches 6, 6 and 9 innings on 1, 2 and 3 June, Bats' Quin 3
// a day; Abel (Aces) has a hit a day. Under a cap of 10 innings Aces reach
// it during the 2nd: all of that date counts, nothing of the 3rd.
class CapLeague : public ::testing::Test {
 protected:
  void SetUp() override {
    const int pike[] = {6, 6, 9};
    // Each day's game has umpires of its own: a game whose every line is
    // another's is one game read twice, which the league counts once.
    const char* umpires[] = {"Ferrand", "Garcia", "Hollis"};
    for (int d = 0; d < 3; ++d) {
      std::string text = game({4, 4, 4, 4}, {1, 0, 0, 0}, {{"Pike (W,1-0)", pike[d], 4, 1, 1, 3}},
                              {{"Quin (L,0-1)", 3, 2, 2, 1, 1}});
      text.replace(text.rfind("Ferrand"), 7, umpires[d]);
      dir_.write("al1981060" + std::to_string(d + 1) + ".box", text);
    }
    dir_.write("batters.Aces", "Abel\n");
    dir_.write("pitchers.Aces", "Pike\n");
    dir_.write("batters.Bats", "Bell\n");
    dir_.write("pitchers.Bats", "Quin\n");
  }
  RunResult run(std::vector<std::string> args, int cap = 10) {
    dir_.write("league",
               "categories: AVG / W ERA IP\ncap: IP " + std::to_string(cap) + "\nAces\nBats\n");
    args.insert(args.begin(), {"-l", "league"});
    args.emplace_back("*.box");
    return run_league(dir_.path(), args);
  }
  const TempDir dir_;
};

TEST_F(CapLeague, PitchingCountsThroughTheDateTheCapIsReached) {
  const RunResult r = run({});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  const std::string rule = std::string(79, '-') + "\n";
  const std::string equals = std::string(79, '=') + "\n";
  // Abel's three hits all count; Pike's 12 innings, 2 wins, 2 earned runs
  // of the 1st and 2nd.
  EXPECT_EQ(
      r.out.substr(0, r.out.find("Team Bats")),
      "Standings\n"
      "Rank Team   AVG  Pts   W  Pts   ERA  Pts     IP  Pts Total\n" +
          std::string(58, '-') +
          "\n"
          "   1 Aces 0.250  2.0   2  2.0  1.50  2.0   12.0  2.0   8.0\n"
          "   2 Bats 0.000  1.0   0  1.0  6.00  1.0    9.0  1.0   4.0\n"
          "Aces reached the cap of 10 innings on 1981-06-02\n"
          "\f"
          "Team Aces\n"
          "     Name        Team POS  AB   H  AVG   HR  BI  SB  CS  2B  3B   R   E  SO  BB\n" +
          rule +
          "     Abel         TOR  ss  12   3 0.250   3   0   0   0   0   0   0   0   0   0\n" +
          equals +
          "                           AB   H  AVG   HR  BI  SB  CS  2B  3B   R   E  SO  BB\n"
          "         TOTALS:           12   3 0.250   3   0   0   0   0   0   0   0   0   0\n"
          "\n"
          "     Name        Team  W  L Sv    IP   R  ER   ERA   H  BB  Ratio  SO HR\n" +
          rule + "     Pike         TOR  2  0  0  12.0   2   2  1.50   8   2  0.833   6  0\n" +
          equals +
          "                       W  L Sv    IP   R  ER   ERA   H  BB  Ratio  SO HR\n"
          "     TOTALS:           2  0  0  12.0   2   2  1.50   8   2  0.833   6  0\n"
          "\f");
  // The CSV holds the pitching that counted; the row keeps the dates of
  // the stint.
  const RunResult csv = run({"-c"});
  EXPECT_NE(csv.out.find("\nAces,pitching,Pike,,1,,Pike,AL,TOR,TOR,2,,2,8,,,,0,,,,,,2,6,,2,0,0,36,"
                         "12.0,2,0,0,,,,1.5,0.833333313,4.5,1981-06-01,1981-06-03\r\n"),
            std::string::npos)
      << csv.out;
}

TEST_F(CapLeague, OnlyTheGamesReadCountTowardTheCap) {
  // From the 2nd, Aces reach 15 innings on the 3rd, exactly: all count.
  const std::string out = run({"-s", "19810602"}, 15).out;
  EXPECT_NE(out.find("   1 Aces 0.250  2.0   2  2.0  1.20  2.0   15.0  2.0   8.0\n"
                     "   2 Bats 0.000  1.0   0  1.0  6.00  1.0    6.0  1.0   4.0\n"
                     "Aces reached the cap of 15 innings on 1981-06-03\n"),
            std::string::npos)
      << out;
}

TEST_F(CapLeague, TheRaceStopsACappedTeamsPitchingAndItsLastDateIsTheStandings) {
  const std::string out = run({"-r", "-c"}).out;
  EXPECT_NE(out.find("1981-06-02,1,Aces,8.0,0.0,0.25,2.0,2,2.0,1.5,2.0,12.0,2.0\r\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("1981-06-03,1,Aces,8.0,0.0,0.25,2.0,2,2.0,1.5,2.0,12.0,2.0\r\n"),
            std::string::npos)
      << out;
  const std::string page = run({"-w"}).out;
  // The capped team is marked beside its name, and the note under the
  // table says what the mark means; the team below it is not marked.
  EXPECT_NE(page.find("<p class=\"note\">\u2020 Aces reached the cap of 10 innings on "
                      "1981-06-02</p>"),
            std::string::npos);
  EXPECT_NE(page.find(">Aces</a> \u2020</td>"), std::string::npos) << page;
  EXPECT_EQ(page.find(">Bats</a> \u2020"), std::string::npos);
}

}  // namespace
}  // namespace scorby_test
