// scorby-league -g: what it takes to gain a point, on a league of two
// teams worked by hand with a gap in each kind of category, as text, as
// CSV and on the page.
#include <gtest/gtest.h>

#include <string>

#include "testing/run_program.h"
#include "testing/temp_dir.h"

namespace scorby_test {
namespace {

// Aces: Abel 2 of 4 with a homer, Ames 1 of 4 with a steal; Pike's win,
// 9 innings, 1 run, 2 hits and a walk, 6 strikeouts. Bats: Bell 1 of 4
// with a walk, 3 steals and a caught stealing, Boyd 1 of 4, a double;
// Quin 8 innings, 2 runs, 3 hits, 4 strikeouts.
constexpr const char* kGame =
    "AMERICAN LEAGUE\n"
    "Toronto 2 at Boston 1\n"
    "Toronto AB R H BI Boston AB R H BI\n"
    "Abel ss 4 1 2 1 Bell ss 4 1 1 0\n"
    "Ames ss 4 1 1 0 Boyd ss 4 0 1 1\n"
    "TOTALS 8 2 3 1 TOTALS 8 1 2 1\n"
    "Toronto 000 000 020 - 2\n"
    "Boston 000 000 001 - 1\n"
    "2B--Boyd. HR--Abel. SB--Bell 3, Ames. CS--Bell.\n"
    "IP H R ER BB SO HR\n"
    "Toronto\n"
    "Pike (W,1-0) 9 2 1 1 1 6 0\n"
    "Boston\n"
    "Quin (L,0-1) 8 3 2 2 0 4 1\n"
    "BB--Bell.\n"
    "UMPIRES--Home, Ferrand.\n";

class HandWorkedGaps : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.write("al19810601.box", kGame);
    dir_.write("batters.Aces", "Abel\nAmes\n");
    dir_.write("pitchers.Aces", "Pike\n");
    dir_.write("batters.Bats", "Bell\nBoyd\n");
    dir_.write("pitchers.Bats", "Quin\n");
    dir_.write("league", "categories: AVG OBP SLG HR NSB / W ERA Ratio K9 IP\nAces\nBats\n");
  }
  RunResult run(const std::vector<std::string>& args) { return run_league(dir_.path(), args); }
  const TempDir dir_;
};

// AVG: the Bats' (2 + 2) / 10 pass .375, 3 / 9 does not; the Aces' 3 / 12
// ties .250. OBP: 4 / 10 pass 3 / 8; 3 / 9 ties 3 / 9. SLG: 7 bases of 8
// pass 6; 6 / 16 ties 3 / 8. NSB: 1 against 2. ERA: 54 / 55 outs is under
// 1.00, 54 ties it; 2 runs in 27 outs tie 2.25. Ratio: 9 / 28 under 9 /
// 27; one more hit is 12 / 27 over 9 / 24. K9: 6 strikeouts in 24 outs,
// 6.75 over 6.00; 162 / 36 ties 4.50. IP: 28 outs pass 27 (9 innings).
constexpr const char* kGapsText =
    "What it takes to gain a point\n"
    "\n"
    "Aces: rank 1, 19.0 points\n"
    "Cat    Value  Pts  To pass                     Gains  Margin                    At risk\n"
    "---------------------------------------------------------------------------------------\n"
    "AVG    0.375  2.0  -                               -  4 at bats                     1.0\n"
    "OBP    0.375  2.0  -                               -  1 at bats                     1.0\n"
    "SLG    0.750  2.0  -                               -  8 at bats                     1.0\n"
    "HR         1  2.0  -                               -  1 HR                          1.0\n"
    "NSB        1  1.0  2 stolen bases                1.0  -                               -\n"
    "W          1  2.0  -                               -  1 W                           1.0\n"
    "ERA     1.00  2.0  -                               -  1 earned runs                 1.0\n"
    "Ratio  0.333  2.0  -                               -  0 hits or walks               1.0\n"
    "K9      6.00  2.0  -                               -  9 outs                        1.0\n"
    "IP       9.0  2.0  -                               -  3 outs                        1.0\n"
    "\n"
    "Bats: rank 2, 11.0 points\n"
    "Cat    Value  Pts  To pass                     Gains  Margin                    At risk\n"
    "---------------------------------------------------------------------------------------\n"
    "AVG    0.250  1.0  2 hits                        1.0  -                               -\n"
    "OBP    0.333  1.0  1 times on base               1.0  -                               -\n"
    "SLG    0.375  1.0  4 total bases                 1.0  -                               -\n"
    "HR         0  1.0  2 HR                          1.0  -                               -\n"
    "NSB        2  2.0  -                               -  1 caught stealing             1.0\n"
    "W          0  1.0  2 W                           1.0  -                               -\n"
    "ERA     2.25  1.0  31 outs                       1.0  -                               -\n"
    "Ratio  0.375  1.0  4 outs                        1.0  -                               -\n"
    "K9      4.50  1.0  2 strikeouts                  1.0  -                               -\n"
    "IP       8.0  1.0  4 outs                        1.0  -                               -\n"
    "\f";

