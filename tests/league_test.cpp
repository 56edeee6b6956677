// scorby-league end to end: each team's section against scorby's own
// output for the team's rosters, the standings against the totals lines and
// a league worked out by hand, the league file's rules and the errors.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "testing/run_program.h"
#include "testing/temp_dir.h"

namespace scorby_test {
namespace {

std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string word; in >> word;) out.push_back(word);
  return out;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The values that a team's two totals lines print, in the standings' order:
// AVG, HR, BI, SB, W, Sv, ERA, Ratio.
std::vector<std::string> totals_values(const std::string& scorby_out) {
  std::vector<std::vector<std::string>> totals;
  for (const std::string& line : lines_of(scorby_out)) {
    const std::vector<std::string> w = words(line);
    if (!w.empty() && w[0] == "TOTALS:") totals.emplace_back(w.begin() + 1, w.end());
  }
  if (totals.size() != 2) return {};
  const std::vector<std::string>& bat = totals[0];  // AB H AVG HR BI SB ...
  const std::vector<std::string>& pit = totals[1];  // W L Sv IP R ER ERA H BB Ratio ...
  return {bat[2], bat[3], bat[4], bat[5], pit[0], pit[2], pit[6], pit[9]};
}

// The messages but for those of a roster name that matches no player,
// which the sample rosters hold on purpose (their own tests say them).
std::string other_messages(const std::string& err) {
  std::string others;
  for (const std::string& line : lines_of(err)) {
    if (line.find(" matches no ") == std::string::npos) others += line + "\n";
  }
  return others;
}

// A league run on the same box files as scorby runs, one per team: the
// standings come first, up to a form feed, and then every team's heading
// and exactly what scorby printed for its rosters.
struct LeagueCheck {
  std::string cwd;
  std::vector<std::string> teams;
  std::vector<std::string> league_args;                         // options of scorby-league
  std::vector<std::string> (*scorby_args)(const std::string&);  // scorby's options for a team
  std::vector<std::string> box_files;

