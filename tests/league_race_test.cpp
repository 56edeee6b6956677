// scorby-league -r: the standings after every date, as a text table and as
// CSV. Leagues worked out by hand, over several dates with moves and ties
// and in the 5x5 categories; the last date's rows against the standings;
// undated files; and the usual output left as it is. And -v, what each
// move was worth, on the same hand-worked games and the real ones.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "testing/csv_rows.h"
#include "testing/dealt_rosters.h"
#include "testing/run_program.h"
#include "testing/temp_dir.h"

namespace scorby_test {
namespace {

// A lineup entry: name, position, at bats, runs, hits, runs batted in.
struct Entry {
  std::string name;
  int ab, r, h, bi;
};

// A pitcher line: name and decision, innings, hits, runs, earned runs,
// walks, strikeouts.
struct Line {
  std::string name;
  int ip, h, r, er, bb, so;
};

std::string entry_text(const Entry& e) {
  return e.name + " ss " + std::to_string(e.ab) + " " + std::to_string(e.r) + " " +
         std::to_string(e.h) + " " + std::to_string(e.bi);
}

std::string line_text(const Line& l) {
  return l.name + " " + std::to_string(l.ip) + " " + std::to_string(l.h) + " " +
         std::to_string(l.r) + " " + std::to_string(l.er) + " " + std::to_string(l.bb) + " " +
         std::to_string(l.so) + " 0\n";
}

// One game of Toronto (two batters) at Boston (two batters), each club
// with its pitchers, `notes` the batting notes.
std::string game(const Entry (&toronto)[2], const Entry (&boston)[2], const std::string& notes,
                 const std::vector<Line>& toronto_pitchers,
                 const std::vector<Line>& boston_pitchers) {
  std::string text =
      "AMERICAN LEAGUE\n"
      "Toronto 2 at Boston 1\n"
      "Toronto AB R H BI Boston AB R H BI\n";
  for (int i = 0; i < 2; ++i) text += entry_text(toronto[i]) + " " + entry_text(boston[i]) + "\n";
  text +=
      "TOTALS 8 2 3 2 TOTALS 8 1 2 1\n"
      "Toronto 000 000 020 - 2\n"
      "Boston 000 000 001 - 1\n" +
      notes +
      "\n"
      "IP H R ER BB SO HR\n"
      "Toronto\n";
  for (const Line& l : toronto_pitchers) text += line_text(l);
  text += "Boston\n";
  for (const Line& l : boston_pitchers) text += line_text(l);
  return text + "UMPIRES--Home, Ferrand.\n";
}

// The four days of the race: Abel, Ames, Bell and Boyd with 4 at bats a
// day and these hits; Pike and Quin pitching each game.
std::string day(int abel, int ames, int bell, int boyd, const std::string& homers, bool pike_wins,
                int pike_er, int quin_ip, int quin_er) {
  const char* pike = pike_wins ? "Pike (W,1-0)" : "Pike (L,0-1)";
  const char* quin = pike_wins ? "Quin (L,0-1)" : "Quin (W,1-0)";
  return game({{"Abel", 4, 0, abel, 0}, {"Ames", 4, 0, ames, 0}},
              {{"Bell", 4, 0, bell, 0}, {"Boyd", 4, 0, boyd, 0}},
              homers.empty() ? "" : "HR--" + homers + ".", {{pike, 9, 5, pike_er, pike_er, 1, 3}},
              {{quin, quin_ip, 6, quin_er, quin_er, 2, 4}});
}

// Writes the league file, `settings` then the teams' names, and each
// team's rosters, given as "batters|pitchers".
void write_league(const TempDir& dir, const std::string& settings,
                  const std::vector<std::pair<std::string, std::string>>& teams) {
  std::string lines = settings;
  for (const auto& [name, rosters] : teams) {
    const std::size_t bar = rosters.find('|');
    dir.write("batters." + name, rosters.substr(0, bar));
    dir.write("pitchers." + name, rosters.substr(bar + 1));
    lines += name + "\n";
  }
  dir.write("league", lines);
}

// Three teams over games on 1, 2, 3 and 5 June. Abel and Ames change
// teams on the 3rd, and from the 5th Quin is on two teams at once. The
// league ranks AVG and HR, W and ERA; the Cubs pitch no out before the
// 5th.
class HandWorkedRace : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.write("al19810601.box", day(2, 1, 1, 2, "Abel", true, 2, 8, 3));
    dir_.write("al19810602.box", day(1, 2, 2, 0, "Ames, Bell", false, 4, 9, 1));
    dir_.write("al19810603.box", day(0, 1, 1, 2, "Boyd", true, 0, 8, 2));
    dir_.write("al19810605.box", day(2, 2, 1, 1, "Abel", false, 3, 9, 0));
    write_league(dir_, "categories: AVG HR / W ERA\n",
                 {{"Aces", "Abel\n|Pike\n"}, {"Bats", "Bell\n|Quin\n"}, {"Cubs", "Boyd\nAmes\n|"}});
    dir_.write("moves",
               "19810603 Aces drop batter Abel\n"
               "19810603 Cubs add batter Abel\n"
               "19810603 Cubs drop batter Ames\n"
               "19810603 Aces add batter Ames\n"
               "19810605 Cubs add pitcher Quin\n");
  }
  RunResult run(const std::vector<std::string>& args) { return run_league(dir_.path(), args); }
  const TempDir dir_;
};

