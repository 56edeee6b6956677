/*
 * Feeds single lines to the three header handlers and checks the league, rows and section they
 * leave behind. Lines that must be refused stand beside those that must be accepted, with the
 * partial results a refused team line may leave. One more test walks both team tables to show that
 * a line's opening city words fit one club of the league only.
 */
#include "scan/game_header.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/handler_run.h"

namespace scorby {
namespace {

using scorby_test::HandlerRun;

TEST(GameHeader, LeagueHeadingsSelectTheTable) {
  struct Case {
    const char* line;
    std::uint8_t league;  // kNoLeague: not a heading
  };
  // The first token is compared as a whole, so "Americans" fails, and no later token is tried, so
  // "The American League" fails too.
  for (const Case& c : std::vector<Case>{{"NATIONAL LEAGUE", kNationalLeague},
                                         {"national", kNationalLeague},
                                         {"AMERICAN", kAmericanLeague},
                                         {"American League", kAmericanLeague},
                                         {"Americans", kNoLeague},
                                         {"The American League", kNoLeague}}) {
    // A new run for each case, so that a league set by an earlier heading cannot pass for this
    // one's result.
    HandlerRun run;
    int section = kLeagueHeading;
    run.feed(parse_league_heading, c.line, section);
    EXPECT_EQ(run.ctx.game.league, c.league) << c.line;
    EXPECT_EQ(section, c.league == kNoLeague ? kLeagueHeading : kTeamLine) << c.line;
    if (c.league != kNoLeague) {
      EXPECT_EQ(run.ctx.game.teams,
                c.league == kAmericanLeague ? &kAmericanLeagueTable : &kNationalLeagueTable);
    }
  }
}

TEST(GameHeader, TeamLinesNameBothClubs) {
  struct Case {
    const char* line;
    std::uint8_t league;
    int visiting;  // rows afterwards; 0 is also the start value
    int home;
    bool recognised;
  };
  // The tokens between the cities are skipped unread, which is why x and y serve as well as
  // scores. "Kansas City 1 at New" has the 5 tokens needed and stores visiting row 6, but token 5
  // matches only the first word of New York and no token 6 follows, so home stays 0.
  const std::vector<Case> cases = {
      {"Toronto x at Boston y", kAmericanLeague, 13, 1, true},
      {"Kansas City x y New York", kAmericanLeague, 6, 9, true},
      {"Kansas City 3 at Boston", kAmericanLeague, 6, 1, true},  // home city at token 5
      {"Kansas Town 3 at Boston 4", kAmericanLeague, 0, 0, false},
      {"NEW YORK 1 at new york 2", kNationalLeague, 1, 1, true},
      {"New York 1 at Montreal 2", kAmericanLeague, 9, 0, false},  // visiting kept, home unknown
      {"St. Louis 3 at Chicago 4", kNationalLeague, 0, 0, false},
      {"San Diego 3 at San Francisco 4", kNationalLeague, 11, 6, true},
      {"Montreal 3 at Boston 4", kAmericanLeague, 0, 0, false},  // other league's city
      {"Toronto at Boston", kAmericanLeague, 0, 0, false},       // fewer than 5 tokens
      {"Kansas City 1 at New", kAmericanLeague, 6, 0, false},    // "York" absent
  };
  for (const Case& c : cases) {
    HandlerRun run;
    // Selects the league's table and sets both rows to 0, so a row that the handler did not write
    // reads 0 afterwards.
    run.game(c.league, 0, 0);
    int section = kTeamLine;
    run.feed(parse_team_line, c.line, section);
    EXPECT_EQ(section, c.recognised ? kBattingLines : kTeamLine) << c.line;
    EXPECT_EQ(run.ctx.game.visiting, c.visiting) << c.line;
    EXPECT_EQ(run.ctx.game.home, c.home) << c.line;
  }
}

// A line that begins with a club's city words begins with no other club's:
// a tool may look for its city among the game's two clubs only.
TEST(GameHeader, NoTwoClubsOfALeagueBeginAlike) {
  HandlerRun run;
  for (const TeamTable* table : {&kAmericanLeagueTable, &kNationalLeagueTable}) {
    for (int row = 0; row < table->size; ++row) {
      const TeamEntry& team = table->rows[row];
      // The 3 stands where a score would, so a city of one word is also followed by a token, one
      // that must not complete another club's city.
      const std::string text = std::string(team.city1) + " " + std::string(team.city2) + " 3";
      const TokenLine& line = run.line(text);
      int last = 0;
      EXPECT_EQ(find_city(*table, line, 1, last), row) << text;
      // find_city stops at its first match and would hide a later row that fits as well, so each
      // row is asked separately.
      for (int other = 0; other < table->size; ++other) {
        EXPECT_EQ(city_at(table->rows[other], line, 1, last), other == row) << text;
      }
    }
  }
}

TEST(GameHeader, LineScoreEndsAtTheHomeCity) {
  HandlerRun run;
  run.game(kNationalLeague, 6, 11);  // San Francisco at San Diego
  int section = kLineScore;
  // Diego is the second word of the home city, and only the first word counts, so the state must
  // not move.
  run.feed(parse_line_score, "Diego 000 000 000 - 0", section);
  EXPECT_EQ(section, kLineScore);
  // `section` carries over from the feed above, which left it at kLineScore. The capitals show
  // that letter case does not matter.
  run.feed(parse_line_score, "SAN 010 000 000 - 1", section);  // either San ends the wait
  EXPECT_EQ(section, kBattingNotes);
  EXPECT_EQ(run.take_errors(), "");
}

}  // namespace
}  // namespace scorby
