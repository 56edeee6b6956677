/*
 * Checks how moves are read, dated and worded, against a fixed league of three teams. The helper
 * read turns a line into one string, either the parsed move or its message, so a single table
 * covers good and bad lines alike. The other tests look at a trade from both of its teams, at
 * effective dates with and without weekly lineups, and at a whole file passed through
 * read_moves_file.
 */
#include "league_files/moves.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "testing/temp_dir.h"

namespace scorby {
namespace {

// Owls is also the start of Owls B, which puts the longest-name rule to the test. kNames must keep
// the same order, because a move holds its teams as indexes and move_text looks them up there.
const std::vector<Team> kTeams = {team_in("", "Owls"), team_in("", "Owls B"), team_in("", "Larks")};
const std::vector<std::string> kNames = {"Owls", "Owls B", "Larks"};

// A move as text: "line date team verb side first|last|tag name", or the
// message of a line that is no move.
std::string read(const std::string& text) {
  Move move;
  MoveMessage why;
  // The line number 7 and the path "moves" are fixed, so they recur in the expected strings below.
  if (!move_of_line(7, text, kTeams, move, why)) return told_in(why, "moves");
  // Worded from the side of the giving team, so a trade in the table reads "to". The number at the
  // end is the entry's league: 1 in the cases with AL, 2 with NL and 255 with neither.
  return std::to_string(move.line) + " " + std::to_string(move.date) + " " +
         kTeams[move.team].name + " " + move_text(move, move.team, kNames) + " = " +
         move.player.first + "|" + move.player.last + "|" + std::to_string(move.player.league);
}

TEST(Moves, EachLineIsAMoveOrSaysWhyNot) {
  struct Case {
    const char* text;
    const char* read;
  };
  // Several rows show which check speaks first. "Owls Bx" matches Owls, so Bx is then taken for
  // the verb. "trade batter to Owls" has words enough for both counts and fails only when nothing
  // is left for the name, hence a message without detail. The two blanks before Larx must come
  // back, as the detail is the line as written.
  const Case cases[] = {
      {"19810601 Larks add batter Smith", "7 19810601 Larks add batter Smith = |Smith|255"},
      {"19810601\tLarks  drop   pitcher J Smith AL",
       "7 19810601 Larks drop pitcher J Smith AL = J|Smith|1"},
      {"19810601 Larks ADD Batter smith nl", "7 19810601 Larks add batter smith nl = |smith|2"},
      // A roster line's rules: hyphens split, words after the second name
      // are passed over, names are cut to 14 characters.
      {"19810601 Larks add batter Jean-Paul Smith",
       "7 19810601 Larks add batter Jean-Paul Smith = Jean|Paul|255"},
      {"19810601 Larks add batter Christopher Abcdefghijklmnopq",
       "7 19810601 Larks add batter Christopher Abcdefghijklmnopq = "
       "Christopher|Abcdefghijklmn|255"},
      // The longest team name that the line holds, a blank after it.
      {"19810601 Owls B add batter Smith", "7 19810601 Owls B add batter Smith = |Smith|255"},
      {"19810601 Owls Bx add batter Smith",
       "Neither add, drop, reserve, activate nor trade on line 7 in moves: Bx."},
      {"19810601 Owlsx add batter Smith",
       "No team of the league (closest: Owls) on line 7 in moves: 19810601 Owlsx add batter "
       "Smith."},
      {"19810601  Larx add batter Smith",
       "No team of the league (closest: Larks) on line 7 in moves: 19810601  Larx add batter "
       "Smith."},
      // Team names in any case.
      {"19810601 owls add batter Smith", "7 19810601 Owls add batter Smith = |Smith|255"},
      {"19810601 OWLS b add batter Smith", "7 19810601 Owls B add batter Smith = |Smith|255"},
      {"19810601 Larks add batter", "Too few words for a move on line 7 in moves."},
      {"19810601 Owls B add batter", "Too few words for a move on line 7 in moves."},
      {"1981-06-01 Larks add batter Smith", "No date YYYYMMDD on line 7 in moves: 1981-06-01."},
      {"19810631 Larks add batter Smith", "No date YYYYMMDD on line 7 in moves: 19810631."},
      {"19810601 Larks Reserve pitcher Smith",
       "7 19810601 Larks reserve pitcher Smith = |Smith|255"},
      {"19810601 Larks ACTIVATE batter Smith",
       "7 19810601 Larks activate batter Smith = |Smith|255"},
      {"19810601 Larks bench batter Smith",
       "Neither add, drop, reserve, activate nor trade on line 7 in moves: bench."},
      // A trade: the team after the last word "to", any case.
      {"19810601 Larks trade batter J Smith AL TO Owls B",
       "7 19810601 Larks trade batter J Smith AL to Owls B = J|Smith|1"},
      {"19810601 Larks trade batter Smith to Owls to Owls",
       "A word to in a traded name on line 7 in moves: Smith to Owls."},
      {"19810601 Larks trade batter Smith Owls", "No word to in a trade on line 7 in moves."},
      {"19810601 Larks trade batter Smith to Hawks",
       "No team of the league to trade to (closest: Larks) on line 7 in moves: Hawks."},
      {"19810601 Larks trade batter Smith to Owls Bx",
       "No team of the league to trade to (closest: Owls) on line 7 in moves: Owls Bx."},
      {"19810601 Larks trade batter to Owls", "No player's name on line 7 in moves."},
      {"19810601 Larks add hitter Smith", "Neither batter nor pitcher on line 7 in moves: hitter."},
      {"19810601 Larks add batter AL", "No player's name on line 7 in moves: AL."},
      {"19810601 Larks add batter -:-", "No player's name on line 7 in moves: -:-."},
  };
  // The line's text is added to a failure, since the rows carry no names of their own.
  for (const Case& c : cases) EXPECT_EQ(read(c.text), c.read) << c.text;
}

TEST(Moves, ATradeIsListedOnBothTeamsAndWeeklyLineupsMoveTheDates) {
  Move trade;
  MoveMessage why;
  ASSERT_TRUE(move_of_line(1, "19810520 Owls trade pitcher Penn to Larks", kTeams, trade, why));
  // Team 0 is Owls, which gives the player away, and team 2 is Larks, which gets him.
  EXPECT_EQ(move_text(trade, 0, kNames), "trade pitcher Penn to Larks");
  EXPECT_EQ(move_text(trade, 2, kNames), "trade pitcher Penn from Owls");

  // 18 May 1981 was a Monday.
  std::vector<Move> moves(4);
  // A Monday, a Tuesday, a Sunday and a Thursday, the last one close enough to the year's end to
  // cross it.
  const int dates[] = {19810518, 19810519, 19810524, 19811231};
  for (std::size_t i = 0; i < moves.size(); ++i) moves[i].date = dates[i];
  // Holds `moves` by reference, so each call sees the dates as last set.
  const auto effective = [&moves] {
    std::vector<int> days;
    days.reserve(moves.size());
    for (const Move& m : moves) days.push_back(m.effective);
    return days;
  };
  // Day 0 is Monday: the Monday move stays, Tuesday's waits 6 days, Sunday's 1, and 31 December's
  // 4, into the next year.
  set_effective_dates(moves, Lineups{0});
  EXPECT_EQ(effective(), (std::vector<int>{19810518, 19810525, 19810525, 19820104}));
  // Day 6 is Sunday: the waits are now 6, 5, 0 and 3 days, counted from the written dates and not
  // from the Mondays just set.
  set_effective_dates(moves, Lineups{6});
  EXPECT_EQ(effective(), (std::vector<int>{19810524, 19810524, 19810524, 19820103}));
  // With no weekday set, the written dates must come back, although the calls before had moved
  // them.
  set_effective_dates(moves, Lineups{});
  EXPECT_EQ(effective(), (std::vector<int>{19810518, 19810519, 19810524, 19811231}));
}

TEST(Moves, TheFileIsReadAsALeagueFileWithAMessageForEachBadLine) {
  const scorby_test::TempDir dir;
  const std::string path = dir.write("moves",
                                     "\xEF\xBB\xBF# the ledger\r\n"
                                     "19810601 Larks add batter Smith  # a pickup\r\n"
                                     "\r\n"
                                     "19810602 Hawks add batter Jones\r"
                                     "19810603 Owls drop pitcher Brown\n"
                                     "\x1a"
                                     "19810604 Owls drop pitcher Green\n");
  std::vector<Move> moves;
  std::vector<MoveMessage> messages;
  int error = 0;
  ASSERT_TRUE(read_moves_file(path, kTeams, moves, messages, error));
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[0].line, 2);
  EXPECT_EQ(move_text(moves[0], 2, kNames), "add batter Smith");
  EXPECT_EQ(moves[1].line, 5);
  EXPECT_EQ(move_text(moves[1], 0, kNames), "drop pitcher Brown");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].line, 4);
  // Two changed letters turn Hawks into Larks, while Owls is three edits away.
  EXPECT_EQ(told_in(messages[0], path), "No team of the league (closest: Larks) on line 4 in " +
                                            path + ": 19810602 Hawks add batter Jones.");

  EXPECT_FALSE(read_moves_file(dir / "missing", kTeams, moves, messages, error));
  EXPECT_EQ(error, ENOENT);
}

}  // namespace
}  // namespace scorby