// After the 1st: Aces .500 (Abel 2 of 4), 1 HR, Pike's win, ERA 2.00;
// Bats .250, ERA 3.375 (3 in 8 innings); Cubs .375 (3 of 8), no out: ERA
// last, 0 in the CSV. HR and W tie Bats and Cubs at 1.5, and their
// totals tie at 6.0.
// After the 2nd: Aces and Bats both .375, both one HR (the Cubs' Ames
// too), both a win; ERA Bats 4 in 17 innings (2.118), Aces 6 in 18 (3.00).
// After the 3rd (the trade): Aces Abel's first 8 at bats and Ames's 4,
// 4 of 12, like Bell's; Cubs 7 of 24 and Boyd's and Ames's homers; Pike
// 6 in 27 innings (2.00), Quin 6 in 25 (2.16).
// After the 5th: Aces 6 of 16 (.375); Bats 5 of 16 and Cubs 10 of 32 tie
// at .3125; Quin's shutout win counts for the Bats and the Cubs: ERA
// Cubs 0.00, Bats 6 in 34 innings (1.588), Aces 9 in 36 (2.25).
const char* const kRaceCsv =
    "date,rank,team,total,change,AVG,AVG_pts,HR,HR_pts,W,W_pts,ERA,ERA_pts\r\n"
    "1981-06-01,1,Aces,12.0,,0.5,3.0,1,3.0,1,3.0,2,3.0\r\n"
    "1981-06-01,2,Bats,6.0,,0.25,1.0,0,1.5,0,1.5,3.375,2.0\r\n"
    "1981-06-01,2,Cubs,6.0,,0.375,2.0,0,1.5,0,1.5,0,1.0\r\n"
    "1981-06-02,1,Bats,10.0,4.0,0.375,2.5,1,2.0,1,2.5,2.11764717,3.0\r\n"
    "1981-06-02,2,Aces,9.0,-3.0,0.375,2.5,1,2.0,1,2.5,3,2.0\r\n"
    "1981-06-02,3,Cubs,5.0,-1.0,0.3125,1.0,1,2.0,0,1.0,0,1.0\r\n"
    "1981-06-03,1,Aces,10.0,1.0,0.333333343,2.5,1,1.5,2,3.0,2,3.0\r\n"
    "1981-06-03,2,Bats,8.0,-2.0,0.333333343,2.5,1,1.5,1,2.0,2.16000009,2.0\r\n"
    "1981-06-03,3,Cubs,6.0,1.0,0.291666657,1.0,2,3.0,0,1.0,0,1.0\r\n"
    "1981-06-05,1,Cubs,8.5,2.5,0.3125,1.5,3,3.0,1,1.0,0,3.0\r\n"
    "1981-06-05,2,Aces,8.0,-2.0,0.375,3.0,1,1.5,2,2.5,2.25,1.0\r\n"
    "1981-06-05,3,Bats,7.5,-0.5,0.3125,1.5,1,1.5,2,2.5,1.58823526,2.0\r\n";