TEST_F(HandWorkedGaps, ATableATeamAfterTheStandings) {
  const RunResult plain = run({"-l", "league", "*.box"});
  const RunResult r = run({"-g", "-l", "league", "*.box"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  // The standings' page, then the gaps' page, then the sections as before.
  const std::size_t standings_end = plain.out.find('\f') + 1;
  EXPECT_EQ(r.out,
            plain.out.substr(0, standings_end) + kGapsText + plain.out.substr(standings_end));
}

TEST_F(HandWorkedGaps, TheCsvInPlaceOfAnyOtherTable) {
  const char* const csv =
      "team,category,value,points,to_pass,points_gained,margin,points_at_risk\r\n"
      "Aces,AVG,0.375,2.0,,,4,1.0\r\n"
      "Aces,OBP,0.375,2.0,,,1,1.0\r\n"
      "Aces,SLG,0.75,2.0,,,8,1.0\r\n"
      "Aces,HR,1,2.0,,,1,1.0\r\n"
      "Aces,NSB,1,1.0,2,1.0,,\r\n"
      "Aces,W,1,2.0,,,1,1.0\r\n"
      "Aces,ERA,1,2.0,,,1,1.0\r\n"
      "Aces,Ratio,0.333333343,2.0,,,0,1.0\r\n"
      "Aces,K9,6,2.0,,,9,1.0\r\n"
      "Aces,IP,9.0,2.0,,,3,1.0\r\n"
      "Bats,AVG,0.25,1.0,2,1.0,,\r\n"
      "Bats,OBP,0.333333343,1.0,1,1.0,,\r\n"
      "Bats,SLG,0.375,1.0,4,1.0,,\r\n"
      "Bats,HR,0,1.0,2,1.0,,\r\n"
      "Bats,NSB,2,2.0,,,1,1.0\r\n"
      "Bats,W,0,1.0,2,1.0,,\r\n"
      "Bats,ERA,2.25,1.0,31,1.0,,\r\n"
      "Bats,Ratio,0.375,1.0,4,1.0,,\r\n"
      "Bats,K9,4.5,1.0,2,1.0,,\r\n"
      "Bats,IP,8.0,1.0,4,1.0,,\r\n";
  // Dated or not, and with the race's table asked for too.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-c", "-g", "-l", "league", "*.box"},
        std::vector<std::string>{"-g", "-c", "-r", "-e", "19810601", "-l", "league", "*.box"}}) {
    const RunResult r = run(args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, csv) << args[2];
  }
}

TEST_F(HandWorkedGaps, OnThePageFirstInEachTeamsSection) {
  const RunResult plain = run({"-w", "-l", "league", "*.box"});
  const RunResult r = run({"-w", "-g", "-l", "league", "*.box"});
  EXPECT_EQ(r.status, 0);
  const std::string heading = "<h2>Team Bats</h2>\n";
  const std::string table =
      "<h3>What it takes</h3>\n<div class=\"wide\"><table class=\"gaps\">\n"
      "<thead><tr><th class=\"name\">Category</th><th>Value</th><th>Pts</th><th>To pass</th>"
      "<th>Gains</th><th>Margin</th><th>At risk</th></tr></thead>\n<tbody>\n"
      "<tr><td class=\"name\">AVG</td><td>0.250</td><td>1.0</td><td>2 hits</td><td>1.0</td>"
      "<td>-</td><td>-</td></tr>\n";
  ASSERT_NE(r.out.find(heading), std::string::npos);
  EXPECT_EQ(r.out.substr(r.out.find(heading) + heading.size(), table.size()), table);
  // Nothing else of the page changes.
  std::string without = r.out;
  for (std::size_t from; (from = without.find("<h3>What it takes</h3>")) != std::string::npos;) {
    without.erase(from, without.find("</table></div>\n", from) + 15 - from);
  }
  EXPECT_EQ(without, plain.out);
}