  void run() const {
    std::vector<std::string> args = league_args;
    args.insert(args.end(), box_files.begin(), box_files.end());
    const RunResult league = run_league(cwd, args);
    ASSERT_EQ(league.status, 0) << league.err;

    const std::size_t form_feed = league.out.find('\f');
    ASSERT_NE(form_feed, std::string::npos);
    const std::string standings = league.out.substr(0, form_feed);
    std::string sections;
    std::vector<std::vector<std::string>> values;
    for (const std::string& team : teams) {
      std::vector<std::string> team_args = scorby_args(team);
      team_args.insert(team_args.end(), box_files.begin(), box_files.end());
      const RunResult scorby = run_in(cwd, team_args);
      ASSERT_EQ(scorby.status, 0);
      EXPECT_EQ(other_messages(league.err), "")
          << "no progress line off a terminal, no message but for names of no player";
      sections += "Team " + team + "\n" + scorby.out;
      values.push_back(totals_values(scorby.out));
    }
    EXPECT_EQ(league.out.substr(form_feed + 1), sections);

    // Each standings line shows its team's totals-line values; the points
    // of each category add up to 1 + 2 + ... + n.
    const std::vector<std::string> lines = lines_of(standings);
    ASSERT_EQ(lines.size(), 3 + teams.size()) << standings;
    const double n = static_cast<double>(teams.size());
    std::vector<double> category_points(8, 0.0);
    int last_rank = 0;
    for (std::size_t i = 3; i < lines.size(); ++i) {
      const std::vector<std::string> w = words(lines[i]);
      ASSERT_EQ(w.size(), 19u) << lines[i];
      const int rank = std::stoi(w[0]);
      EXPECT_GE(rank, last_rank) << lines[i];
      last_rank = rank;
      std::size_t team = 0;
      while (team < teams.size() && teams[team] != w[1]) ++team;
      ASSERT_LT(team, teams.size()) << lines[i];
      for (std::size_t c = 0; c < 8; ++c) {
        EXPECT_EQ(w[2 + 2 * c], values[team].at(c)) << lines[i] << ": category " << c;
        category_points[c] += std::stod(w[3 + 2 * c]);
      }
    }
    for (const double points : category_points) EXPECT_EQ(points, n * (n + 1) / 2);
  }
};

std::vector<std::string> by_team_option(const std::string& team) { return {"-t", team}; }

TEST(League, SampleSeasonSectionsAreScorbysReports) {
  const std::string examples = source_path("examples");
  LeagueCheck{examples, {"Larks", "Owls", "Rooks"}, {"-l", "league"}, by_team_option, {"*.box"}}
      .run();
  // Without a league file: every pair of roster files, in byte order.
  LeagueCheck{examples, {"Larks", "NYY", "Owls", "Rooks"}, {}, by_team_option, {"*.box"}}.run();
  // Plain names in their own order, the National League first.
  LeagueCheck{examples,
              {"Larks", "Owls", "Rooks"},
              {"-l", "league"},
              by_team_option,
              {"nl19990407.box", "al19990405.box", "nl19990405.box"}}
      .run();
}

// The README shows the sample league ranked in the 5x5 categories.
TEST(League, TheReadmeFiveByFiveExampleShowsWhatTheRunPrints) {
  const RunResult r = run_league(source_path("examples"), {"-l", "league-5x5", "*.box"});
  EXPECT_EQ(r.status, 0);
  const std::string shown =
      "$ scorby-league -l league-5x5 '*.box' | head -6\n" + r.out.substr(0, r.out.find('\f'));
  EXPECT_NE(read_file(source_path("README.md")).find(shown + "```"), std::string::npos) << shown;
}

// The real 1981 games with their rosters dealt out to four teams, in a
// folder of their own named by the league file's path.
TEST(League, RealGamesSectionsAreScorbysReports) {
  static const TempDir rosters;
  const std::string games = source_path("tests/realdata-1981");
  const std::vector<std::string> teams = {"Aces", "Bats", "Cubs", "Dons"};
  for (const char* kind : {"batters", "pitchers"}) {
    std::vector<std::string> dealt(teams.size());
    const std::vector<std::string> lines = lines_of(read_file(games + "/" + kind));
    for (std::size_t i = 0; i < lines.size(); ++i) dealt[i % teams.size()] += lines[i] + "\n";
    for (std::size_t t = 0; t < teams.size(); ++t) {
      rosters.write(std::string(kind) + "." + teams[t], dealt[t]);
    }
  }
  rosters.write("league", "Aces\nBats\nCubs\nDons\n");
  LeagueCheck{games,
              teams,
              {"-l", rosters / "league"},
              [](const std::string& team) -> std::vector<std::string> {
                return {"-b", rosters / ("batters." + team), "-p", rosters / ("pitchers." + team)};
              },
              {"*.box"}}
      .run();
}

// The hand-worked leagues' game up to its notes.
const std::string kHandWorkedLineups =
    "AMERICAN LEAGUE\n"
    "Toronto 5 at Boston 3\n"
    "Toronto AB R H BI Boston AB R H BI\n"
    "Abel ss 4 1 2 2 Bell cf 4 1 1 1\n"
    "Ames 2b 4 1 1 0 Boyd ss 4 1 2 1\n"
    "Cole 1b 4 0 0 0 Dunn 1b 4 1 1 1\n"
    "Crum lf 2 0 0 0 Drew lf 2 0 1 0\n"
    "TOTALS 14 2 3 2 TOTALS 14 3 5 3\n"
    "Toronto 000 000 020 - 5\n"
    "Boston 000 000 003 - 3\n";

// Writes each team's rosters, given as "batters|pitchers", into rosters/,
// all but the pitching roster of `no_pitchers`; returns the league file's
// team lines.
std::string write_rosters(const TempDir& dir,
                          const std::vector<std::pair<std::string, std::string>>& teams,
                          const std::string& no_pitchers) {
  std::string lines;
  for (const auto& [name, rosters] : teams) {
    const std::size_t bar = rosters.find('|');
    dir.write("rosters/batters." + name, rosters.substr(0, bar));
    if (name != no_pitchers) dir.write("rosters/pitchers." + name, rosters.substr(bar + 1));
    lines += name + "\n";
  }
  return lines;
}

// One game, five teams and one whose pitching roster is missing, worked out
// by hand: ties in every category, two teams tied on their total, and three
// teams without an out pitched (Cub's pitcher got none out and gave up a
// run: ERA 99.00; Doe's and Eve's pitcher has no record: ERA 0.00), who
// rank last in ERA and Ratio.
TEST(League, StandingsOfAHandWorkedLeague) {
  const TempDir dir;
  dir.write("g.box", kHandWorkedLineups +
                         "HR--Abel, Bell. SB--Ames 2, Boyd, Dunn.\n"
                         "IP H R ER BB SO HR\n"
                         "Toronto\n"
                         "Pike (W,1-0) 8 4 2 2 1 5 1\n"
                         "Penn (S,1) 1 1 1 1 0 1 0\n"
                         "Boston\n"
                         "Quin (L,0-1) 7 2 1 1 2 4 1\n"
                         "Quay 2 1 1 1 1 1 0\n"
                         "Rusk 0 1 1 1 0 0 0\n"
                         "SO--Cole.\n"
                         "UMPIRES--Home, Ferrand.\n");
  const std::vector<std::pair<std::string, std::string>> teams = {
      {"Ace", "Abel\nAmes\n|Pike\nPenn\n"}, {"Bee", "Bell\nBoyd\n|Quin\nQuay\n"},
      {"Cub", "Cole\nCrum\n|Rusk\n"},       {"Doe", "Dunn\nDrew\n|J Nobody\n"},
      {"Eve", "Dunn\nDrew\n|J Nobody\n"},   {"Fay", "Abel\n|"},
  };
  dir.write("rosters/league",
            "# Five teams and one without a pitching roster\n" + write_rosters(dir, teams, "Fay"));

  const RunResult r = run_league(dir.path(), {"-l", "rosters/league", "g.box"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err,
            "Unable to open pitcher file rosters/pitchers.Fay.\n"
            "\"J Nobody\" on line 1 in rosters/pitchers.Doe matches no pitcher in the games; no "
            "name is near it.\n"
            "\"J Nobody\" on line 1 in rosters/pitchers.Eve matches no pitcher in the games; no "
            "name is near it.\n");
  const std::string standings =
      "Standings\n"
      "Rank Team   AVG  Pts   HR  Pts   BI  Pts   SB  Pts   W  Pts  Sv  Pts   ERA  Pts  Ratio "
      " Pts Total\n" +
      std::string(97, '-') +
      "\n"
      "   1 Ace  0.375  4.5    1  4.5    2  4.5    2  5.0   1  5.0   1  5.0  3.00  4.0  0.667 "
      " 4.5  37.0\n"
      "   2 Bee  0.375  4.5    1  4.5    2  4.5    1  3.0   0  2.5   0  2.5  2.00  5.0  0.667 "
      " 4.5  31.0\n"
      "   3 Doe  0.333  2.5    0  2.0    1  2.5    1  3.0   0  2.5   0  2.5  0.00  2.0  0.000 "
      " 2.0  19.0\n"
      "   3 Eve  0.333  2.5    0  2.0    1  2.5    1  3.0   0  2.5   0  2.5  0.00  2.0  0.000 "
      " 2.0  19.0\n"
      "   5 Cub  0.000  1.0    0  2.0    0  1.0    0  1.0   0  2.5   0  2.5 99.00  2.0 99.000 "
      " 2.0  14.0\n"
      "   - Fay  not ranked: rosters/pitchers.Fay cannot be opened\n"
      "\f";
  ASSERT_GE(r.out.size(), standings.size());
  EXPECT_EQ(r.out.substr(0, standings.size()), standings);
  // Fay's section holds the batting report alone, as scorby prints it.
  const RunResult fay = run_in(dir.path(), {"-b", "rosters/batters.Fay", "g.box"});
  const std::string fay_section = "Team Fay\n" + fay.out;
  ASSERT_GE(r.out.size(), fay_section.size());
  EXPECT_EQ(r.out.substr(r.out.size() - fay_section.size()), fay_section);
  EXPECT_EQ(fay_section.find("\n     Name        Team  W"), std::string::npos);
}

// The league's own categories, worked out by hand on one game: the 5x5
// of R and K added to the classic eight, then the others. Five teams and
// one without a pitching roster, whose long name sets the Team column.
class LeagueCategories : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.write("g.box",
               kHandWorkedLineups +
                   "2B--Boyd. 3B--Dunn. HR--Abel, Bell. SB--Ames 2, Boyd, Dunn. CS--Ames, Bell.\n"
                   "SF--Bell.\n"
                   "IP H R ER BB SO HR\n"
                   "Toronto\n"
                   "Pike (W,1-0) 8 4 2 2 1 5 1\n"
                   "Penn (S,1) 1 1-3 1 1 1 0 1 0\n"
                   "Boston\n"
                   "Quin (L,0-1) 7 2 1 1 2 4 1\n"
                   "Quay 2 1-3 1 1 1 1 1 0\n"
                   "Rusk 0 1 1 1 0 1 0\n"
                   "SO--Cole. BB--Boyd, Drew.\n"
                   "UMPIRES--Home, Ferrand.\n");
    const std::vector<std::pair<std::string, std::string>> teams = {
        {"Ace", "Boyd\n|Penn\nPike\n"},
        {"Bee", "Dunn\n|Quin\n"},
        {"Cub", "Boyd\nDrew\n|Quay\nQuin\n"},
        {"Doe", "Cole\n|Rusk\n"},
        {"Eve", "Bell\n|Quin\n"},
        {"Fayetteville", "Abel\n|"},
    };
    team_lines_ = write_rosters(dir_, teams, "Fayetteville");
  }
  // The standings of a league file of these teams after `settings`.
  std::string standings(const std::string& settings) {
    dir_.write("rosters/league", settings + team_lines_);
    const RunResult r = run_league(dir_.path(), {"-l", "rosters/league", "g.box"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "Unable to open pitcher file rosters/pitchers.Fayetteville.\n");
    return r.out.substr(0, r.out.find('\f'));
  }
  const TempDir dir_;
  std::string team_lines_;
};

// Ace ranks first; Bee, Cub and Eve tie on 32.5 with points of their own
// and share the second rank; Doe, whose pitcher got no out, ranks last in
// ERA and Ratio.
TEST_F(LeagueCategories, FiveByFive) {
  EXPECT_EQ(
      standings("categories: AVG HR BI SB R / W Sv ERA Ratio K  # the 5x5\n"),
      "Standings\n"
      "Rank Team           AVG  Pts   HR  Pts   BI  Pts   SB  Pts    R  Pts   W  Pts  Sv  "
      "Pts   ERA  Pts  Ratio  Pts    K  Pts Total\n" +
          std::string(125, '-') +
          "\n"
          "   1 Ace          0.500  4.5    0  2.5    1  3.5    1  4.0    1  3.5   1  5.0   1  "
          "5.0  2.89  2.0  0.643  2.5    6  5.0  37.5\n"
          "   2 Bee          0.250  2.5    0  2.5    1  3.5    1  4.0    1  3.5   0  2.5   0  "
          "2.5  1.29  4.5  0.571  4.5    4  2.5  32.5\n"
          "   2 Cub          0.500  4.5    0  2.5    1  3.5    1  4.0    1  3.5   0  2.5   0  "
          "2.5  1.93  3.0  0.643  2.5    5  4.0  32.5\n"
          "   2 Eve          0.250  2.5    1  5.0    1  3.5    0  1.5    1  3.5   0  2.5   0  "
          "2.5  1.29  4.5  0.571  4.5    4  2.5  32.5\n"
          "   5 Doe          0.000  1.0    0  2.5    0  1.0    0  1.5    0  1.0   0  2.5   0  "
          "2.5 99.00  1.0 99.000  1.0    1  1.0  15.0\n"
          "   - Fayetteville not ranked: rosters/pitchers.Fayetteville cannot be opened\n");
}

// OBP counts Boyd's and Drew's walks and Bell's sacrifice fly, SLG Boyd's
// double and Dunn's triple, NSB the times caught. Doe's pitcher struck one
// out without an out: K9 99.00, ranked last all the same. IP ranks on outs.
TEST_F(LeagueCategories, TheOthersInAnyLetterCase) {
  EXPECT_EQ(
      standings("Categories:obp slg h nsb/k9 IP\n"),
      "Standings\n"
      "Rank Team           obp  Pts   slg  Pts    h  Pts  nsb  Pts    k9  Pts     IP  Pts "
      "Total\n" +
          std::string(88, '-') +
          "\n"
          "   1 Ace          0.600  4.0 0.750  3.5    2  4.0    1  4.0  5.79  5.0    9.1  4.5  "
          "25.0\n"
          "   2 Cub          0.625  5.0 0.667  2.0    3  5.0    1  4.0  4.82  2.0    9.1  4.5  "
          "22.5\n"
          "   3 Bee          0.250  3.0 0.750  3.5    1  2.5    1  4.0  5.14  3.5    7.0  2.5  "
          "19.0\n"
          "   4 Eve          0.200  2.0 1.000  5.0    1  2.5   -1  1.0  5.14  3.5    7.0  2.5  "
          "16.5\n"
          "   5 Doe          0.000  1.0 0.000  1.0    0  1.0    0  2.0 99.00  1.0    0.0  1.0   "
          "7.0\n"
          "   - Fayetteville not ranked: rosters/pitchers.Fayetteville cannot be opened\n");
}

class LeagueInput : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.write("g.box", "");
    for (const char* team : {"Ace", "Bee"}) {
      dir_.write(std::string("batters.") + team, "Abel\n");
      dir_.write(std::string("pitchers.") + team, "Pike\n");
    }
  }
  RunResult run(const std::vector<std::string>& args) { return run_league(dir_.path(), args); }
  // The team headings of a default run, in order.
  static std::vector<std::string> headings(const std::string& out) {
    std::vector<std::string> names;
    for (std::size_t at = out.find("\fTeam "); at != std::string::npos;
         at = out.find("\fTeam ", at + 1)) {
      names.push_back(out.substr(at + 6, out.find('\n', at) - at - 6));
    }
    return names;
  }
  const TempDir dir_;
  // The empty box file holds neither player of the teams Ace and Bee.
  const std::string kAbelAndPike =
      "\"Abel\" on line 1 in batters.Ace matches no batter in the games; no name is near it.\n"
      "\"Pike\" on line 1 in pitchers.Ace matches no pitcher in the games; no name is near it.\n"
      "\"Abel\" on line 1 in batters.Bee matches no batter in the games; no name is near it.\n"
      "\"Pike\" on line 1 in pitchers.Bee matches no pitcher in the games; no name is near it.\n";
};