TEST_F(HandWorkedRace, TheCsvHasTheStandingsAfterEachDate) {
  const RunResult r = run({"-r", "-c", "-l", "league", "-m", "moves", "*.box"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, kRaceCsv);
}

// A team left out of the standings (its rosters cannot be opened) is left
// out of the race, wherever it stands in the league file.
TEST_F(HandWorkedRace, ATeamLeftOutFirstIsLeftOutOfTheRace) {
  dir_.write("league-out", "categories: AVG HR / W ERA\nGone\nAces\nBats\nCubs\n");
  const RunResult r = run({"-r", "-c", "-l", "league-out", "-m", "moves", "*.box"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.err, "");
  EXPECT_EQ(r.out, kRaceCsv);
}

// The table's columns stand in the last standings' order; the usual
// output follows it unchanged.
TEST_F(HandWorkedRace, TheTextTableThenTheUsualOutput) {
  const std::vector<std::string> args = {"-l", "league", "-m", "moves", "*.box"};
  std::vector<std::string> race = args;
  race.insert(race.begin(), "-r");
  const RunResult r = run(race);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "Standings by date\n"
            "Date       Cubs Aces Bats\n"
            "-------------------------\n"
            "1981-06-01  6.0 12.0  6.0\n"
            "1981-06-02  5.0  9.0 10.0\n"
            "1981-06-03  6.0 10.0  8.0\n"
            "1981-06-05  8.5  8.0  7.5\n"
            "\f" +
                run(args).out);
}

// The window's games only: the race begins on its first date.
TEST_F(HandWorkedRace, TheWindowCutsTheDates) {
  const RunResult r = run({"-r", "-c", "-l", "league", "-m", "moves", "-s", "19810603", "*.box"});
  EXPECT_EQ(r.status, 0);
  const std::vector<CsvRow> rows = csv_rows(r.out);
  std::set<std::string> dates;
  for (const CsvRow& row : rows) dates.insert(row.at("date"));
  EXPECT_EQ(dates, (std::set<std::string>{"1981-06-03", "1981-06-05"}));
  // On the 3rd the Aces have Ames's 1 of 4 alone; the first rows have no
  // change.
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0].at("change"), "");
  for (const CsvRow& row : rows) {
    if (row.at("date") == "1981-06-03" && row.at("team") == "Aces") {
      EXPECT_EQ(row.at("AVG"), "0.25");
    }
  }
}

// Without -s, -e and -m the names' dates make the race when every file
// read has one; one file without gives one row a team, the date empty.
TEST_F(HandWorkedRace, UndatedFilesGiveOneRowATeam) {
  const RunResult dated = run({"-r", "-c", "-l", "league", "*.box"});
  EXPECT_EQ(dated.err, "");
  EXPECT_EQ(csv_rows(dated.out).size(), 4u * 3u);

  dir_.write("extra.box", "");
  const RunResult mixed = run({"-r", "-c", "-l", "league", "*.box"});
  EXPECT_EQ(mixed.status, 0);
  EXPECT_EQ(mixed.err, "");
  const std::vector<CsvRow> rows = csv_rows(mixed.out);
  ASSERT_EQ(rows.size(), 3u);
  const std::vector<CsvRow> by_date = csv_rows(dated.out);
  const std::vector<CsvRow> last(by_date.end() - 3, by_date.end());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].at("date"), "");
    EXPECT_EQ(rows[i].at("change"), "");
    for (const char* column : {"rank", "team", "total", "AVG", "HR_pts", "ERA"}) {
      EXPECT_EQ(rows[i].at(column), last[i].at(column)) << column;
    }
  }
  // Without the moves: Aces Abel 5 of 16, 2 HR, Pike 2 wins, 9 runs in 36
  // innings; Bats Bell 5 of 16, 1 HR, Quin 2 wins, 6 in 34; Cubs 11 of 32,
  // 2 HR, no pitching.
  const RunResult text = run({"-r", "-l", "league", "*.box"});
  EXPECT_EQ(text.out.substr(0, text.out.find('\f')),
            "Standings by date\n"
            "Date       Aces Bats Cubs\n"
            "-------------------------\n"
            "            8.5  8.0  7.5\n");
  EXPECT_EQ(text.out.substr(text.out.find('\f') + 1), run({"-l", "league", "*.box"}).out);
}

// -a lists every record whatever else is asked; -w writes the page
// whatever else is.
TEST_F(HandWorkedRace, WhichOptionWins) {
  const RunResult listing = run({"-a", "*.box"});
  EXPECT_EQ(run({"-r", "-a", "-l", "league", "*.box"}).out, listing.out);
  EXPECT_EQ(run({"-a", "-w", "*.box"}).out, listing.out);
  const RunResult page = run({"-w", "-l", "league", "-m", "moves", "*.box"});
  EXPECT_EQ(page.status, 0);
  EXPECT_TRUE(page.out.starts_with("<!DOCTYPE html>\n")) << page.out.substr(0, 100);
  EXPECT_EQ(run({"-c", "-r", "-w", "-l", "league", "-m", "moves", "*.box"}).out, page.out);
}

