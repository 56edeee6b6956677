// scorby-league with game dates: a window of dates and the moves ledger.
// A league worked out by hand, the window against scorby's own reports of
// the files inside it, and the messages of bad moves and bad options.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "testing/csv_rows.h"
#include "testing/dealt_rosters.h"
#include "testing/run_program.h"
#include "testing/temp_dir.h"

namespace scorby_test {
namespace {

// The columns of a record's figures and rates.
const std::vector<std::string> kFigureColumns = {
    "G",  "AB", "R",  "H",  "BI",  "2B",  "3B",  "HR",  "SB",    "CS",
    "SF", "S",  "E",  "BB", "SO",  "PB",  "W",   "L",   "Sv",    "outs",
    "IP", "ER", "WP", "BK", "AVG", "OBP", "SLG", "ERA", "Ratio", "SO9"};

std::string iso(const std::string& yyyymmdd) {
  return yyyymmdd.substr(0, 4) + "-" + yyyymmdd.substr(4, 2) + "-" + yyyymmdd.substr(6, 2);
}

// Every record's row of `-c -a` on the box files dated from `from` to
// `to` (YYYY-MM-DD), kept for the next stint of the same days. `files`
// holds the folder's box files, named alYYYYMMDD.box.
class Listings {
 public:
  Listings(std::string cwd, std::vector<std::string> files)
      : cwd_(std::move(cwd)), files_(std::move(files)) {}

  // The record of the row's report and names in the listing of its days.
  const CsvRow* record_of(const CsvRow& row) {
    const std::vector<CsvRow>& listing = of(row.at("from"), row.at("to"));
    for (const CsvRow& r : listing) {
      if (r.at("report") == row.at("report") && r.at("first") == row.at("first") &&
          r.at("last") == row.at("last") && r.at("league") == row.at("league")) {
        return &r;
      }
    }
    return nullptr;
  }

 private:
  const std::vector<CsvRow>& of(const std::string& from, const std::string& to) {
    const auto found = listings_.find({from, to});
    if (found != listings_.end()) return found->second;
    std::vector<std::string> args = {"-c", "-a"};
    for (const std::string& file : files_) {
      const std::string day = iso(file.substr(2, 8));
      if (day >= from && day <= to) args.push_back(file);
    }
    std::vector<CsvRow> rows;
    if (args.size() > 2) rows = csv_rows(run_league(cwd_, args).out);
    return listings_[{from, to}] = rows;
  }