TEST_F(LeagueInput, LeagueFileLinesAreTrimmedCheckedAndCountedOnce) {
  dir_.write("league",
             "# teams\n"
             "\n"
             "Ace\r\n"
             " \t \n"
             "  # an indented comment\n"
             "al/Bee\n"
             "\tBee  \n"
             "Ace\n"
             "Cat\n"
             "Bee");
  const RunResult r = run({"-l", "league", "g.box"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err,
            "No team name on line 4 in league.\n"
            "Path separator in the team name on line 6 in league: al/Bee.\n"
            "Team Ace named again on line 8 in league; counted once.\n"
            "Team Bee named again on line 10 in league; counted once.\n"
            "Unable to open batter file batters.Cat.\n"
            "Unable to open pitcher file pitchers.Cat.\n" +
                kAbelAndPike);
  EXPECT_EQ(headings(r.out), (std::vector<std::string>{"Ace", "Bee", "Cat"}));
  EXPECT_NE(r.out.find("\n   - Cat  not ranked: batters.Cat and pitchers.Cat cannot be opened\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("\fTeam Cat\n\f"), std::string::npos);  // no report at all
}

TEST_F(LeagueInput, TeamsOfTheFolderAreCompletePairsOfRosterFiles) {
  dir_.write("batters.Cat", "");   // no pitchers.Cat
  dir_.write("pitchers.Dog", "");  // no batters.Dog
  dir_.write("batters.", "");      // no name
  dir_.write("batters", "");
  dir_.write("pitchers", "");
  dir_.write("batters.Elk/x", "");  // a folder
  dir_.write("pitchers.Elk", "");
  dir_.write("batters.Ab", "");
  dir_.write("pitchers.Ab", "");
  dir_.write("batters.Fox", "");
  std::filesystem::create_symlink("pitchers.Ab", dir_ / "pitchers.Fox");
  // Backup copies, whole pairs or not.
  for (const char* backup : {"Aces.old", "Bee~"}) {
    dir_.write(std::string("batters.") + backup, "Abel\n");
    dir_.write(std::string("pitchers.") + backup, "Pike\n");
  }
  dir_.write("pitchers.Cat.bak", "");
  const RunResult r = run({"g.box"});
  EXPECT_EQ(r.status, 0);
  const std::string backup =
      " is no team: without -l a name holding '.' or ending in '~' is taken "
      "for a backup copy\n";
  EXPECT_EQ(r.err, "scorby-league: Aces.old" + backup + "scorby-league: Bee~" + backup +
                       "scorby-league: batters.Cat without pitchers.Cat: Cat is no team\n"
                       "scorby-league: Cat.bak" +
                       backup +
                       "scorby-league: pitchers.Dog without batters.Dog: Dog is no team\n"
                       "scorby-league: pitchers.Elk without batters.Elk: Elk is no team\n" +
                       kAbelAndPike);
  EXPECT_EQ(headings(r.out), (std::vector<std::string>{"Ab", "Ace", "Bee", "Fox"}));

  // A league file takes any name that names files.
  dir_.write("league", "Aces.old\nBee~\n");
  const RunResult named = run({"-l", "league", "g.box"});
  EXPECT_EQ(named.status, 0);
  EXPECT_EQ(named.err,
            "\"Abel\" on line 1 in batters.Aces.old matches no batter in the games; no name is "
            "near it.\n"
            "\"Pike\" on line 1 in pitchers.Aces.old matches no pitcher in the games; no name is "
            "near it.\n"
            "\"Abel\" on line 1 in batters.Bee~ matches no batter in the games; no name is near "
            "it.\n"
            "\"Pike\" on line 1 in pitchers.Bee~ matches no pitcher in the games; no name is near "
            "it.\n");
  EXPECT_EQ(headings(named.out), (std::vector<std::string>{"Aces.old", "Bee~"}));
}

TEST_F(LeagueInput, ErrorsEndTheRunBeforeAnyBoxFileIsRead) {
  dir_.write("empty/league", "# nobody yet\n\n");
  dir_.write("empty/g.box", "");
  dir_.write("folder/x", "");
  const std::string usage =
      "SCORBY v1.0 - Quillmore & Ashgrove\n"
      "Usage: scorby-league [-l leaguefile] [-c] [-a] [-r] [-w] [-f] [-g] [-v] [-j] [-s YYYYMMDD] "
      "[-e YYYYMMDD] "
      "[-m movesfile] boxfile [boxfile...]\n"
      "### Daily box scores by modem: Dugout Line BBS (555) 555-0142 ###\n";
  struct Case {
    std::vector<std::string> args;
    std::string err;
    std::string cwd = "";
  };
  const std::vector<Case> cases = {
      {{"-l", "missing", "g.box"},
       "scorby-league: cannot read league file missing: No such file or directory\n"},
      {{"-l", "folder", "g.box"},
       "scorby-league: cannot read league file folder: Is a directory\n"},
      {{"-l", "empty/league", "g.box"}, "scorby-league: no team in league file empty/league\n"},
      {{"g.box"},
       "scorby-league: no team in this folder: no pair of roster files batters.NAME and "
       "pitchers.NAME\n",
       "empty"},
      {{"-l", "league"}, usage},
      {{"-x", "g.box"}, "scorby-league: illegal option -- x\n" + usage},
      {{"-c", "-l"}, "scorby-league: option requires an argument -- l\n" + usage},
      {{"-b", "x", "g.box"}, "scorby-league: illegal option -- b\n" + usage},
      {{"-s", "1981-06-01", "g.box"},
       "scorby-league: -s needs a date YYYYMMDD: 1981-06-01\n" + usage},
      {{"-e19810229", "g.box"}, "scorby-league: -e needs a date YYYYMMDD: 19810229\n" + usage},
      {{"-s", "19810602", "-e", "19810601", "g.box"},
       "scorby-league: the first date 19810602 is after the last date 19810601\n" + usage},
      {{"-m"}, "scorby-league: option requires an argument -- m\n" + usage},
      {{"-m", "missing", "g.box"},
       "scorby-league: cannot read moves file missing: No such file or directory\n"},
      {{"g.box", "missing.box"},
       "!ERROR! Unable to open file missing.box because\n"
       "!ERROR! parse_data: No such file or directory\n"},
  };
  for (const Case& c : cases) {
    const RunResult r = run_league(c.cwd.empty() ? dir_.path() : dir_ / c.cwd, c.args);
    EXPECT_EQ(r.status, 1) << c.args[0];
    EXPECT_EQ(r.out, "") << c.args[0];
    EXPECT_EQ(r.err, c.err) << c.args[0];
  }
}

TEST_F(LeagueInput, OutputThatCannotBeWrittenFailsTheRun) {
  struct stat info {};
  if (stat("/dev/full", &info) != 0 || !S_ISCHR(info.st_mode)) GTEST_SKIP() << "no /dev/full";
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"g.box"}, {"-c", "g.box"}, {"-a", "g.box"}}) {
    RunSpec spec;
    spec.program = scorby_league_binary();
    spec.word0 = "scorby-league";
    spec.cwd = dir_.path();
    spec.args = args;
    spec.stdout_path = "/dev/full";
    const RunResult r = run_scorby(spec);
    EXPECT_EQ(r.status, 1);
    // -a names no roster.
    EXPECT_EQ(r.err, (args[0] == "-a" ? "" : kAbelAndPike) +
                         "scorby-league: cannot write the output: No space left on device\n");
  }
}