// One date of a league in the 5x5 categories: Aces Abel (2 of 4, a homer,
// 2 runs in, a run) and Pike (the win: 1 run in 8 innings, 5 hits and 2
// walks, 6 strikeouts); Bats Bell and Boyd (3 of 7, 2 steals, a run, a
// run in) and Quin (2 runs in 9 innings, 3 hits, 4 strikeouts); Cubs Ames
// (1 of 4, a steal) and Tull (the save: a clean inning, 2 strikeouts).
TEST(LeagueRace, FiveByFiveByHand) {
  const TempDir dir;
  dir.write("al19810601.box",
            game({{"Abel", 4, 1, 2, 2}, {"Ames", 4, 0, 1, 0}},
                 {{"Bell", 4, 1, 1, 0}, {"Boyd", 3, 0, 2, 1}}, "HR--Abel. SB--Boyd 2, Ames.",
                 {{"Pike (W,1-0)", 8, 5, 1, 1, 2, 6}, {"Tull (S,1)", 1, 0, 0, 0, 0, 2}},
                 {{"Quin (L,0-1)", 9, 3, 2, 2, 0, 4}}));
  write_league(
      dir, "categories: AVG HR BI SB R / W Sv ERA Ratio K\n",
      {{"Aces", "Abel\n|Pike\n"}, {"Bats", "Bell\nBoyd\n|Quin\n"}, {"Cubs", "Ames\n|Tull\n"}});
  const RunResult r = run_league(dir.path(), {"-c", "-r", "-l", "league", "*.box"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "date,rank,team,total,change,AVG,AVG_pts,HR,HR_pts,BI,BI_pts,SB,SB_pts,R,R_pts,W,W_"
            "pts,Sv,Sv_pts,ERA,ERA_pts,Ratio,Ratio_pts,K,K_pts\r\n"
            "1981-06-01,1,Aces,23.0,,0.5,3.0,1,3.0,2,3.0,0,1.0,1,2.5,1,3.0,0,1.5,1.125,2.0,0.875,"
            "1.0,6,3.0\r\n"
            "1981-06-01,2,Bats,19.0,,0.428571433,2.0,0,1.5,1,2.0,2,3.0,1,2.5,0,1.5,0,1.5,2,1.0,"
            "0.333333343,2.0,4,2.0\r\n"
            "1981-06-01,3,Cubs,18.0,,0.25,1.0,0,1.5,0,1.0,1,2.0,0,1.0,0,1.5,1,3.0,0,3.0,0,3.0,2,"
            "1.0\r\n");
  const RunResult text = run_league(dir.path(), {"-r", "-l", "league", "*.box"});
  EXPECT_EQ(text.out.substr(0, text.out.find("\fStandings\n") + 11),
            "Standings by date\n"
            "Date       Aces Bats Cubs\n"
            "-------------------------\n"
            "1981-06-01 23.0 19.0 18.0\n"
            "\fStandings\n");
}

std::vector<std::string> words_of(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The text standings: the categories of the header, and each line's
// words (rank, team, each category's value and points, total).
struct StandingsText {
  std::vector<std::string> categories;
  std::vector<std::vector<std::string>> lines;
};

StandingsText standings_text(const std::string& out) {
  StandingsText standings;
  std::istringstream in(out.substr(0, out.find('\f')));
  std::string line;
  std::getline(in, line);  // the title
  std::getline(in, line);
  const std::vector<std::string> header = words_of(line);
  for (std::size_t i = 2; i + 1 < header.size(); i += 2) standings.categories.push_back(header[i]);
  std::getline(in, line);  // the rule
  // The rows, whose rank stands right-aligned, not the lines under the
  // table (what a minimum finds short, a cap's date).
  while (std::getline(in, line) && !line.empty() && (line[0] == ' ' || std::isdigit(line[0]))) {
    standings.lines.push_back(words_of(line));
  }
  return standings;
}

// A CSV value as the standings print it.
std::string as_printed(const std::string& category, const std::string& value) {
  const char* format = nullptr;
  if (category == "AVG" || category == "OBP" || category == "SLG") format = "%4.3f";
  if (category == "ERA" || category == "K9") format = "%.2f";
  if (category == "Ratio") format = "%.3f";
  if (format == nullptr) return value;
  char text[32];
  std::snprintf(text, sizeof text, format, std::stod(value));
  return text;
}

// The last date's rows hold what the standings print, line by line.
void expect_last_date_is_the_standings(const std::string& cwd,
                                       const std::vector<std::string>& args) {
  std::vector<std::string> race = args;
  race.insert(race.begin(), {"-r", "-c"});
  const std::vector<CsvRow> rows = csv_rows(run_league(cwd, race).out);
  const StandingsText standings = standings_text(run_league(cwd, args).out);
  ASSERT_FALSE(standings.lines.empty());
  ASSERT_LE(standings.lines.size(), rows.size());
  const std::size_t first = rows.size() - standings.lines.size();
  // These rows are the last date's, all of them.
  for (std::size_t i = first; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].at("date"), rows.back().at("date"));
  }
  if (first > 0) {
    EXPECT_NE(rows[first - 1].at("date"), rows.back().at("date"));
  }
  for (std::size_t i = 0; i < standings.lines.size(); ++i) {
    const CsvRow& row = rows[first + i];
    const std::vector<std::string>& line = standings.lines[i];
    const std::size_t n = standings.categories.size();
    ASSERT_EQ(line.size(), 3 + 2 * n);
    EXPECT_EQ(line[0], row.at("rank"));
    EXPECT_EQ(line[1], row.at("team"));
    for (std::size_t c = 0; c < n; ++c) {
      const std::string& name = standings.categories[c];
      EXPECT_EQ(line[2 + 2 * c], as_printed(name, row.at(name))) << row.at("team") << " " << name;
      std::string points = line[3 + 2 * c];
      if (points.ends_with('*')) points.pop_back();  // the mark of a minimum
      EXPECT_EQ(points, row.at(name + "_pts")) << row.at("team") << " " << name;
    }
    EXPECT_EQ(line.back(), row.at("total"));
  }
}