  std::string cwd_;
  std::vector<std::string> files_;
  std::map<std::pair<std::string, std::string>, std::vector<CsvRow>> listings_;
};

// Each stint row of a league's CSV whose roster line found a record shows
// the figures that the record has when only the box files dated within the
// row's days are read: those of `-c -a` on just those files.
void expect_stints_are_their_games(const std::string& cwd, const std::vector<std::string>& files,
                                   const std::string& csv) {
  Listings listings(cwd, files);
  int checked = 0;
  for (const CsvRow& row : csv_rows(csv)) {
    if (row.at("found") != "1") continue;
    const std::string who =
        row.at("team") + " " + row.at("roster_name") + " " + row.at("from") + ".." + row.at("to");
    const CsvRow* record = listings.record_of(row);
    for (const std::string& column : kFigureColumns) {
      if (row.at(column).empty()) continue;  // not of this report
      const std::string none = column == "IP" ? "0.0" : "0";
      EXPECT_EQ(row.at(column), record != nullptr ? record->at(column) : none)
          << who << ": " << column;
    }
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

// Each row of a league's CSV as "team name from to AB n IP n".
std::vector<std::string> stint_lines(const std::string& csv) {
  std::vector<std::string> stints;
  for (const CsvRow& row : csv_rows(csv)) {
    stints.push_back(row.at("team") + " " + row.at("roster_name") + " " + row.at("from") + " " +
                     row.at("to") + " AB " + row.at("AB") + " IP " + row.at("IP"));
  }
  return stints;
}

// One game of Toronto at Boston in which every batter has `at_bats` at
// bats and one hit, Abel homers, Boyd steals, Pike wins with `at_bats`
// strikeouts, Quin loses and Quay pitches the ninth. On the day of 8 at
// bats Dunn and Quay are only named in the notes: a double, a balk.
std::string game(int at_bats) {
  const std::string ab = std::to_string(at_bats);
  const bool notes_only = at_bats == 8;
  return "AMERICAN LEAGUE\n"
         "Toronto 2 at Boston 1\n"
         "Toronto AB R H BI Boston AB R H BI\n"
         "Abel ss " +
         ab + " 1 1 1 Bell cf " + ab +
         " 1 1 1\n"
         "Ames 2b " +
         ab + " 0 1 0 Boyd ss " + ab + " 0 1 0\n" +
         (notes_only ? "" : "Dunn lf " + ab + " 0 1 0\n") +
         "TOTALS 9 2 3 2 TOTALS 6 1 2 1\n"
         "Toronto 000 000 020 - 2\n"
         "Boston 000 000 001 - 1\n"
         "HR--Abel. SB--Boyd." +
         (notes_only ? " 2B--Dunn." : "") +
         "\n"
         "IP H R ER BB SO HR\n"
         "Toronto\n"
         "Pike (W,1-0) 9 2 1 1 0 " +
         ab +
         " 0\n"
         "Boston\n"
         "Quin (L,0-1) 8 3 2 2 1 2 1\n" +
         (notes_only ? "BALK--Quay.\n" : "Quay 1 1 0 0 0 1 0\n") + "UMPIRES--Home, Ferrand.\n";
}

// Three teams; games on 1, 2, 3, 5 and 6 June, none on the 4th; every
// batter has 1, 2, 4, 8 and 9 at bats on those days, so that a sum of at
// bats tells the days it holds.
class HandWorkedLeague : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::pair<const char*, int> days[] = {
        {"01", 1}, {"02", 2}, {"03", 4}, {"05", 8}, {"06", 9}};
    for (const auto& [day, at_bats] : days) {
      dir_.write(std::string("al198106") + day + ".box", game(at_bats));
    }
    dir_.write("g.box", game(7));  // no date in its name
    dir_.write("league", "Aces\nBats\nCubs\n");
    dir_.write("batters.Aces", "Abel\nAmes\n");
    dir_.write("pitchers.Aces", "Pike\n");
    dir_.write("batters.Bats", "Bell\nBoyd\n");
    dir_.write("pitchers.Bats", "Quin\n");
    dir_.write("batters.Cubs", "Crum\n");
    dir_.write("pitchers.Cubs", "");
    dir_.write("moves",
               "# the sample ledger\n"
               "19810601 Cubs add batter Dunn\n"
               "19810603 Aces drop batter Abel     # a trade\n"
               "19810603 Bats add batter Abel\n"
               "19810603 Bats drop batter Boyd\n"
               "19810603 Aces add batter Boyd\n"
               "19810603 Cubs add pitcher Quay     # a pickup\n"
               "19810605 Bats drop pitcher Quin    # a drop\n"
               "19810602 Aces drop batter Ames     # dropped and added back\n"
               "19810605 Aces add batter Ames\n"
               "19810604 Cubs drop batter Crum     # no games that day\n"
               "19810606 Aces drop batter Boyd     # after the window\n");
  }
  RunResult run(const std::vector<std::string>& args) { return run_league(dir_.path(), args); }
  const TempDir dir_;
  // Crum plays only in g.box, which names no date.
  const std::string kCrumInNone =
      "\"Crum\" on line 1 in batters.Cubs matches no batter in the games; no name is near it.\n";
};

// The lines of a section's reports around its players' lines.
const std::string rule = std::string(79, '-') + "\n";
const std::string equals = std::string(79, '=') + "\n";
const std::string batting_header =
    "     Name        Team POS  AB   H  AVG   HR  BI  SB  CS  2B  3B   R   E  SO  BB\n" + rule;
const std::string batting_totals =
    equals + "                           AB   H  AVG   HR  BI  SB  CS  2B  3B   R   E  SO  BB\n";
const std::string pitching_header =
    "\n     Name        Team  W  L Sv    IP   R  ER   ERA   H  BB  Ratio  SO HR\n" + rule;
const std::string pitching_totals =
    equals + "                       W  L Sv    IP   R  ER   ERA   H  BB  Ratio  SO HR\n";

TEST_F(HandWorkedLeague, StandingsAndSectionsCountEachGameForTheTeamsOfItsDate) {
  const RunResult r =
      run({"-l", "league", "-m", "moves", "-s", "19810602", "-e", "19810605", "*.box"});
  EXPECT_EQ(r.status, 0);
  // Crum plays only on a day outside the window.
  EXPECT_EQ(r.err,
            "No date in the name of g.box: not read.\n"
            "\"Crum\" on line 1 in batters.Cubs matches no batter in the games from 1981-06-02 to "
            "1981-06-05; no name is near it.\n");
  const std::string gone = "* no longer on the team on 1981-06-05\n";
  // Aces: Abel until the trade (the 2nd), Ames back for the 5th, Boyd from
  // the trade on (3rd and 5th): his drop on the 6th lies after the window.
  // Bats: Boyd until the trade, Abel from it, Quin until his drop.
  // Cubs: Crum dropped on a day without games, Dunn picked up before the
  // window (his double on the 5th stands in the notes alone), Quay picked
  // up with the trade.
  const std::string expected =
      "Standings\n"
      "Rank Team   AVG  Pts   HR  Pts   BI  Pts   SB  Pts   W  Pts  Sv  Pts   ERA  Pts  Ratio "
      " Pts Total\n" +
      std::string(97, '-') +
      "\n"
      "   1 Aces 0.182  1.0    1  2.0    1  2.0    2  3.0   3  3.0   0  2.0  1.00  2.0  0.222 "
      " 3.0  18.0\n"
      "   2 Bats 0.214  2.0    2  3.0    5  3.0    1  2.0   0  1.5   0  2.0  2.25  1.0  0.500 "
      " 2.0  16.5\n"
      "   3 Cubs 0.333  3.0    0  1.0    0  1.0    0  1.0   0  1.5   0  2.0  0.00  3.0  1.000 "
      " 1.0  13.5\n"
      "\f"
      "Team Aces\n" +
      batting_header +
      "     Abel         TOR  ss   2   1 0.500   1   1   0   0   0   0   1   0   0   0 *\n"
      "     Ames         TOR  2b   8   1 0.125   0   0   0   0   0   0   0   0   0   0\n"
      "     Boyd         BOS  ss  12   2 0.167   0   0   2   0   0   0   0   0   0   0\n" +
      batting_totals +
      "         TOTALS:           22   4 0.182   1   1   2   0   0   0   1   0   0   0\n" + gone +
      pitching_header +
      "     Pike         TOR  3  0  0  27.0   3   3  1.00   6   0  0.222  14  0\n" +
      pitching_totals +
      "     TOTALS:           3  0  0  27.0   3   3  1.00   6   0  0.222  14  0\n"
      "\n"
      "Moves\n"
      "1981-06-02 drop batter Ames\n"
      "1981-06-03 drop batter Abel\n"
      "1981-06-03 add batter Boyd\n"
      "1981-06-05 add batter Ames\n"
      "\f"
      "Team Bats\n" +
      batting_header +
      "     Bell         BOS  cf  14   3 0.214   0   3   0   0   0   0   3   0   0   0\n"
      "     Boyd         BOS  ss   2   1 0.500   0   0   1   0   0   0   0   0   0   0 *\n"
      "     Abel         TOR  ss  12   2 0.167   2   2   0   0   0   0   2   0   0   0\n" +
      batting_totals +
      "         TOTALS:           28   6 0.214   2   5   1   0   0   0   5   0   0   0\n" + gone +
      pitching_header +
      "     Quin         BOS  0  2  0  16.0   4   4  2.25   6   2  0.500   4  2 *\n" +
      pitching_totals +
      "     TOTALS:           0  2  0  16.0   4   4  2.25   6   2  0.500   4  2\n" + gone +
      "\n"
      "Moves\n"
      "1981-06-03 add batter Abel\n"
      "1981-06-03 drop batter Boyd\n"
      "1981-06-05 drop pitcher Quin\n"
      "\f"
      "Team Cubs\n" +
      batting_header +
      "     CRUM         --- ---   -   - -----   -   -   -   -   -   -   -   -   -   - *\n"
      "     Dunn         TOR  lf   6   2 0.333   0   0   0   0   1   0   0   0   0   0\n" +
      batting_totals +
      "         TOTALS:            6   2 0.333   0   0   0   0   1   0   0   0   0   0\n" + gone +
      pitching_header +
      "     Quay         BOS  0  0  0   1.0   0   0  0.00   1   0  1.000   1  0\n" +
      pitching_totals +
      "     TOTALS:           0  0  0   1.0   0   0  0.00   1   0  1.000   1  0\n"
      "\n"
      "Moves\n"
      "1981-06-03 add pitcher Quay\n"
      "1981-06-04 drop batter Crum\n"
      "\f";
  EXPECT_EQ(r.out, expected);
}

TEST_F(HandWorkedLeague, TheCsvHasARowForEachStintWithTheGamesOfItsDays) {
  const RunResult r =
      run({"-c", "-l", "league", "-m", "moves", "-s", "19810602", "-e", "19810605", "*.box"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(stint_lines(r.out), (std::vector<std::string>{
                                    "Aces Abel 1981-06-02 1981-06-02 AB 2 IP ",
                                    "Aces Ames 1981-06-05 1981-06-05 AB 8 IP ",
                                    "Aces Boyd 1981-06-03 1981-06-05 AB 12 IP ",
                                    "Aces Pike 1981-06-02 1981-06-05 AB  IP 27.0",
                                    "Bats Bell 1981-06-02 1981-06-05 AB 14 IP ",
                                    "Bats Boyd 1981-06-02 1981-06-02 AB 2 IP ",
                                    "Bats Abel 1981-06-03 1981-06-05 AB 12 IP ",
                                    "Bats Quin 1981-06-02 1981-06-04 AB  IP 16.0",
                                    "Cubs Crum 1981-06-02 1981-06-03 AB  IP ",
                                    "Cubs Dunn 1981-06-02 1981-06-05 AB 6 IP ",
                                    "Cubs Quay 1981-06-03 1981-06-05 AB  IP 1.0",
                                }));
  expect_stints_are_their_games(
      dir_.path(),
      {"al19810601.box", "al19810602.box", "al19810603.box", "al19810605.box", "al19810606.box"},
      r.out);
  // Without a window every stint of the ledger shows, from the earliest
  // file read to the latest.
  const RunResult whole = run({"-c", "-l", "league", "-m", "moves", "al*.box"});
  EXPECT_EQ(whole.err.find("No date"), std::string::npos);
  expect_stints_are_their_games(
      dir_.path(),
      {"al19810601.box", "al19810602.box", "al19810603.box", "al19810605.box", "al19810606.box"},
      whole.out);
  const std::vector<CsvRow> rows = csv_rows(whole.out);
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[0].at("roster_name") + " " + rows[0].at("from") + " " + rows[0].at("to"),
            "Abel 1981-06-01 1981-06-02");
  EXPECT_EQ(rows[1].at("roster_name") + " " + rows[1].at("from") + " " + rows[1].at("to"),
            "Ames 1981-06-01 1981-06-01");
  EXPECT_EQ(rows[2].at("roster_name") + " " + rows[2].at("from") + " " + rows[2].at("to"),
            "Ames 1981-06-05 1981-06-06");
}

}  // namespace
}  // namespace scorby_test

namespace scorby_test {
namespace {

TEST_F(HandWorkedLeague, BadMovesAreToldByLineAndPassedOver) {
  dir_.write("bad",
             "19810603 Aces drop batter Abel\n"
             "19810631 Aces drop batter Ames\n"
             "19810604 Hawks drop batter Ames\n"
             "19810604 Aces swap batter Ames\n"
             "19810604 Aces drop hitter Ames\n"
             "19810604 Aces drop batter\n"
             "19810604 Aces drop batter AL\n"
             "19810604 Aces drop batter Abel\n"     // gone since the 3rd
             "19810604 Aces drop batter Ames AL\n"  // the roster line has no tag
             "19810601 Aces add batter AMES\n"      // on the roster
             "19810604 Aces drop pitcher Ames\n"    // a batter
             "19810601 Aces add batter Abel\n"      // dated before the drop of line 1
             "19810601 Bats drop pitcher Quin\n");
  const RunResult r = run({"-l", "league", "-m", "bad", "-e", "19810603", "al*.box"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err,
            "No date YYYYMMDD on line 2 in bad: 19810631.\n"
            "No team of the league (closest: Aces) on line 3 in bad: 19810604 Hawks drop batter "
            "Ames.\n"
            "Neither add, drop, reserve, activate nor trade on line 4 in bad: swap.\n"
            "Neither batter nor pitcher on line 5 in bad: hitter.\n"
            "Too few words for a move on line 6 in bad.\n"
            "No player's name on line 7 in bad: AL.\n"
            "Drop of a player not on the roster on line 8 in bad: Aces batter Abel.\n"
            "Drop of a player not on the roster on line 9 in bad: Aces batter Ames AL.\n"
            "Add of a player already on the roster on line 10 in bad: Aces batter AMES.\n"
            "Drop of a player not on the roster on line 11 in bad: Aces pitcher Ames.\n"
            "Add of a player already on the roster on line 12 in bad: Aces batter Abel.\n"
            "\"Crum\" on line 1 in batters.Cubs matches no batter in the games from 1981-06-01 "
            "to 1981-06-03; no name is near it.\n");
  // Only lines 1 and 13 took effect: Quin dropped before the window.
  EXPECT_NE(r.out.find("\nMoves\n1981-06-03 drop batter Abel\n\f"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\nMoves\n1981-06-01 drop pitcher Quin\n\f"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\nNo moves\n\f"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("Quin "), std::string::npos) << "off the team before any game read";
}

// A window alone: each section is what scorby prints for the files inside
// it; files outside are not opened, so one that is not there is no error.
TEST(LeagueWindow, SectionsAreScorbysReportsOfTheFilesInside) {
  const std::string examples = source_path("examples");
  const RunResult league = run_league(
      examples, {"-l", "league", "-s", "19990406", "-e", "19990406", "al19990401.box", "*.box"});
  EXPECT_EQ(league.status, 0);
  const std::vector<std::string> inside = {"al19990406.box", "nl19990406.box"};
  std::string sections;
  for (const char* team : {"Larks", "Owls", "Rooks"}) {
    std::vector<std::string> args = {"-t", team};
    args.insert(args.end(), inside.begin(), inside.end());
    sections += std::string("Team ") + team + "\n" + run_in(examples, args).out;
  }
  // Most of the sample's players play on none of the window's one day.
  EXPECT_NE(league.err.find("\"Swale\" on line 5 in batters.Larks matches no batter in the games "
                            "from 1999-04-06 to 1999-04-06; no name is near it.\n"),
            std::string::npos);
  const std::size_t form_feed = league.out.find('\f');
  ASSERT_NE(form_feed, std::string::npos);
  EXPECT_EQ(league.out.substr(form_feed + 1), sections);

  // -a: scorby -a of the same files.
  std::vector<std::string> listing = {"-a"};
  listing.insert(listing.end(), inside.begin(), inside.end());
  EXPECT_EQ(run_league(examples, {"-a", "-s", "19990406", "-e19990406", "*.box"}).out,
            run_in(examples, listing).out);
}

TEST(LeagueWindow, TheCsvRowsCoverTheWindowOrTheDatesRead) {
  const std::string examples = source_path("examples");
  const std::string header =
      "team,report,roster_name,roster_tag,found,first,last,league,club,last_club,G,AB,R,H,BI,2B,"
      "3B,HR,SB,CS,SF,S,E,BB,SO,PB,W,L,Sv,outs,IP,ER,WP,BK,AVG,OBP,SLG,ERA,Ratio,SO9,from,to\r\n";
  struct Case {
    std::vector<std::string> args;
    std::string dates;  // of every row
  };
  const std::vector<Case> cases = {
      {{"-c", "-l", "league", "-s", "19990401", "*.box"}, ",1999-04-01,1999-04-07\r\n"},
      {{"-c", "-l", "league", "-e", "19990406", "*.box"}, ",1999-04-05,1999-04-06\r\n"},
      {{"-c", "-a", "-e", "19990430", "*.box"}, ",1999-04-05,1999-04-30\r\n"},
  };
  for (const Case& c : cases) {
    const RunResult r = run_league(examples, c.args);
    EXPECT_EQ(r.status, 0);
    ASSERT_TRUE(r.out.starts_with(header)) << r.out.substr(0, 300);
    std::size_t rows = 0;
    for (std::size_t at = header.size(); at < r.out.size(); ++rows) {
      const std::size_t end = r.out.find("\r\n", at) + 2;
      EXPECT_TRUE(r.out.substr(at, end - at).ends_with(c.dates)) << r.out.substr(at, end - at);
      at = end;
    }
    EXPECT_GT(rows, 10u);
  }
}

}  // namespace
}  // namespace scorby_test

namespace scorby_test {
namespace {

// The real 1981 games with their rosters dealt out to four teams, and a
// season of moves: a trade in May, a drop on a day without games and the
// player added back in September, a pitcher on two teams at once and on
// reserve on one of them for the summer.
TEST(LeagueMoves, RealGamesEachStintHasTheFiguresOfTheGamesOfItsDays) {
  const TempDir league;
  const std::string games = source_path("tests/realdata-1981");
  const std::vector<std::string> teams = {"Aces", "Bats", "Cubs", "Dons"};
  std::map<std::string, std::vector<std::string>> dealt = deal_rosters(league, games, teams);
  league.write("league", "Aces\nBats\nCubs\nDons\n");
  const std::string aces_batter = dealt["batters.Aces"][0];
  const std::string bats_batter = dealt["batters.Bats"][0];
  const std::string kept_batter = dealt["batters.Aces"][1];
  const std::string cubs_pitcher = dealt["pitchers.Cubs"][0];
  const std::string dons_pitcher = dealt["pitchers.Dons"][0];
  league.write("moves", "19810516 Aces drop batter " + aces_batter +
                            "\n"
                            "19810516 Bats add batter " +
                            aces_batter +
                            "\n"
                            "19810516 Bats drop batter " +
                            bats_batter +
                            "\n"
                            "19810516 Aces add batter " +
                            bats_batter +
                            "\n"
                            "19810601 Aces drop batter " +
                            kept_batter +
                            "\n"
                            "19810901 Aces add batter " +
                            kept_batter +
                            "\n"
                            "19810515 Dons add pitcher " +
                            cubs_pitcher +
                            "\n"
                            "19810827 Dons drop pitcher " +
                            dons_pitcher +
                            "\n"
                            "19810610 Cubs reserve pitcher " +
                            cubs_pitcher +
                            "\n"
                            "19810815 Cubs activate pitcher " +
                            cubs_pitcher + "\n");

  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(games)) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with(".box")) files.push_back(name);
  }
  const RunResult r =
      run_league(games, {"-c", "-l", league / "league", "-m", league / "moves", "*.box"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err.find("line"), std::string::npos) << r.err;
  expect_stints_are_their_games(games, files, r.out);

  std::vector<std::string> stints;
  for (const CsvRow& row : csv_rows(r.out)) {
    const std::string name = row.at("roster_name") + " " + row.at("roster_tag");
    if (name == aces_batter || name == bats_batter || name == kept_batter || name == cubs_pitcher ||
        name == dons_pitcher) {
      stints.push_back(row.at("team") + " " + name + " " + row.at("from") + " " + row.at("to"));
    }
  }
  EXPECT_EQ(stints, (std::vector<std::string>{
                        "Aces " + aces_batter + " 1981-04-10 1981-05-15",
                        "Aces " + kept_batter + " 1981-04-10 1981-05-31",
                        "Aces " + kept_batter + " 1981-09-01 1981-09-27",
                        "Aces " + bats_batter + " 1981-05-16 1981-09-27",
                        "Bats " + bats_batter + " 1981-04-10 1981-05-15",
                        "Bats " + aces_batter + " 1981-05-16 1981-09-27",
                        "Cubs " + cubs_pitcher + " 1981-04-10 1981-06-09",
                        "Cubs " + cubs_pitcher + " 1981-08-15 1981-09-27",
                        "Dons " + dons_pitcher + " 1981-04-10 1981-08-26",
                        "Dons " + cubs_pitcher + " 1981-05-15 1981-09-27",
                    }));
}

}  // namespace
}  // namespace scorby_test

namespace scorby_test {
namespace {

// The README shows the sample moves file and what a run with it prints.
TEST(LeagueMoves, TheReadmeExampleShowsTheSampleMovesAndWhatTheRunPrints) {
  const std::string readme = read_file(source_path("README.md"));
  const std::string examples = source_path("examples");
  const std::size_t section = readme.find("### Dates, a window and the moves");
  ASSERT_NE(section, std::string::npos);
  std::vector<std::string> blocks;
  for (std::size_t at = readme.find("```\n", section); blocks.size() < 3;
       at = readme.find("```\n", at)) {
    ASSERT_NE(at, std::string::npos);
    const std::size_t end = readme.find("```\n", at + 4);
    blocks.push_back(readme.substr(at + 4, end - at - 4));
    at = end + 4;
  }
  EXPECT_EQ(blocks[0], read_file(examples + "/moves"));
  const RunResult r = run_league(examples, {"-l", "league", "-m", "moves", "*.box"});
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.out.starts_with(blocks[1] + "\f")) << r.out;
  EXPECT_NE(r.out.find("\f" + blocks[2] + "\f"), std::string::npos) << blocks[2];
}

// -f adds, after the usual output, the players of the games read who are on
// no team at the window's end, as scorby reports them: batters by at bats,
// pitchers by innings, most first, ties by name. Where every roster line
// carries AL, only the American League's players; one line without a tag
// lets in both leagues'.
TEST_F(HandWorkedLeague, FreeAgentsAreThePlayersOnNoTeamAtTheWindowsEnd) {
  // The same players in a National League game: records of their own.
  std::string national = "NATIONAL LEAGUE" + game(3).substr(std::string("AMERICAN LEAGUE").size());
  for (const auto& [from, to] : {std::pair{"Toronto", "Atlanta"}, std::pair{"Boston", "Houston"}}) {
    for (std::size_t at; (at = national.find(from)) != std::string::npos;) {
      national.replace(at, std::string(from).size(), to);
    }
  }
  dir_.write("nl19810607.box", national);
  dir_.write("cubs", "Cubs\n");
  dir_.write("tagged", "Tags\n");
  dir_.write("batters.Tags", "Abel AL\n");
  dir_.write("pitchers.Tags", "Pike AL\n");
  dir_.write("mixed", "Tags\nCubs\n");
  dir_.write("reserve", "19810602 Bats reserve pitcher Quin\n");
  const struct {
    std::vector<std::string> options;
    const char* heading;
    const char* batters;   // the free agents, in their order, as roster lines
    const char* pitchers;  // of the files named last
    std::vector<std::string> files;
  } cases[] = {
      // Quin is dropped on the window's last day; everyone else is on a team.
      {{"-l", "league", "-m", "moves", "-s", "19810602", "-e", "19810605"},
       "Free agents on 1981-06-05",
       "",
       "Quin\n",
       {"al19810602.box", "al19810603.box", "al19810605.box"}},
      // Ames is dropped on the 2nd and Quay not yet picked up.
      {{"-l", "league", "-m", "moves", "-e", "19810602"},
       "Free agents on 1981-06-02",
       "Ames\n",
       "Quay\n",
       {"al19810601.box", "al19810602.box"}},
      // A player on reserve stays on his team.
      {{"-l", "league", "-m", "reserve", "-e", "19810605"},
       "Free agents on 1981-06-05",
       "Dunn\n",
       "Quay\n",
       {"al19810601.box", "al19810602.box", "al19810603.box", "al19810605.box"}},
      // Every game, undated; Quin before Quay on innings, not on name.
      {{"-l", "cubs"},
       "Free agents",
       "Abel AL\nAmes AL\nBell AL\nBoyd AL\nDunn AL\nAbel NL\nAmes NL\nBell NL\nBoyd NL\nDunn NL\n",
       "Pike AL\nQuin AL\nPike NL\nQuin NL\nQuay AL\nQuay NL\n",
       {"*.box"}},
      {{"-l", "tagged"},
       "Free agents",
       "Ames AL\nBell AL\nBoyd AL\nDunn AL\n",
       "Quin AL\nQuay AL\n",
       {"*.box"}},
      {{"-l", "mixed"},
       "Free agents",
       "Ames AL\nBell AL\nBoyd AL\nDunn AL\nAbel NL\nAmes NL\nBell NL\nBoyd NL\nDunn NL\n",
       "Quin AL\nPike NL\nQuin NL\nQuay AL\nQuay NL\n",
       {"*.box"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heading + std::string(" ") + c.options[1]);
    dir_.write("fa.batters", c.batters);
    dir_.write("fa.pitchers", c.pitchers);
    std::vector<std::string> scorby = {"-b", "fa.batters", "-p", "fa.pitchers"};
    scorby.insert(scorby.end(), c.files.begin(), c.files.end());
    const RunResult report = run_in(dir_.path(), scorby);
    ASSERT_EQ(report.status, 0);

    std::vector<std::string> args = c.options;
    args.push_back("*.box");
    const RunResult usual = run(args);
    args.insert(args.begin(), "-f");
    const RunResult r = run(args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, usual.err);
    EXPECT_EQ(r.out, usual.out + c.heading + "\n" + report.out);
  }
}

// With -c each free agent is a row after the teams', his team empty and,
// in a window, the window's days.
TEST_F(HandWorkedLeague, FreeAgentsInTheCsvHaveNoTeam) {
  const RunResult usual = run({"-c", "-l", "league", "-m", "moves", "-e", "19810602", "*.box"});
  const RunResult r = run({"-c", "-f", "-l", "league", "-m", "moves", "-e", "19810602", "*.box"});
  EXPECT_EQ(r.status, 0);
  ASSERT_EQ(r.out.substr(0, usual.out.size()), usual.out);
  std::vector<std::string> agents;
  for (const CsvRow& row : csv_rows(r.out)) {
    if (!row.at("team").empty()) continue;
    agents.push_back(row.at("report") + " " + row.at("last") + " " + row.at("from") + " " +
                     row.at("to") + " AB " + row.at("AB") + " IP " + row.at("IP"));
  }
  EXPECT_EQ(agents, (std::vector<std::string>{"batting Ames 1981-06-01 1981-06-02 AB 3 IP ",
                                              "pitching Quay 1981-06-01 1981-06-02 AB  IP 2.0"}));
}

}  // namespace
}  // namespace scorby_test

namespace scorby_test {
namespace {

// Reserves, activates and trades in the hand-worked league: every batter
// has 1, 2, 4, 8 and 9 at bats on 1, 2, 3, 5 and 6 June.
TEST_F(HandWorkedLeague, ReservedPlayersStayOnTheTeamAndCountForNobody) {
  dir_.write("moves2",
             "19810602 Aces reserve batter Ames       # back for the 5th\n"
             "19810605 Aces ACTIVATE batter Ames\n"
             "19810604 Bats reserve pitcher Quin      # a day without games; still out\n"
             "19810603 Aces trade batter Abel TO Cubs\n"
             "19810602 Bats reserve batter Boyd\n"
             "19810605 Bats trade batter Boyd to Cubs # off the reserve, active on the Cubs\n"
             "19810606 Aces activate batter Abel      # traded away\n"
             "19810603 Cubs trade batter Crum to Cubs\n"
             "19810601 Aces reserve batter Nobody\n"
             "19810603 Aces reserve batter Ames       # on reserve already\n");
  const RunResult r = run({"-l", "league", "-m", "moves2", "al*.box"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err,
            "Activate of a player not on reserve on line 7 in moves2: Aces batter Abel.\n"
            "Trade of a player already on the other team on line 8 in moves2: Cubs batter Crum "
            "to Cubs.\n"
            "Reserve of a player not on the roster on line 9 in moves2: Aces batter Nobody.\n"
            "Reserve of a player already on reserve on line 10 in moves2: Aces batter Ames.\n" +
                kCrumInNone);
  // Aces: Abel on the 1st and 2nd (3 at bats), Ames on the 1st, 5th and
  // 6th (18). Bats: Boyd on the 1st alone, gone with his trade; Quin's
  // games of the 1st to the 3rd, on reserve at the end. Cubs: Abel from
  // the 3rd (21), Boyd from the 5th (17).
  const std::string expected =
      "Standings\n"
      "Rank Team   AVG  Pts   HR  Pts   BI  Pts   SB  Pts   W  Pts  Sv  Pts   ERA  Pts  Ratio  Pts "
      "Total\n"
      "--------------------------------------------------------------------------------------------"
      "-----\n"
      "   1 Aces 0.238  2.0    2  2.0    2  1.0    0  1.0   5  3.0   0  2.0  1.00  3.0  0.222  3.0 "
      " 17.0\n"
      "   2 Bats 0.240  3.0    0  1.0    5  3.0    1  2.0   0  1.5   0  2.0  2.25  2.0  0.500  2.0 "
      " 16.5\n"
      "   3 Cubs 0.132  1.0    3  3.0    3  2.0    2  3.0   0  1.5   0  2.0  0.00  1.0  0.000  1.0 "
      " 14.5\n"
      "\f"
      "Team Aces\n" +
      batting_header +
      "     Abel         TOR  ss   3   2 0.667   2   2   0   0   0   0   2   0   0   0 *\n"
      "     Ames         TOR  2b  18   3 0.167   0   0   0   0   0   0   0   0   0   0\n" +
      batting_totals +
      "         TOTALS:           21   5 0.238   2   2   0   0   0   0   2   0   0   0\n"
      "* no longer on the team on 1981-06-06\n" +
      pitching_header +
      "     Pike         TOR  5  0  0  45.0   5   5  1.00  10   0  0.222  24  0\n" +
      pitching_totals +
      "     TOTALS:           5  0  0  45.0   5   5  1.00  10   0  0.222  24  0\n"
      "\n"
      "Moves\n"
      "1981-06-02 reserve batter Ames\n"
      "1981-06-03 trade batter Abel to Cubs\n"
      "1981-06-05 activate batter Ames\n"
      "\f"
      "Team Bats\n" +
      batting_header +
      "     Bell         BOS  cf  24   5 0.208   0   5   0   0   0   0   5   0   0   0\n"
      "     Boyd         BOS  ss   1   1 1.000   0   0   1   0   0   0   0   0   0   0 *\n" +
      batting_totals +
      "         TOTALS:           25   6 0.240   0   5   1   0   0   0   5   0   0   0\n"
      "* no longer on the team on 1981-06-06\n" +
      pitching_header +
      "     Quin         BOS  0  3  0  24.0   6   6  2.25   9   3  0.500   6  3 +\n" +
      pitching_totals +
      "     TOTALS:           0  3  0  24.0   6   6  2.25   9   3  0.500   6  3\n"
      "+ on reserve on 1981-06-06\n"
      "\n"
      "Moves\n"
      "1981-06-02 reserve batter Boyd\n"
      "1981-06-04 reserve pitcher Quin\n"
      "1981-06-05 trade batter Boyd to Cubs\n"
      "\f"
      "Team Cubs\n" +
      batting_header +
      "     CRUM         --- ---   -   - -----   -   -   -   -   -   -   -   -   -   -\n"
      "     Abel         TOR  ss  21   3 0.143   3   3   0   0   0   0   3   0   0   0\n"
      "     Boyd         BOS  ss  17   2 0.118   0   0   2   0   0   0   0   0   0   0\n" +
      batting_totals +
      "         TOTALS:           38   5 0.132   3   3   2   0   0   0   3   0   0   0\n" +
      pitching_header + pitching_totals +
      "     TOTALS:           0  0  0   0.0   0   0  0.00   0   0  0.000   0  0\n"
      "\n"
      "Moves\n"
      "1981-06-03 trade batter Abel from Aces\n"
      "1981-06-05 trade batter Boyd from Bats\n"
      "\f";
  EXPECT_EQ(r.out, expected);

  const RunResult csv = run({"-c", "-l", "league", "-m", "moves2", "al*.box"});
  EXPECT_EQ(stint_lines(csv.out), (std::vector<std::string>{
                                      "Aces Abel 1981-06-01 1981-06-02 AB 3 IP ",
                                      "Aces Ames 1981-06-01 1981-06-01 AB 1 IP ",
                                      "Aces Ames 1981-06-05 1981-06-06 AB 17 IP ",
                                      "Aces Pike 1981-06-01 1981-06-06 AB  IP 45.0",
                                      "Bats Bell 1981-06-01 1981-06-06 AB 24 IP ",
                                      "Bats Boyd 1981-06-01 1981-06-01 AB 1 IP ",
                                      "Bats Quin 1981-06-01 1981-06-03 AB  IP 24.0",
                                      "Cubs Crum 1981-06-01 1981-06-06 AB  IP ",
                                      "Cubs Abel 1981-06-03 1981-06-06 AB 21 IP ",
                                      "Cubs Boyd 1981-06-05 1981-06-06 AB 17 IP ",
                                  }));
  expect_stints_are_their_games(
      dir_.path(),
      {"al19810601.box", "al19810602.box", "al19810603.box", "al19810605.box", "al19810606.box"},
      csv.out);
}

}  // namespace
}  // namespace scorby_test

namespace scorby_test {
namespace {

// Weekly lineups on Fridays: the moves of 1 to 5 June (Monday to Friday)
// all take effect on the 5th, in the order of their own dates; Abel's drop
// of the 2nd comes before his add of the 3rd, written above it, and his
// stint goes on unbroken. A trade of the 6th takes effect on the 12th,
// after the games.
TEST_F(HandWorkedLeague, WeeklyLineupsMoveEachMoveToTheNextLineupDay) {
  dir_.write("weekly", "lineups: Weekly FRI\nAces\nBats\nCubs\n");
  dir_.write("moves3",
             "19810603 Aces add batter Abel\n"
             "19810602 Aces drop batter Abel\n"
             "19810601 Bats reserve pitcher Quin\n"
             "19810605 Cubs add pitcher Quay\n"
             "19810606 Bats trade batter Bell to Cubs\n");
  const RunResult r = run({"-l", "weekly", "-m", "moves3", "al*.box"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, kCrumInNone);
  // Aces: Abel and Ames every day. Bats: Quin's games before the 5th. Cubs:
  // Quay from the 5th, named only in the notes that day.
  const std::string expected =
      "Standings\n"
      "Rank Team   AVG  Pts   HR  Pts   BI  Pts   SB  Pts   W  Pts  Sv  Pts   ERA  Pts  Ratio  Pts "
      "Total\n"
      "--------------------------------------------------------------------------------------------"
      "-----\n"
      "   1 Aces 0.208  2.5    5  3.0    5  2.5    0  1.5   5  3.0   0  2.0  1.00  2.0  0.222  3.0 "
      " 19.5\n"
      "   2 Bats 0.208  2.5    0  1.5    5  2.5    5  3.0   0  1.5   0  2.0  2.25  1.0  0.500  2.0 "
      " 16.0\n"
      "   3 Cubs 0.000  1.0    0  1.5    0  1.0    0  1.5   0  1.5   0  2.0  0.00  3.0  1.000  1.0 "
      " 12.5\n"
      "\f"
      "Team Aces\n" +
      batting_header +
      "     Abel         TOR  ss  24   5 0.208   5   5   0   0   0   0   5   0   0   0\n"
      "     Ames         TOR  2b  24   5 0.208   0   0   0   0   0   0   0   0   0   0\n" +
      batting_totals +
      "         TOTALS:           48  10 0.208   5   5   0   0   0   0   5   0   0   0\n" +
      pitching_header +
      "     Pike         TOR  5  0  0  45.0   5   5  1.00  10   0  0.222  24  0\n" +
      pitching_totals +
      "     TOTALS:           5  0  0  45.0   5   5  1.00  10   0  0.222  24  0\n"
      "\n"
      "Moves\n"
      "1981-06-05 drop batter Abel (dated 1981-06-02)\n"
      "1981-06-05 add batter Abel (dated 1981-06-03)\n"
      "\f"
      "Team Bats\n" +
      batting_header +
      "     Bell         BOS  cf  24   5 0.208   0   5   0   0   0   0   5   0   0   0\n"
      "     Boyd         BOS  ss  24   5 0.208   0   0   5   0   0   0   0   0   0   0\n" +
      batting_totals +
      "         TOTALS:           48  10 0.208   0   5   5   0   0   0   5   0   0   0\n" +
      pitching_header +
      "     Quin         BOS  0  3  0  24.0   6   6  2.25   9   3  0.500   6  3 +\n" +
      pitching_totals +
      "     TOTALS:           0  3  0  24.0   6   6  2.25   9   3  0.500   6  3\n"
      "+ on reserve on 1981-06-06\n"
      "\n"
      "Moves\n"
      "1981-06-05 reserve pitcher Quin (dated 1981-06-01)\n"
      "\f"
      "Team Cubs\n" +
      batting_header +
      "     CRUM         --- ---   -   - -----   -   -   -   -   -   -   -   -   -   -\n" +
      batting_totals +
      "         TOTALS:            0   0 0.000   0   0   0   0   0   0   0   0   0   0\n" +
      pitching_header +
      "     Quay         BOS  0  0  0   1.0   0   0  0.00   1   0  1.000   1  0\n" +
      pitching_totals +
      "     TOTALS:           0  0  0   1.0   0   0  0.00   1   0  1.000   1  0\n"
      "\n"
      "Moves\n"
      "1981-06-05 add pitcher Quay\n"
      "\f";
  EXPECT_EQ(r.out, expected);

  const RunResult csv = run({"-c", "-l", "weekly", "-m", "moves3", "al*.box"});
  EXPECT_EQ(stint_lines(csv.out), (std::vector<std::string>{
                                      "Aces Abel 1981-06-01 1981-06-06 AB 24 IP ",
                                      "Aces Ames 1981-06-01 1981-06-06 AB 24 IP ",
                                      "Aces Pike 1981-06-01 1981-06-06 AB  IP 45.0",
                                      "Bats Bell 1981-06-01 1981-06-06 AB 24 IP ",
                                      "Bats Boyd 1981-06-01 1981-06-06 AB 24 IP ",
                                      "Bats Quin 1981-06-01 1981-06-04 AB  IP 24.0",
                                      "Cubs Crum 1981-06-01 1981-06-06 AB  IP ",
                                      "Cubs Quay 1981-06-05 1981-06-06 AB  IP 1.0",
                                  }));

  // scorby-check reads the lineups as scorby-league does.
  const RunResult check = run_check(dir_.path(), {"-l", "weekly", "-m", "moves3", "al*.box"});
  EXPECT_NE(check.out.find("\nmoves3:5: the move takes effect on 1981-06-12 (the lineup day after "
                           "1981-06-06), after the last box file (1981-06-06): it changes no "
                           "game read [move-after-files]\n"),
            std::string::npos)
      << check.out;
  EXPECT_EQ(check.out.find("moves3:1"), std::string::npos) << check.out;
}

}  // namespace
}  // namespace scorby_test
