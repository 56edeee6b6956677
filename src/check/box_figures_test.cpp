/*
 * Feeds sample box-score lines to the readers of line scores, TOTALS lines and team scores. Text
 * becomes a TokenLine through HandlerRun, and the line-score and team-score results are joined
 * into one short string, so that a mismatch shows the figures side by side, "-" standing for one
 * that was not read. Token positions count from 1, and the team-score cases must find both clubs'
 * rows before read_scores can tell where each city ends.
 */
#include "check/box_figures.h"

#include <gtest/gtest.h>

#include <string>

#include "scan/game_header.h"
#include "testing/handler_run.h"

namespace scorby {
namespace {

using scorby_test::HandlerRun;

std::string shown(const std::optional<long long>& n) { return n ? std::to_string(*n) : "-"; }

TEST(BoxFigures, ReadsLineScores) {
  HandlerRun run;
  struct Case {
    const char* line;
    int city_end;
    const char* innings_and_runs;
  };
  // In "0(10)0 000 001" the bracketed ten is one inning, so the innings sum to 10 + 1 = 11, as the
  // runs do. A line of "Boston" alone ends at its city, and the reader returns before it looks for
  // a figure.
  const Case cases[] = {
      {"Kansas City   010 000 100 - 2", 2, "2 2"},
      {"Toronto       000 201 01x - 4", 1, "4 4"},
      {"New York      000 021 010 2 - 6", 2, "6 6"},           // a tenth inning
      {"Boston        0(10)0 000 001 - 11 12 0", 1, "11 11"},  // runs, hits, errors
      {"Boston        000 000 001   1", 1, "1 1"},             // no dash: the last figure
      {"Boston 5. 2B--Smith, Jones.", 1, "- -"},
      {"Boston", 1, "- -"},
  };
  for (const Case& c : cases) {
    const LineScore score = read_line_score(run.line(c.line), c.city_end);
    EXPECT_EQ(shown(score.innings) + " " + shown(score.runs), c.innings_and_runs) << c.line;
  }
}

// How many innings a line holds, whether the last is an "x", and the hits
// and errors that may follow the runs.
TEST(BoxFigures, ReadTheInningsHitsAndErrorsOfALineScore) {
  HandlerRun run;
  struct Case {
    const char* line;
    int city_end;
    const char* read;  // innings, "x" or "-", the innings as text, hits, errors
  };
  // In "0a0" the reader stops at the "a" after counting one inning, then resets the count and the
  // text, so no half-read innings remain.
  const Case cases[] = {
      {"Kansas City   010 000 100 - 2", 2, "9 - 010000100 - -"},
      {"Toronto       000 201 01x - 4 7 1", 1, "9 x 00020101x 7 1"},
      {"St Louis      102 000 200 02 - 7", 2, "11 - 10200020002 - -"},
      {"Boston        0(10)0 000 001 - 11 12 0", 1, "9 - 0(10)0000001 12 0"},
      {"Boston        000 00 - 0", 1, "5 - 00000 - -"},
      {"Boston        0a0 000 - 0", 1, "0 - - - -"},
  };
  for (const Case& c : cases) {
    const LineScore s = read_line_score(run.line(c.line), c.city_end);
    const std::string read = std::to_string(s.innings_written) +
                             (s.last_not_batted ? " x " : " - ") +
                             (s.innings_text.empty() ? "-" : s.innings_text) + " " + shown(s.hits) +
                             " " + shown(s.errors);
    EXPECT_EQ(read, c.read) << c.line;
  }
}

TEST(BoxFigures, ReadsTotalsAndScores) {
  HandlerRun run;
  const auto totals = read_totals(run.line("TOTALS             31  2  7  2   TOTALS  29  4  7  4"));
  ASSERT_TRUE(totals[0] && totals[1]);
  EXPECT_EQ((*totals[0])[0], 31);
  EXPECT_EQ((*totals[1])[3], 4);
  // Without a second "TOTALS" the home figures start at token 6 instead of 7.
  EXPECT_TRUE(read_totals(run.line("TOTALS 31 2 7 2 29 4 7 4"))[1]);
  const auto one_side = read_totals(run.line("TOTALS 31 2 7"));
  EXPECT_FALSE(one_side[0] || one_side[1]);

  // The clubs' rows, as scorby finds them on the team line.
  const auto scores_of = [&run](const char* text) {
    const TokenLine& line = run.line(text);
    int last = 0;
    const int visiting = find_city(kAmericanLeagueTable, line, 1, last);
    // The first call leaves `last` at the visiting city's last token; adding 3 steps over the
    // score and "at". For "Kansas City 2 at New York 14" that is 2 + 3 = 5, the token "New".
    const int home = find_city(kAmericanLeagueTable, line, last + 3, last);
    const auto scores = read_scores(line, kAmericanLeagueTable, visiting, home);
    return shown(scores[0]) + " " + shown(scores[1]);
  };
  EXPECT_EQ(scores_of("Kansas City 2 at New York 14"), "2 14");
  EXPECT_EQ(scores_of("Boston 10 at Kansas City 1"), "10 1");
  EXPECT_EQ(scores_of("Kansas City x at Boston y"), "- -");
}

}  // namespace
}  // namespace scorby