TEST(LeagueRace, TheLastDateIsTheStandings) {
  const std::string examples = source_path("examples");
  expect_last_date_is_the_standings(examples, {"-l", "league", "*.box"});
  expect_last_date_is_the_standings(examples, {"-l", "league", "-m", "moves", "*.box"});
  expect_last_date_is_the_standings(examples, {"-l", "league-5x5", "-m", "moves", "*.box"});
  expect_last_date_is_the_standings(examples, {"-l", "league-rules", "-m", "moves-rules", "*.box"});
  expect_last_date_is_the_standings(examples,
                                    {"-l", "league", "-m", "moves", "-e", "19990406", "*.box"});
}

// The real 1981 games' rosters dealt to four teams, in a league of the
// categories that read every sum; the names dealt, as deal_rosters gives
// them.
const std::vector<std::string> kRealTeams = {"Aces", "Bats", "Cubs", "Dons"};

std::map<std::string, std::vector<std::string>> deal_real_league(const TempDir& league) {
  league.write("league",
               "categories: AVG OBP SLG R H HR BI SB NSB / W Sv K ERA Ratio K9 IP\n"
               "Aces\nBats\nCubs\nDons\n");
  return deal_rosters(league, source_path("tests/realdata-1981"), kRealTeams);
}

// The real 1981 games, their rosters dealt to four teams in the
// categories that read every sum, with trades, a drop, a player on reserve
// for months and a player on two teams at once through the season.
TEST(LeagueRace, RealGamesTheLastDateIsTheStandings) {
  const TempDir league;
  const std::string games = source_path("tests/realdata-1981");
  std::map<std::string, std::vector<std::string>> dealt = deal_real_league(league);
  league.write("moves", "19810516 Aces drop batter " + dealt["batters.Aces"][0] +
                            "\n19810516 Bats add batter " + dealt["batters.Aces"][0] +
                            "\n19810516 Bats drop batter " + dealt["batters.Bats"][0] +
                            "\n19810516 Aces add batter " + dealt["batters.Bats"][0] +
                            "\n19810601 Cubs drop pitcher " + dealt["pitchers.Cubs"][0] +
                            "\n19810601 Dons add pitcher " + dealt["pitchers.Cubs"][0] +
                            "\n19810827 Dons add batter " + dealt["batters.Cubs"][1] +
                            "\n19810515 Bats reserve batter " + dealt["batters.Bats"][2] +
                            "\n19810901 Bats activate batter " + dealt["batters.Bats"][2] +
                            "\n19810701 Aces trade pitcher " + dealt["pitchers.Aces"][0] +
                            " to Dons\n");
  const std::vector<std::string> args = {"-l", league / "league", "-m", league / "moves", "*.box"};
  expect_last_date_is_the_standings(games, args);
  std::vector<std::string> window = args;
  window.insert(window.begin(), {"-s", "19810520", "-e", "19810831"});
  expect_last_date_is_the_standings(games, window);
}