// Every wrong setting line is reported with its number, among the team
// lines' messages in line order, and the run stops before any box file is
// read, with -c too.
TEST_F(LeagueInput, WrongSettingsEndTheRunBeforeAnyBoxFileIsRead) {
  struct Case {
    std::string settings;  // after a comment line, before the teams
    std::string messages;
  };
  const std::vector<Case> cases = {
      {"categories: AVG XYZ HR / W Sv\n",
       "Unknown category XYZ (the categories: AVG OBP SLG R H HR BI SB NSB W Sv K ERA Ratio K9 "
       "IP) on line 2 in league.\n"},
      {"categories: AVG RBI BI / W WHP\n",
       "Category BI given twice on line 2 in league.\n"
       "Unknown category WHP (did you mean WHIP?) on line 2 in league.\n"},
      {"name: \n", "No name given for the league on line 2 in league.\n"},
      {"name: A\nNAME: B\n", "Setting name given again on line 3 in league.\n"},
      {"categories: AVG HR avg / W K9 K9\n",
       "Category AVG given twice on line 2 in league.\n"
       "Category K9 given twice on line 2 in league.\n"},
      {"categories: AVG W / HR ERA\n",
       "W is a pitching category, before the / on line 2 in league.\n"
       "HR is a batting category, after the / on line 2 in league.\n"},
      {"categories: AVG HR W ERA\n",
       "No / between the batting and the pitching categories on line 2 in league.\n"},
      {"categories:\n",
       "No / between the batting and the pitching categories on line 2 in league.\n"},
      {"categories: AVG / W / HR\n", "More than one / on line 2 in league.\n"},
      {"categories: / W\n", "No batting category before the / on line 2 in league.\n"},
      {"categories: AVG /  # no pitching\n",
       "No pitching category after the / on line 2 in league.\n"},
      {"categories: AVG / W\nCATEGORIES: HR / Sv\n",
       "Setting categories given again on line 3 in league.\n"},
      {"colours: red, white\n", "Unknown setting colours on line 2 in league.\n"},
      {" : AVG / W\n", "No setting name before the : on line 2 in league.\n"},
      {"Owls: the third team\n", "Unknown setting Owls on line 2 in league.\n"},
      {"\nAce\ncategories: AVG / Sv Saves\nal/Bee\nformat: wide\n",
       "Unknown category Saves (did you mean AVG, Sv or SB-CS?) on line 4 in league.\n"
       "Path separator in the team name on line 5 in league: al/Bee.\n"
       "Unknown setting format on line 6 in league.\n"
       "Team Ace named again on line 7 in league; counted once.\n"},
  };
  for (const Case& c : cases) {
    dir_.write("league", "# the league\n" + c.settings + "Ace\nBee\n");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"-l", "league", "g.box"}, {"-c", "-l", "league", "g.box"}}) {
      const RunResult r = run(args);
      EXPECT_EQ(r.status, 1) << c.settings;
      EXPECT_EQ(r.out, "") << c.settings;
      EXPECT_EQ(r.err, c.messages + "scorby-league: wrong settings in league file league\n")
          << c.settings;
    }
  }
}

// -a reads no league file and no roster: it is scorby -a.
TEST(League, FullListingIsScorbys) {
  const std::string examples = source_path("examples");
  const RunResult scorby = run_in(examples, {"-a", "*.box"});
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"-a", "*.box"}, {"-l", "missing", "/a", "*.box"}}) {
    const RunResult league = run_league(examples, args);
    EXPECT_EQ(league.status, 0);
    EXPECT_EQ(league.out, scorby.out);
    EXPECT_EQ(league.err, "");
  }
}

}  // namespace
}  // namespace scorby_test
