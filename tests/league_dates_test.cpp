// scorby-league's dates end to end: a box file's date read from its name,
// the dates of the options, the first date of a run whatever the order of
// its files, and the page's change over seven days.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/run_program.h"
#include "testing/temp_dir.h"

namespace scorby_test {
namespace {

// The line of `text` that holds `part`, without its line end.
std::string line_with(const std::string& text, const std::string& part) {
  const std::size_t at = text.find(part);
  if (at == std::string::npos) return "";
  const std::size_t begin = text.rfind('\n', at) + 1;
  return text.substr(begin, text.find('\n', at) - begin);
}

struct DateCase {
  const char* name;
  std::vector<std::string> args;
  std::string out;
  std::string err;
  int status;
};

// A one-team league and box files that hold no game: the race's CSV then
// has one row a date read, whose first column is the date.
TEST(LeagueDates, ADateIsARunOfExactlyEightDigitsInAFilesNameOrAnOption) {
  const TempDir dir;
  dir.write("league", "Aces\n");
  dir.write("batters.Aces", "Abel\n");
  dir.write("pitchers.Aces", "Pike\n");
  dir.write("d/19990405/al19990406.box", "");
  dir.write("g019990405.box", "");
  const std::string header =
      "date,rank,team,total,change,AVG,AVG_pts,HR,HR_pts,BI,BI_pts,SB,SB_pts,W,W_pts,Sv,Sv_pts,"
      "ERA,ERA_pts,Ratio,Ratio_pts\r\n";
  const std::string row = ",1,Aces,8.0,,0,1.0,0,1.0,0,1.0,0,1.0,0,1.0,0,1.0,0,1.0,0,1.0\r\n";
  // The games hold neither of Aces' players.
  const auto unmatched = [](const std::string& window) {
    return "\"Abel\" on line 1 in batters.Aces matches no batter in the games" + window +
           "; no name is near it.\n\"Pike\" on line 1 in pitchers.Aces matches no pitcher in the "
           "games" +
           window + "; no name is near it.\n";
  };
  const std::vector<DateCase> cases = {
      {"the name is after the last slash, not the first",
       {"-r", "-c", "-l", "league", "d/19990405/al19990406.box"},
       header + "1999-04-06" + row,
       unmatched(""),
       0},
      {"nine digits are no date",
       {"-r", "-c", "-l", "league", "g019990405.box"},
       header + row,
       unmatched(""),
       0},
      {"nine digits are no date, and a window reads only dated files",
       {"-r", "-c", "-l", "league", "-s", "19990101", "g019990405.box"},
       header,
       "No date in the name of g019990405.box: not read.\n" + unmatched(" from 1999-01-01"),
       0},
      {"nine digits are no date for an option either",
       {"-r", "-c", "-l", "league", "-s", "019990405", "d/19990405/al19990406.box"},
       "",
       "scorby-league: -s needs a date YYYYMMDD: 019990405\n"
       "SCORBY v1.0 - Quillmore & Ashgrove\n"
       "Usage: scorby-league [-l leaguefile] [-c] [-a] [-r] [-w] [-f] [-g] [-v] [-j] [-s YYYYMMDD] "
       "[-e YYYYMMDD] "
       "[-m movesfile] boxfile [boxfile...]\n"
       "### Daily box scores by modem: Dugout Line BBS (555) 555-0142 ###\n",
       1},
  };
  for (const DateCase& c : cases) {
    SCOPED_TRACE(c.name);
    const RunResult r = run_league(dir.path(), c.args);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.status, c.status);
  }
}

// The moves of the sample season take effect on the 6th; named out of
// date order, the files still begin the run on the 5th, so that the Larks
// keep what Quarrie hit for them on the 5th.
TEST(LeagueDates, TheFirstDateIsTheEarliestReadNotTheFirstNamed) {
  const std::string examples = source_path("examples");
  const std::vector<std::string> league = {"-l", "league", "-m", "moves"};
  const auto run = [&](std::vector<std::string> options, const std::vector<std::string>& files) {
    options.insert(options.begin(), league.begin(), league.end());
    options.insert(options.end(), files.begin(), files.end());
    return run_league(examples, options);
  };
  const std::vector<std::string> in_order = {"al19990405.box", "al19990406.box"};
  const std::vector<std::string> backwards = {"al19990406.box", "al19990405.box"};

  const RunResult csv = run({"-c"}, in_order);
  EXPECT_EQ(csv.status, 0);
  EXPECT_NE(csv.out.find("Larks,batting,Quarrie,,1,,Quarrie,AL,TOR,TOR,1,5,1,2,"),
            std::string::npos);
  EXPECT_EQ(run({"-c"}, backwards).out, csv.out);

  // The standings; a player's position in the sections is his last game's.
  const std::string text = run({}, in_order).out;
  const std::string standings = text.substr(0, text.find('\f'));
  EXPECT_NE(standings.find("   2 Larks 0.294  2.0"), std::string::npos) << standings;
  EXPECT_EQ(run({}, backwards).out.substr(0, standings.size()), standings);
}

struct WeekCase {
  const char* last_file;  // a copy of the sample season's third game
  std::string note;
  std::vector<std::string> cells;  // "7 days", in the order of the standings
};

// The sample season's first two games on the 5th and the 6th, the third
// moved to a later day. The change over seven days is from the latest
// standings at least seven days before the last date.
TEST(LeagueDates, ThePagesSevenDayChangeIsFromAWeekBeforeTheLastDate) {
  const std::string examples = source_path("examples");
  // Totals after the 5th: Rooks 17.5, Larks 17.0, Owls 13.5; after the 6th:
  // Owls 17.5, Larks 15.5, Rooks 15.0; after the third game: Larks 18.0,
  // Owls 16.0, Rooks 14.0.
  const std::vector<WeekCase> cases = {
      {"al19990412.box",
       "Change: since the standings after 1999-04-06. 7 days: since the standings after "
       "1999-04-05.",
       {"+1.0", "+2.5", "-3.5"}},
      // Both earlier dates a week or more before: the later of them.
      {"al19990413.box",
       "Change: since the standings after 1999-04-06. 7 days: since the standings after "
       "1999-04-06.",
       {"+2.5", "-1.5", "-1.0"}},
      {"al19990411.box",
       "Change: since the standings after 1999-04-06. 7 days: no standings from 7 days before the "
       "last date.",
       {"\xE2\x80\x93", "\xE2\x80\x93", "\xE2\x80\x93"}},
  };
  const std::vector<std::string> rows = {"Larks", "Owls", "Rooks"};
  // The page's row: the team, its total, its change since the date before,
  // then the seven days' change.
  const std::vector<std::string> totals_and_changes = {
      "<td class=\"fixed total\">18.0</td><td>+2.5</td>",
      "<td class=\"fixed total\">16.0</td><td>-1.5</td>",
      "<td class=\"fixed total\">14.0</td><td>-1.0</td>"};
  for (const WeekCase& c : cases) {
    SCOPED_TRACE(c.last_file);
    const TempDir dir;
    dir.write("al19990405.box", read_file(examples + "/al19990405.box"));
    dir.write("al19990406.box", read_file(examples + "/al19990406.box"));
    dir.write(c.last_file, read_file(examples + "/al19990407.box"));
    const RunResult r = run_league(examples, {"-w", "-l", "league", dir / "al19990405.box",
                                              dir / "al19990406.box", dir / c.last_file});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("\n<p class=\"note\">" + c.note + "</p>\n"), std::string::npos) << r.out;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const std::string cells =
          ">" + rows[i] + "</a></td>" + totals_and_changes[i] + "<td>" + c.cells[i] + "</td><td>";
      const std::string row = line_with(r.out, ">" + rows[i] + "</a></td>");
      EXPECT_NE(row.find(cells), std::string::npos) << row;
    }
  }
}

}  // namespace
}  // namespace scorby_test