// -v on the hand-worked race with one trade: Abel goes from the Aces to
// the Cubs on the 3rd. With it the Aces bat 3 of 8 (.375) with a homer,
// the Cubs 13 of 40 (.325) with 3, the Bats 5 of 16 (.3125) with 1.
// Without it Abel stays: the Aces and the Bats tie at .3125, the Cubs
// lead with 11 of 32, and the Aces' 2 homers tie the Cubs'. The pitching
// is the same both ways.
TEST_F(HandWorkedRace, ATradesWorthByHand) {
  dir_.write("trade", "19810603 Aces trade batter Abel to Cubs\n");
  const RunResult text = run({"-v", "-l", "league", "-m", "trade", "*.box"});
  EXPECT_EQ(text.err, "");
  EXPECT_EQ(text.status, 0);
  const std::string table =
      "What the moves were worth\n"
      "\n"
      "1981-06-03 Aces trade batter Abel to Cubs (line 1)\n"
      "Team  AVG   HR   W ERA Total\n"
      "----------------------------\n"
      "Aces +1.5 -1.0 0.0 0.0  +0.5\n"
      "Bats -0.5 +0.5 0.0 0.0   0.0\n"
      "Cubs -1.0 +0.5 0.0 0.0  -0.5\n"
      "\f";
  EXPECT_EQ(text.out.substr(0, table.size()), table);
  EXPECT_EQ(text.out.substr(table.size()), run({"-l", "league", "-m", "trade", "*.box"}).out);
  const std::string move = "1981-06-03,1,Aces trade batter Abel to Cubs,";
  EXPECT_EQ(run({"-c", "-r", "-v", "-l", "league", "-m", "trade", "*.box"}).out,
            "date,line,move,team,category,points_change\r\n" + move + "Aces,AVG,1.5\r\n" + move +
                "Aces,HR,-1.0\r\n" + move + "Aces,W,0.0\r\n" + move + "Aces,ERA,0.0\r\n" + move +
                "Aces,Total,0.5\r\n" + move + "Bats,AVG,-0.5\r\n" + move + "Bats,HR,0.5\r\n" +
                move + "Bats,W,0.0\r\n" + move + "Bats,ERA,0.0\r\n" + move + "Bats,Total,0.0\r\n" +
                move + "Cubs,AVG,-1.0\r\n" + move + "Cubs,HR,0.5\r\n" + move + "Cubs,W,0.0\r\n" +
                move + "Cubs,ERA,0.0\r\n" + move + "Cubs,Total,-0.5\r\n");
  // A window that ends before the trade holds no move.
  EXPECT_TRUE(run({"-v", "-e", "19810602", "-l", "league", "-m", "trade", "*.box"})
                  .out.starts_with("What the moves were worth\nNo moves\n\f"));
}

// Quin on reserve for the 2nd only. Without the reserve his win of the 2nd
// counts for the Bats, and the activate, of a player not on reserve, is
// passed over: the Bats tie the Aces in W. Without the activate he stays
// on reserve: the Bats have no win and 3 runs in 8 innings (3.375).
TEST_F(HandWorkedRace, AReserveAndAnActivatesWorth) {
  dir_.write("reserve",
             "19810602 Bats reserve pitcher Quin\n"
             "19810603 Bats activate pitcher Quin\n");
  const RunResult text = run({"-v", "-l", "league", "-m", "reserve", "*.box"});
  EXPECT_EQ(text.err, "");
  EXPECT_EQ(text.out.substr(0, text.out.find('\f') + 1),
            "What the moves were worth\n"
            "\n"
            "1981-06-02 Bats reserve pitcher Quin (line 1)\n"
            "Team AVG  HR    W  ERA Total\n"
            "----------------------------\n"
            "Aces 0.0 0.0 +0.5  0.0  +0.5\n"
            "Bats 0.0 0.0 -0.5  0.0  -0.5\n"
            "Cubs 0.0 0.0  0.0  0.0   0.0\n"
            "\n"
            "1981-06-03 Bats activate pitcher Quin (line 2)\n"
            "Team AVG  HR    W  ERA Total\n"
            "----------------------------\n"
            "Aces 0.0 0.0  0.0 -1.0  -1.0\n"
            "Bats 0.0 0.0 +0.5 +1.0  +1.5\n"
            "Cubs 0.0 0.0 -0.5  0.0  -0.5\n"
            "\f");
}

// A move passed over takes effect when the move before it is left out:
// without line 1, line 2 adds Quin to the Cubs from the 3rd, his loss of
// the 3rd and his shutout of the 5th (1 W, 2 runs in 17 innings), not his
// whole season.
TEST_F(HandWorkedRace, AMovePassedOverCountsWithoutTheOneBefore) {
  dir_.write("twice",
             "19810601 Cubs add pitcher Quin\n"
             "19810603 Cubs add pitcher Quin\n");
  const RunResult text = run({"-v", "-l", "league", "-m", "twice", "*.box"});
  EXPECT_EQ(text.err,
            "Add of a player already on the roster on line 2 in twice: Cubs pitcher Quin.\n");
  EXPECT_EQ(text.out.substr(0, text.out.find('\f') + 1),
            "What the moves were worth\n"
            "\n"
            "1981-06-01 Cubs add pitcher Quin (line 1)\n"
            "Team AVG  HR    W  ERA Total\n"
            "----------------------------\n"
            "Aces 0.0 0.0 -0.5  0.0  -0.5\n"
            "Bats 0.0 0.0 -0.5 +0.5   0.0\n"
            "Cubs 0.0 0.0 +1.0 -0.5  +0.5\n"
            "\f");
}

