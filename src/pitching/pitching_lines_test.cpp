/*
 * Feeds lines to the pitching section's parser and checks what they leave behind: the records, the
 * messages, the section state and the pitching team. The table tests give each case a HandlerRun
 * of its own, so nothing passes between cases, while the lines within a case share one registry
 * and the heading last seen. Lines that leave the section are also handed to the pitching notes,
 * as their next reader. The last two tests call read_pitching_figures and add_pitching_figures
 * directly, without the checks parse_pitching_line makes first.
 */
#include "pitching/pitching_lines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "pitching/pitching_notes.h"
#include "testing/handler_run.h"
#include "testing/record_texts.h"

namespace scorby {
namespace {

using scorby_test::describe;
using scorby_test::describe_all;
using scorby_test::HandlerRun;

// The clubs are given as rows of the league's own team table, the same numbers a heading puts into
// the pitching team.
struct Game {
  std::uint8_t league;
  int visiting;
  int home;
};

constexpr Game kBaltimoreAtBoston{kAmericanLeague, 0, 1};
// Both cities open with San, and a heading is told by its first word alone. The visiting row is
// tried first, so each San heading gives row 11, San Francisco's too.
constexpr Game kSanDiegoAtSanFrancisco{kNationalLeague, 11, 6};
// Here the first words differ, so St is enough to find row 2 and Houston finds row 9.
constexpr Game kStLouisAtHouston{kNationalLeague, 2, 9};

// One run of lines and all it must leave behind. The defaults suit a game in which Baltimore's
// heading came last. The cases are filled in by position, so one that sets a late field, such as
// the record limit, must write out all the fields before it.
struct LinesCase {
  const char* name;
  std::vector<std::string> lines;  // fed in order, from line 1, in the pitching section
  // As describe writes a pitcher: first name, last name, club, league, then wins, losses and
  // saves, whole innings+thirds, and hits, runs, earned runs, walks, strikeouts and home runs. A
  // pitcher with no first name starts with a blank.
  std::vector<std::string> records;
  // Compared as a whole, so a message too many fails the case just as a missing one does.
  std::string errors;
  int section = kPitchingLines;
  int pitching_team = 0;
  Game game = kBaltimoreAtBoston;
  // -1 is no club. A row past the end of the table, such as 13 in the National League cases, must
  // be refused as well.
  int team_before = -1;  // the pitching team when the first line comes
  // With 0 the first new record is already refused, which plays the part of memory running out.
  std::size_t record_limit = SIZE_MAX;
};

// Runs one case. The team and the record limit are set before the first line is fed, because that
// line may already depend on them. The checks are EXPECTs, so one failing case shows all its
// differences and the table goes on.
void check_lines(const LinesCase& c) {
  HandlerRun run;
  run.game(c.game.league, c.game.visiting, c.game.home);
  run.ctx.notes.pitching_team = c.team_before;
  run.registry.record_limit = c.record_limit;
  int section = kPitchingLines;
  for (const std::string& text : c.lines) run.feed(parse_pitching_line, text, section);
  EXPECT_EQ(describe_all(run.registry), c.records) << c.name;
  EXPECT_EQ(run.take_errors(), c.errors) << c.name;
  EXPECT_EQ(section, c.section) << c.name;
  EXPECT_EQ(run.ctx.notes.pitching_team, c.pitching_team) << c.name;
}

TEST(PitchingLines, CreditsHeadingsAndPitcherLines) {
  const std::vector<LinesCase> cases = {
      {"worked lines",
       {"Baltimore", "Smith (L,2-3) 6 7 4 4 2 3 1", "Lee Jones (S,12) 1 1-3 0 0 0 1 2 0",
        "Brown 2-3 1 0 0 0 1 0"},
       {" Smith BAL 1: 0 1 0 6+0 7 4 4 2 3 1", "Lee Jones BAL 1: 0 0 1 1+1 0 0 0 1 2 0",
        " Brown BAL 1: 0 0 0 0+2 1 0 0 0 1 0"},
       ""},
      {"home heading, any letter case",
       {"BOSTON", "Hoyt (W,1-0) 2 1 1 0 1 4 0"},
       {" Hoyt BOS 1: 1 0 0 2+0 1 1 0 1 4 0"},
       "",
       kPitchingLines,
       1},
      {"a later heading replaces the earlier; the record keeps its first club",
       {"Baltimore", "Smith 6 7 4 4 2 3 1", "Boston", "Smith 1 0 0 0 0 1 0",
        "Eckersley 7 4 2 2 2 7 0"},
       {" Smith BAL 1: 0 0 0 7+0 7 4 4 2 4 1", " Eckersley BOS 1: 0 0 0 7+0 4 2 2 2 7 0"},
       "",
       kPitchingLines,
       1},
      {"a pitcher named like a playing club's city is a heading",
       {"Baltimore", "Boston 7 4 2 2 2 7 0"},
       {},
       "",
       kPitchingLines,
       1},
      {"every San heading selects the visiting club",
       {"San", "Lucas 7 4 2 2 2 7 0", "San Francisco", "Minton 2 1 0 0 0 1 0"},
       {" Lucas SD 2: 0 0 0 7+0 4 2 2 2 7 0", " Minton SD 2: 0 0 0 2+0 1 0 0 0 1 0"},
       "",
       kPitchingLines,
       11,
       kSanDiegoAtSanFrancisco},
      {"a two-word city is named by its first word",
       {"St Louis", "Forsch 7 4 2 2 2 7 0", "Houston", "Ryan 9 5 1 1 2 3 0"},
       {" Forsch STL 2: 0 0 0 7+0 4 2 2 2 7 0", " Ryan HOU 2: 0 0 0 9+0 5 1 1 2 3 0"},
       "",
       kPitchingLines,
       9,
       kStLouisAtHouston},
      {"a name of three words keeps its last two",
       {"Baltimore", "Juan Carlos Ortiz 7 4 2 2 2 7 0"},
       {"Carlos Ortiz BAL 1: 0 0 0 7+0 4 2 2 2 7 0"},
       ""},
      {"two thirds of an inning stay thirds",
       {"Baltimore", "Brown 1-3 0 0 0 0 0 0", "Brown 1-3 0 0 0 0 0 0"},
       {" Brown BAL 1: 0 0 0 0+2 0 0 0 0 0 0"},
       ""},
      {"a third third is carried into a whole inning",
       {"Baltimore", "Brown 1-3 0 0 0 0 0 0", "Brown 1-3 0 0 0 0 0 0", "Brown 1-3 0 0 0 0 0 0"},
       {" Brown BAL 1: 0 0 0 1+0 0 0 0 0 0 0"},
       ""},
      {"one extra token makes a whole-innings line a fraction-only line",
       {"Baltimore", "Smith 7 8 4 3 2 5 1 0"},
       {" Smith BAL 1: 0 0 0 2+1 4 3 2 5 1 0"},
       ""},
      {"ten or more tokens read like a fraction-only line",
       {"Baltimore", "Brown 2-3 1 0 0 0 1 0 5 5"},
       {" Brown BAL 1: 0 0 0 0+2 1 0 0 0 1 0"},
       ""},
      {"closing parentheses and commas after figures do not matter",
       {"Baltimore", "Smith (W,10-3) 7, 4) 2 2 2 7 0"},
       {" Smith BAL 1: 1 0 0 7+0 4 2 2 2 7 0"},
       ""},
  };
  for (const LinesCase& c : cases) check_lines(c);
}

TEST(PitchingLines, ReportsAndDropsLinesItCannotUse) {
  // A dropped line must leave no record and no count, whereas an unknown decision is only reported
  // and its figures still count. Where no parenthesis closes the decision, the letter decides:
  // Drew's S fills one token, so 1 1-3 are the innings, and Ives's L fills two, so 5 2-3 are. In
  // the case without memory the (X) goes unreported, because decisions are counted only once there
  // is a record.
  const std::vector<LinesCase> cases = {
      {"a pitcher line before any heading",
       {"Smith (L,2-3) 6 7 4 4 2 3 1"},
       {},
       "Still no team for pitchers in test.box!\n",
       kPitchingLines,
       -1},
      {"a short line before any heading",
       {"Smith"},
       {},
       "Still no team for pitchers in test.box!\n",
       kPitchingLines,
       -1},
      {"a short line that is no heading",
       {"Baltimore", "Smith", "Lee Jones"},
       {},
       "Couldn't get pitcher's name on line 2 in test.box.\n"
       "Couldn't get pitcher's name on line 3 in test.box.\n"},
      {"no name before the decision",
       {"Baltimore", "(W,1-0) 9 5 1 1 2 3 0"},
       {},
       "Couldn't get pitcher's name on line 2 in test.box.\n"},
      {"an unknown decision passes one token and still counts",
       {"Baltimore", "Smith (X) 6 7 4 4 2 3 1"},
       {" Smith BAL 1: 0 0 0 6+0 7 4 4 2 3 1"},
       "Unknown decision X on line 2 in test.box.\n"},
      {"a lower-case letter is an unknown decision",
       {"Baltimore", "Smith (w,1-0) 6 7 4 4 2 3 1"},
       {" Smith BAL 1: 0 0 0 6+0 7 4 4 2 3 1"},
       "Unknown decision w on line 2 in test.box.\n"},
      // The figures start after the token that closes the decision, as far
      // as two tokens on; without a closing token the letter tells.
      {"decisions over several tokens",
       {"Baltimore", "Abel (X,1-0) 8 5 2 2 1 6 0", "Bauer (W 1-0) 8 5 2 2 1 6 0",
        "Cole (W, 4-3) 6 2-3 5 2 2 1 6 0", "Drew (S,12 1 1-3 0 0 0 1 2 0",
        "Eck (L,0-1) 2-3 3 1 1 0 0 1", "Ford (S,12) 1 0 0 0 0 1 0", "Gant (H,1) 1 0 0 0 0 1 0",
        "Hall (W,4-3) 9 5 1 1 2 3 0"},
       {" Abel BAL 1: 0 0 0 8+0 5 2 2 1 6 0", " Bauer BAL 1: 1 0 0 8+0 5 2 2 1 6 0",
        " Cole BAL 1: 1 0 0 6+2 5 2 2 1 6 0", " Drew BAL 1: 0 0 1 1+1 0 0 0 1 2 0",
        " Eck BAL 1: 0 1 0 0+2 3 1 1 0 0 1", " Ford BAL 1: 0 0 1 1+0 0 0 0 0 1 0",
        " Gant BAL 1: 0 0 0 1+0 0 0 0 0 1 0", " Hall BAL 1: 1 0 0 9+0 5 1 1 2 3 0"},
       "Unknown decision X on line 2 in test.box.\n"
       "Unknown decision H on line 8 in test.box.\n"},
      {"a loss whose parenthesis never closes fills two tokens: the innings follow",
       {"Baltimore", "Ives (L,1-2    5 2-3 5 3 3 1 4 1"},
       {" Ives BAL 1: 0 1 0 5+2 5 3 3 1 4 1"},
       ""},
      {"six figures after a decision are too few: nothing is created or counted",
       {"Baltimore", "Smith (W,1-0) 9 5 1 1 2 3", "Jones (X) 9 5 1 1 2 3", "Brown 9 5 1 1 2 3",
        "Lee (S,3) 9 5 1 1 2 3"},
       {},
       "Too few pitching figures on line 2 in test.box.\n"
       "Too few pitching figures on line 3 in test.box.\n"
       "Too few pitching figures on line 4 in test.box.\n"
       "Too few pitching figures on line 5 in test.box.\n"},
      {"too few figures for a known pitcher leave the record alone",
       {"Baltimore", "Smith (W,1-0) 6 7 4 4 2 3 1", "Smith (W,2-0) 1 0 0 0 0"},
       {" Smith BAL 1: 1 0 0 6+0 7 4 4 2 3 1"},
       "Too few pitching figures on line 3 in test.box.\n"},
      {"no memory for a record: nothing is counted",
       {"Baltimore", "Smith (X) 6 7 4 4 2 3 1"},
       {},
       "No More memory! Doing pitchers on line 2 in test.box.\n",
       kPitchingLines,
       0,
       kBaltimoreAtBoston,
       -1,
       0},
      {"a row beyond this league's table names no club",
       {"Lucas 7 4 2 2 2 7 0"},
       {},
       "Still no team for pitchers in test.box!\n",
       kPitchingLines,
       13,
       kSanDiegoAtSanFrancisco,
       13},
      {"a heading replaces a row beyond the table",
       {"Lucas 7 4 2 2 2 7 0", "San", "Lucas 7 4 2 2 2 7 0"},
       {" Lucas SD 2: 0 0 0 7+0 4 2 2 2 7 0"},
       "Still no team for pitchers in test.box!\n",
       kPitchingLines,
       11,
       kSanDiegoAtSanFrancisco,
       13},
  };
  for (const LinesCase& c : cases) check_lines(c);
}

TEST(PitchingLines, LeavesTheSectionOnANonPitchingLine) {
  struct Leaving {
    const char* name;
    std::string line;
    // The state once the pitching notes have had the line too; straight after the pitching lines
    // it is kPitchingNotes in each case.
    int section;
    std::string notes_errors = "";  // what the pitching notes say of the line
  };
  // The lines go through the tests of leaves_section in turn: four or five tokens, then a token 5
  // or 6 that does not open with a digit, then a closing period. The Baltimore line with column
  // titles opens with a playing club's city and still leaves, because headings are looked for only
  // afterwards.
  const std::vector<Leaving> cases = {
      {"four tokens", "SO Smith 2, Jones", kPitchingNotes,
       "Unable to find:  Smith on line 2 in test.box.\n"
       "Unable to find:  Jones on line 2 in test.box.\n"
       "Name on more one line on line 2 in test.box. ex_state = K.\n"},
      {"five tokens", "Smith 6 7 4 4", kPitchingNotes},
      {"five tokens of a pitcher line cut short", "Smith (S,1) 1 0 0", kPitchingNotes},
      {"a heading with the column titles", "Baltimore IP H R ER BB SO HR", kPitchingNotes,
       "Unable to find: SO HR on line 2 in test.box.\n"
       "Name on more one line on line 2 in test.box. ex_state = B.\n"},
      {"a note whose token 5 is a word", "BB Smith 2, Jones Lee, Brown 3", kPitchingNotes,
       "Unable to find:  Smith on line 2 in test.box.\n"
       "Unable to find: Jones Lee on line 2 in test.box.\n"
       "Unable to find:  Brown on line 2 in test.box.\n"
       "Name on more one line on line 2 in test.box. ex_state = B.\n"},
      {"token 5 not digit-led", "Smith 6 7 4 x 4 3 1", kPitchingNotes},
      {"token 6 not digit-led", "Smith 6 7 4 4 x 3 1", kPitchingNotes},
      {"a pitcher line ending with a period", "Smith 6 7 4 4 2 3 1.", kPitchingNotes},
      {"a short line ending with a period", "T 3:05.", kPitchingNotes},
      {"the umpires line goes on to the next game",
       "UMPIRES--Home, a; First, b; Second, c; Third, d.", kTeamLine},
  };
  for (const Leaving& c : cases) {
    HandlerRun run;
    run.game(kAmericanLeague, 0, 1);
    int section = kPitchingLines;
    run.feed(parse_pitching_line, "Baltimore", section);
    // The heading must have set a team first, or the -1 expected further down would not show that
    // leaving cleared it.
    ASSERT_EQ(run.ctx.notes.pitching_team, 0) << c.name;
    // The result and the section are checked before hand_on, since the notes may move the section
    // on, as the umpires line does to kTeamLine.
    EXPECT_EQ(run.feed(parse_pitching_line, c.line, section), LineTaken::kHandedOn) << c.name;
    EXPECT_EQ(section, kPitchingNotes) << c.name;
    run.hand_on(parse_pitching_notes, section);
    EXPECT_EQ(section, c.section) << c.name;
    EXPECT_EQ(run.ctx.notes.pitching_team, -1) << c.name;
    // No line that leaves makes a record, not even Smith 6 7 4 4 2 3 1. which would be a full
    // pitcher line but for its period.
    EXPECT_EQ(run.registry.pitchers.head, nullptr) << c.name;
    // The line goes to the pitching notes, which may speak of it; the
    // pitching lines say nothing.
    EXPECT_EQ(run.take_errors(), c.notes_errors) << c.name;
  }
}

TEST(PitchingLines, CarriesHugeThirdsAtOnceAndSaturates) {
  HandlerRun run;
  run.game(kAmericanLeague, 0, 1);
  int section = kPitchingLines;
  run.feed(parse_pitching_line, "Baltimore", section);
  // The numerator saturates at INT32_MAX and is carried in one division.
  run.feed(parse_pitching_line, "Brown 99999999999-3 1 0 0 0 1 0", section);
  ASSERT_NE(run.registry.pitchers.head, nullptr);
  // Refers to the record in the registry itself, so the checks below see what later Brown lines
  // add to it.
  const Pitcher& brown = *run.registry.pitchers.head;
  // 2147483647 thirds are 715827882 whole innings and 1 third over.
  EXPECT_EQ(brown.ip_whole, INT32_MAX / 3);
  EXPECT_EQ(brown.ip_thirds, INT32_MAX % 3);

  // Whole innings and figures stick at the bound.
  run.feed(parse_pitching_line, "Brown 2147483000 2147483000 0 0 0 1 0", section);
  // Whole innings pass the bound with the first of these two lines, 715827882 + 2147483000. Hits
  // stand at 2147483001 after it and need this second line to get there.
  run.feed(parse_pitching_line, "Brown 2147483000 2147483000 0 0 0 1 0", section);
  EXPECT_EQ(brown.ip_whole, INT32_MAX);
  EXPECT_EQ(brown.h, INT32_MAX);
  // One strikeout from each of Brown's three lines: a figure stuck at the bound does not keep the
  // others from adding up.
  EXPECT_EQ(brown.so, 3);

  // A negative numerator (only possible escaped) is left as it is.
  run.feed(parse_pitching_line, "Lee (S,1) \\-4 3 0 0 0 0 0 0", section);
  // Lee is the second record, behind Brown. His decision is needed to end the name, as \-4 does
  // not open with a digit. Eight tokens follow it, the layout of a fraction alone, so -4 is read
  // as the numerator and no whole inning is carried out of it.
  ASSERT_NE(brown.next, nullptr);
  EXPECT_EQ(describe(*brown.next), " Lee BAL 1: 0 0 1 0+-4 0 0 0 0 0 0");
  EXPECT_EQ(run.take_errors(), "");
}

TEST(PitchingLines, AddsNothingFromALineThatFitsNoLayout) {
  HandlerRun run;
  run.game(kAmericanLeague, 0, 1);
  // Stands outside the registry: only the call under test could change it.
  Pitcher pitcher;
  for (const char* text : {"Smith (W,1-0) 9 5 1 1 2 3", "Smith (X) 9"}) {
    // The decision is token 2 in both lines. Six tokens and one token follow it, fewer than the
    // seven a layout needs. Had the (X) been counted, it would have been reported as unknown, so
    // the silence checked below shows that the decision is passed over along with the figures.
    add_pitching_figures(run.ctx.run, run.ctx.file, read_pitching_figures(run.line(text), 2),
                         pitcher);
  }
  // The text of an untouched record: blank names and club, league 0 and zeros throughout.
  EXPECT_EQ(describe(pitcher), "   0: 0 0 0 0+0 0 0 0 0 0 0");
  EXPECT_EQ(run.take_errors(), "");
}

TEST(PitchingLines, ReadsTheFiguresAsTheLayoutPlacesThem) {
  HandlerRun run;
  struct Case {
    const char* line;
    // Where the decision starts, or the innings when there is none: 2 after a one-word name, 3
    // after Lee Jones.
    int p;
    const char* read;  // fits decision innings_at whole+thirds h r er bb so hr
  };
  // In Gura's line the blank after the W makes the decision three tokens, (W and 1 and 0), so the
  // innings start at 5. Short's line fits no layout, yet its innings_at is still 4: that is worked
  // out before the tokens are counted, and everything after it keeps its default.
  const Case cases[] = {
      {"Smith (L,2-3) 6 7 4 4 2 3 1", 2, "fits L 4 6+- 7 4 4 2 3 1"},
      {"Lee Jones (S,12) 1 1-3 0 0 0 1 2 0", 3, "fits S 4 1+1 0 0 0 1 2 0"},
      {"Brown 2-3 1 0 0 0 1 0", 2, "fits - 2 0+2 1 0 0 0 1 0"},
      {"Gura (W 1-0) 6 9 6 5 1 3 1", 2, "fits W 5 6+- 9 6 5 1 3 1"},
      {"Short (W,1-0) 9 5 1 1 2 3", 2, "no - 4 0+- 0 0 0 0 0 0"},
  };
  for (const Case& c : cases) {
    const PitchingFigures f = read_pitching_figures(run.line(c.line), c.p);
    char text[120];
    // A '-' marks what was not read, so 6+- (a layout without a fraction) stays distinct from a
    // fraction of 0 thirds. The string made by to_string lives until the whole call is done, so
    // its c_str() holds while snprintf reads it.
    std::snprintf(text, sizeof text, "%s %c %d %d+%s %d %d %d %d %d %d", f.fits ? "fits" : "no",
                  f.has_decision && f.fits ? f.decision : '-', f.innings_at, f.whole,
                  f.thirds_read ? std::to_string(f.thirds).c_str() : "-", f.h, f.r, f.er, f.bb,
                  f.so, f.hr);
    EXPECT_EQ(std::string(text), c.read) << c.line;
  }
}

}  // namespace
}  // namespace scorby