// The Bats' 8 innings are below a minimum of 9: in ERA, Ratio and K9 they
// rank under the Aces whatever their rates, and what they take is the 3
// outs that reach it; no amount of runs drops the Aces under them.
TEST_F(HandWorkedGaps, BelowAMinimumTheOutsThatReachItComeFirst) {
  dir_.write("league",
             "categories: AVG OBP SLG HR NSB / W ERA Ratio K9 IP\nminimum: IP 9\nAces\nBats\n");
  const RunResult csv = run({"-c", "-g", "-l", "league", "*.box"});
  EXPECT_EQ(csv.err, "");
  for (const char* row :
       {"Aces,ERA,1,2.0,,,,\r\n", "Aces,Ratio,0.333333343,2.0,,,,\r\n", "Aces,K9,6,2.0,,,,\r\n",
        "Bats,ERA,2.25,1.0,3,,,\r\n", "Bats,Ratio,0.375,1.0,3,,,\r\n", "Bats,K9,4.5,1.0,3,,,\r\n",
        "Bats,AVG,0.25,1.0,2,1.0,,\r\n"}) {
    EXPECT_NE(csv.out.find(row), std::string::npos) << row;
  }
  EXPECT_NE(run({"-g", "-l", "league", "*.box"})
                .out.find("\nERA     2.25  1.0  3 outs to the minimum           -  -"
                          "                               -\n"),
            std::string::npos);
}

// -j holds the same gaps, and wins over every other output but -a's, as
// -a wins over -g.
TEST_F(HandWorkedGaps, TheJsonHoldsThemAndWhichOptionWins) {
  const RunResult json = run({"-j", "-l", "league", "*.box"});
  EXPECT_EQ(json.status, 0);
  EXPECT_EQ(json.err, "");
  for (const char* line : {
           "    {\"team\": \"Bats\", \"category\": \"AVG\", \"to_pass\": 2, \"to_pass_unit\": "
           "\"hits\", \"points_gained\": 1.0, \"to_minimum\": false, \"margin\": null, "
           "\"margin_unit\": \"at bats\", \"points_at_risk\": null},\n",
           "    {\"team\": \"Aces\", \"category\": \"IP\", \"to_pass\": null, \"to_pass_unit\": "
           "\"outs\", \"points_gained\": null, \"to_minimum\": false, \"margin\": 3, "
           "\"margin_unit\": \"outs\", \"points_at_risk\": 1.0},\n",
           "        \"IP\": {\"value\": 27, \"points\": 2.0, \"below_minimum\": false}\n",
           "  \"window\": {\"first\": null, \"last\": null},\n",
       }) {
    EXPECT_NE(json.out.find(line), std::string::npos) << line;
  }
  EXPECT_EQ(run({"-w", "-c", "-r", "-f", "-g", "-j", "-l", "league", "*.box"}).out, json.out);
  EXPECT_EQ(run({"-c", "-a", "-g", "-j", "*.box"}).out, run({"-c", "-a", "*.box"}).out);
  // In a window the dates are known; undated files give a race of one
  // standings without a date.
  EXPECT_NE(run({"-j", "-e", "19810601", "-l", "league", "*.box"})
                .out.find("  \"window\": {\"first\": \"1981-06-01\", \"last\": \"1981-06-01\"},\n"),
            std::string::npos);
  dir_.write("opening.box", "");
  const std::string undated = run({"-j", "-l", "league", "*.box"}).out;
  EXPECT_NE(undated.find("  \"race\": [\n    {\n      \"date\": null,\n"), std::string::npos);
  EXPECT_EQ(undated.find("\"date\": \"1981"), std::string::npos);
}

// The README's examples are what the sample league's run prints.
TEST(LeagueGaps, TheReadmeExampleShowsWhatTheRunPrints) {
  const std::string readme = read_file(source_path("README.md"));
  const std::string examples = source_path("examples");
  const std::vector<std::string> args = {"-g", "-l", "league", "-m", "moves", "*.box"};
  const std::size_t at = readme.find("```\nOwls: rank 2");
  ASSERT_NE(at, std::string::npos);
  const std::string table = readme.substr(at + 4, readme.find("```\n", at + 4) - at - 4);
  EXPECT_NE(run_league(examples, args).out.find("\n" + table + "\n"), std::string::npos) << table;
  const std::size_t csv_at = readme.find("```\nteam,category,");
  ASSERT_NE(csv_at, std::string::npos);
  std::string csv;
  for (std::size_t i = csv_at + 4; i < readme.find("```\n", csv_at + 4); ++i) {
    csv += readme[i] == '\n' ? std::string("\r\n") : std::string(1, readme[i]);
  }
  std::vector<std::string> csv_args = args;
  csv_args.insert(csv_args.begin(), "-c");
  EXPECT_TRUE(run_league(examples, csv_args).out.starts_with(csv)) << csv;
}

}  // namespace
}  // namespace scorby_test