// The JSON document holds the same worth, -v or not: the hand-worked
// trade, the move passed over that counts without the one before, and
// none in a ledger without moves.
TEST_F(HandWorkedRace, TheJsonHoldsTheWorth) {
  const struct {
    const char* moves;
    const char* worth;
  } cases[] = {
      {"19810603 Aces trade batter Abel to Cubs\n",
       "  \"worth\": [\n"
       "    {\n"
       "      \"date\": \"1981-06-03\",\n"
       "      \"dated\": \"1981-06-03\",\n"
       "      \"line\": 1,\n"
       "      \"move\": \"Aces trade batter Abel to Cubs\",\n"
       "      \"team\": \"Aces\",\n"
       "      \"changes\": [\n"
       "        {\"team\": \"Aces\", \"points_change\": {\"AVG\": 1.5, "
       "\"HR\": -1.0, \"W\": 0.0, \"ERA\": 0.0}, \"total\": 0.5},\n"
       "        {\"team\": \"Bats\", \"points_change\": {\"AVG\": -0.5, "
       "\"HR\": 0.5, \"W\": 0.0, \"ERA\": 0.0}, \"total\": 0.0},\n"
       "        {\"team\": \"Cubs\", \"points_change\": {\"AVG\": -1.0, "
       "\"HR\": 0.5, \"W\": 0.0, \"ERA\": 0.0}, \"total\": -0.5}\n"
       "      ]\n"
       "    }\n"
       "  ],\n"},
      {"19810601 Cubs add pitcher Quin\n19810603 Cubs add pitcher Quin\n",
       "  \"worth\": [\n"
       "    {\n"
       "      \"date\": \"1981-06-01\",\n"
       "      \"dated\": \"1981-06-01\",\n"
       "      \"line\": 1,\n"
       "      \"move\": \"Cubs add pitcher Quin\",\n"
       "      \"team\": \"Cubs\",\n"
       "      \"changes\": [\n"
       "        {\"team\": \"Aces\", \"points_change\": {\"AVG\": 0.0, "
       "\"HR\": 0.0, \"W\": -0.5, \"ERA\": 0.0}, \"total\": -0.5},\n"
       "        {\"team\": \"Bats\", \"points_change\": {\"AVG\": 0.0, "
       "\"HR\": 0.0, \"W\": -0.5, \"ERA\": 0.5}, \"total\": 0.0},\n"
       "        {\"team\": \"Cubs\", \"points_change\": {\"AVG\": 0.0, "
       "\"HR\": 0.0, \"W\": 1.0, \"ERA\": -0.5}, \"total\": 0.5}\n"
       "      ]\n"
       "    }\n"
       "  ],\n"},
      {"", "  \"worth\": [],\n"},
  };
  for (const auto& c : cases) {
    dir_.write("ledger", c.moves);
    const std::string json = run({"-j", "-l", "league", "-m", "ledger", "*.box"}).out;
    const std::size_t from = json.find("  \"worth\": [");
    const std::size_t to = json.find("\n  \"teams\": [\n", from);
    ASSERT_NE(from, std::string::npos) << c.moves;
    ASSERT_NE(to, std::string::npos) << c.moves;
    EXPECT_EQ(json.substr(from, to + 1 - from), c.worth) << c.moves;
    EXPECT_EQ(run({"-j", "-v", "-l", "league", "-m", "ledger", "*.box"}).out, json);
  }
}

// The page's section lists the trades first; -c and -r change nothing.
TEST_F(HandWorkedRace, ThePagesWorthHasTheTradesFirst) {
  dir_.write("both",
             "19810602 Bats reserve pitcher Quin\n"
             "19810603 Aces trade batter Abel to Cubs\n");
  const RunResult page = run({"-w", "-v", "-l", "league", "-m", "both", "*.box"});
  EXPECT_EQ(page.status, 0);
  const std::size_t section = page.out.find("<h2>What the moves were worth</h2>");
  const std::size_t trade = page.out.find("<caption>1981-06-03 Aces trade batter Abel to Cubs");
  const std::size_t reserve = page.out.find("<caption>1981-06-02 Bats reserve pitcher Quin");
  EXPECT_LT(section, trade);
  EXPECT_LT(trade, reserve);
  EXPECT_NE(reserve, std::string::npos);
  EXPECT_NE(page.out.find("<tr><td class=\"name\">Aces</td><td>+1.5</td><td>-1.0</td><td>0.0</td>"
                          "<td>0.0</td><td>+0.5</td></tr>"),
            std::string::npos);
  EXPECT_EQ(run({"-c", "-r", "-w", "-v", "-l", "league", "-m", "both", "*.box"}).out, page.out);
  const std::string without = run({"-w", "-l", "league", "-m", "both", "*.box"}).out;
  EXPECT_EQ(without.find("What the moves were worth"), std::string::npos);
}

// The real 1981 games dealt to four teams in the categories that read
// every sum, with many moves of every kind: in each category of each move
// the changes sum to zero, and some move is worth something.
TEST(LeagueWorth, RealGamesEachCategorysChangesSumToZero) {
  const TempDir league;
  const std::string games = source_path("tests/realdata-1981");
  const std::vector<std::string> teams = kRealTeams;
  std::map<std::string, std::vector<std::string>> dealt = deal_real_league(league);
  std::string moves;
  const char* const dates[] = {"19810415", "19810501", "19810516",
                               "19810601", "19810811", "19810901"};
  int written = 0;
  for (std::size_t i = 0; i < 6; ++i) {
    const std::string& from = teams[i % 4];
    const std::string& to = teams[(i + 1) % 4];
    const std::string date = dates[i];
    moves +=
        date + " " + from + " trade batter " + dealt["batters." + from][i] + " to " + to + "\n";
    moves += date + " " + from + " drop pitcher " + dealt["pitchers." + from][i] + "\n";
    moves += date + " " + to + " add pitcher " + dealt["pitchers." + from][i] + "\n";
    moves += date + " " + to + " reserve batter " + dealt["batters." + to][i + 1] + "\n";
    written += 4;
  }
  moves += "19810825 Bats activate batter " + dealt["batters.Bats"][5] + "\n";
  ++written;
  league.write("moves", moves);
  const RunResult run =
      run_league(games, {"-c", "-v", "-l", league / "league", "-m", league / "moves", "*.box"});
  EXPECT_EQ(run.err, "");
  std::map<std::pair<std::string, std::string>, int> sums;  // by line and category, in tenths
  std::set<std::string> lines;
  int worth_something = 0;
  for (const CsvRow& row : csv_rows(run.out)) {
    const int tenths = static_cast<int>(std::lround(std::stod(row.at("points_change")) * 10));
    sums[{row.at("line"), row.at("category")}] += tenths;
    lines.insert(row.at("line"));
    if (tenths != 0) ++worth_something;
  }
  EXPECT_EQ(static_cast<int>(lines.size()), written);
  EXPECT_EQ(sums.size(), lines.size() * 17);
  for (const auto& [key, sum] : sums) EXPECT_EQ(sum, 0) << key.first << " " << key.second;
  EXPECT_GT(worth_something, 0);
}

// The README's worth is what the second sample league's run prints, and
// -a lists every record whatever -v asks.
TEST(LeagueWorth, TheReadmeExampleShowsWhatTheRunPrints) {
  const std::string readme = read_file(source_path("README.md"));
  const std::string examples = source_path("examples");
  const std::size_t at = readme.find("```\nWhat the moves were worth\n");
  ASSERT_NE(at, std::string::npos);
  const std::string table = readme.substr(at + 4, readme.find("```\n", at + 4) - at - 4);
  const RunResult run =
      run_league(examples, {"-v", "-l", "league-rules", "-m", "moves-rules", "*.box"});
  EXPECT_TRUE(run.out.starts_with(table + "\f")) << table;
  EXPECT_EQ(run_league(examples, {"-a", "-v", "-m", "moves-rules", "*.box"}).out,
            run_league(examples, {"-a", "*.box"}).out);
}

// The README's race is what the sample league's run prints: the table,
// and the CSV's first two rows.
TEST(LeagueRace, TheReadmeExampleShowsWhatTheRunPrints) {
  const std::string readme = read_file(source_path("README.md"));
  const std::string examples = source_path("examples");
  // The block that begins with these words, without its fences.
  const auto block = [&](const std::string& first_words) {
    const std::size_t at = readme.find("```\n" + first_words);
    EXPECT_NE(at, std::string::npos) << first_words;
    return at == std::string::npos ? ""
                                   : readme.substr(at + 4, readme.find("```\n", at + 4) - at - 4);
  };
  const std::vector<std::string> args = {"-l", "league", "-m", "moves", "*.box"};
  std::vector<std::string> race = args;
  race.insert(race.begin(), "-r");
  const std::string table = block("Standings by date\n");
  EXPECT_TRUE(run_league(examples, race).out.starts_with(table + "\f")) << table;
  race.insert(race.begin(), "-c");
  std::string csv;
  for (const char c : block("date,rank,"))
    csv += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_TRUE(run_league(examples, race).out.starts_with(csv)) << csv;
}

}  // namespace
}  // namespace scorby_test
