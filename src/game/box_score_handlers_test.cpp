/*
 * Runs whole box files through parse_data with the box score handlers, and checks what is left
 * behind. A test writes its text into a temporary folder, scans it with the context of a
 * HandlerRun, then looks at the records in the registry, the text on the error stream and the
 * state kept in the context. One test hangs an observer on the run and compares the full list of
 * events. Where files are scanned one after another, they share one context on purpose, because
 * the pitching team and the notes states outlive a file.
 */
#include "game/box_score_handlers.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "batting/batting_notes.h"
#include "scan/box_scan.h"
#include "scan/scan_observer.h"
#include "testing/failing_read.h"
#include "testing/handler_run.h"
#include "testing/record_texts.h"
#include "testing/temp_dir.h"

namespace scorby {
namespace {

using scorby_test::add_notes_cast;
using scorby_test::describe_all;
using scorby_test::HandlerRun;
using scorby_test::notes_credits;
using scorby_test::TempDir;

// Whole box files through the section machine with the box score handlers.
class BoxScan : public ::testing::Test {
 protected:
  // The name is the same at every call, so a test that needs two files at once has to write them
  // under names of its own.
  std::string temp_file(const std::string& bytes) { return dir_.write("test.box", bytes); }
  TempDir dir_;
};

TEST_F(BoxScan, CountsEveryLineAndDispatchesBySection) {
  HandlerRun run;
  const std::string path = temp_file(
      "\n\n\nAMERICAN LEAGUE\n\nToronto 1 at Boston 2\n"
      "Toronto AB R H BI Boston AB R H BI\n"
      "Smith 2b 4 0 1 0 Jones ss 4 1 1 0\n"
      "nobody knows this form at all\n");
  EXPECT_EQ(parse_data(run.ctx, kBoxScoreHandlers, path), 1);
  const std::string errors = run.take_errors();
  const std::string expected_tail =
      "Unknown lineup name on line 9 in " + path + ": nobody knows this.\n";
  // Without this check a shorter text would make the unsigned subtraction below wrap, and substr
  // would throw instead of the test failing with a message.
  ASSERT_GE(errors.size(), expected_tail.size());
  EXPECT_EQ(errors.substr(errors.size() - expected_tail.size()), expected_tail);
  EXPECT_EQ(run.ctx.file.line_number, 9);
  ASSERT_NE(run.registry.batters.head, nullptr);
  EXPECT_STREQ(run.registry.batters.head->team, "TOR");
  EXPECT_STREQ(run.registry.batters.tail->team, "BOS");
}

// After UMPIRES the scan waits for a team line, not for another heading. NATIONAL LEAGUE therefore
// changes nothing, and its two clubs do not open a game, so the lineup line after them is not
// read.
TEST_F(BoxScan, StaysWithTheFirstLeagueOfAFile) {
  HandlerRun run;
  const std::string path = temp_file(
      "AMERICAN LEAGUE\nToronto 1 at Boston 2\nTOTALS\nBoston 000\nIP\nUMPIRES\n"
      "NATIONAL LEAGUE\nMontreal 1 at Atlanta 2\nLee c 3 0 1 0\n");
  EXPECT_EQ(parse_data(run.ctx, kBoxScoreHandlers, path), 1);
  EXPECT_EQ(run.ctx.game.league, kAmericanLeague);
  EXPECT_EQ(run.registry.batters.head, nullptr);  // the lineup line waits for a team line
}

// A scan starts out waiting for the league heading, so here neither line is taken. That is no
// error: the result is 1, and the progress name is all that is written.
TEST_F(BoxScan, AFileWithoutAHeadingGivesNothing) {
  HandlerRun run;
  const std::string path = temp_file("Toronto 1 at Boston 2\nSmith 2b 4 0 1 0\n");
  EXPECT_EQ(parse_data(run.ctx, kBoxScoreHandlers, path), 1);
  char progress[64];
  // The name is set right-aligned in 15 columns, and the 15 backspaces after it bring the cursor
  // back to where the name began. For test.box that means 7 blanks before its 8 characters.
  std::snprintf(progress, sizeof progress, "%15s", std::string(progress_name(path)).c_str());
  EXPECT_EQ(run.take_errors(), progress + std::string(15, '\b'));
  EXPECT_EQ(run.registry.batters.head, nullptr);
}

// G counts the games in which a record has a lineup entry or a pitcher
// line, once a game however often it appears there; the last club is that
// of its latest entry.
TEST_F(BoxScan, CountsEachGameOnceInG) {
  // One reading gives Smith 9 + 1 at bats in game 1 and 3 in game 2, so 13, and two readings give
  // 26. Abe pitches 5 + 1 + 2 = 8 innings a reading, so 16. Each is in both games, which makes 4
  // for g although game 1 lists them twice; Jones and Cole are in game 1 only, which makes 2.
  HandlerRun run;
  const std::string game1 =
      "AMERICAN LEAGUE\nToronto 1 at Boston 2\n"
      "Smith 2b 9 0 1 0 Jones ss 4 1 1 0\nSmith 2b 1 0 0 0\nTOTALS\nBoston 000\n"
      "IP H R ER BB SO HR\nToronto\nAbe 5 1 1 1 1 1 0\nAbe 1 0 0 0 0 0 0\nBoston\n"
      "Cole 6 2 1 1 0 2 0\nSO--Smith.\nUMPIRES\n";
  // This game needs no heading of its own, as the UMPIRES line before it leaves the scan waiting
  // for a team line. The clubs have changed sides, so Smith's entry now counts for Boston.
  const std::string game2 =
      "Boston 3 at Toronto 0\nSmith 2b 3 0 0 0\nTOTALS\nToronto 000\n"
      "IP H R ER BB SO HR\nToronto\nAbe 2 0 0 0 0 0 0\nUMPIRES\n";
  const std::string path = temp_file(game1 + game2);
  EXPECT_EQ(parse_data(run.ctx, kBoxScoreHandlers, path), 1);
  EXPECT_EQ(parse_data(run.ctx, kBoxScoreHandlers, path), 1);  // read twice, counted twice
  EXPECT_EQ(run.ctx.game.serial, 4u);

  const Batter* smith = run.registry.batters.head;
  ASSERT_NE(smith, nullptr);
  EXPECT_EQ(smith->g, 4);
  EXPECT_EQ(smith->ab, 26);
  // The first club stays in team, while last_team follows the entries.
  EXPECT_STREQ(smith->team, "TOR");
  EXPECT_STREQ(smith->last_team, "BOS");  // game 2's single entry is the visitors'
  const Batter* jones = smith->next;
  ASSERT_NE(jones, nullptr);
  EXPECT_EQ(jones->g, 2);
  EXPECT_STREQ(jones->last_team, "BOS");

  const Pitcher* abe = run.registry.pitchers.head;
  ASSERT_NE(abe, nullptr);
  EXPECT_EQ(abe->g, 4);
  EXPECT_EQ(abe->ip_whole, 16);
  EXPECT_STREQ(abe->last_team, "TOR");
  ASSERT_NE(abe->next, nullptr);
  EXPECT_EQ(abe->next->g, 2);
  EXPECT_STREQ(abe->next->last_team, "BOS");
}

TEST_F(BoxScan, AReadErrorIsReportedAndKeepsTheLinesBeforeIt) {
  HandlerRun run;
  // The first three lines take 9 + 22 + 17 = 48 bytes with their line feeds, so the failure comes
  // exactly after Smith's line and Jones's is never seen.
  run.ctx.run.read_block = &scorby_test::read_then_fail<48>;
  const std::string path =
      temp_file("AMERICAN\nToronto 1 at Boston 2\nSmith 2b 4 0 1 0\nJones ss 4 1 1 0\n");
  // A file that opened gives 1 even when reading it fails; 0 is for a file that could not be
  // opened.
  EXPECT_EQ(parse_data(run.ctx, kBoxScoreHandlers, path), 1);
  const std::string errors = run.take_errors();
  // The text is searched for, not compared whole, because the progress name stands before it. The
  // line end after the backspaces moves the message off the progress line.
  EXPECT_NE(errors.find(std::string(15, '\b') + "\n!ERROR! Unable to read file " + path +
                        " because\n!ERROR! parse_data: " + std::strerror(EIO) + "\n"),
            std::string::npos)
      << errors;
  ASSERT_NE(run.registry.batters.head, nullptr);
  EXPECT_STREQ(run.registry.batters.head->last, "Smith");
  EXPECT_EQ(run.registry.batters.head->next, nullptr);
}

TEST_F(BoxScan, OpenFailureLeavesTheContextAlone) {
  HandlerRun run;
  // These values stand for an earlier file. A failed open must not replace them, so both are
  // checked again after the call.
  run.ctx.file.line_number = 7;
  run.ctx.file.path = "before.box";
  EXPECT_EQ(parse_data(run.ctx, kBoxScoreHandlers, "/nonexistent/x.box"), 0);
  EXPECT_EQ(run.take_errors(),
            "\n!ERROR! Unable to open file /nonexistent/x.box because\n"
            "!ERROR! parse_data: No such file or directory\n");
  EXPECT_EQ(run.ctx.file.line_number, 7);
  EXPECT_EQ(run.ctx.file.path, "before.box");
}

// Writes down each event of the scan, one a line, with its line number.
// Lines whose handler keeps the section are not written down.
struct RecordingObserver : ScanObserver {
  // All events go into one string, so a single comparison checks their order as well as their
  // text.
  std::string events;
  // The number is the cursor's at the moment of the event, so what happens before the first line
  // is read shows 0.
  void note(const FileCursor& at, const std::string& what) {
    events += std::to_string(at.line_number) + " " + what + "\n";
  }
  // Both ends belong to the span, and a span whose end lies before its start gives an empty text.
  static std::string span(const TokenLine& line, int from, int to) {
    std::string text;
    for (int i = from; i <= to; ++i) text += (i > from ? " " : "") + std::string(line.token(i));
    return text;
  }
  static const char* made(Creation c) { return c == Creation::kCreated ? "new" : "found"; }
  // A negative state means that no item is open. Any other is a character code and prints as that
  // character: K for strikeouts, an opening parenthesis for a parenthesis still open.
  static std::string state(int s) { return s < 0 ? "-" : std::string(1, static_cast<char>(s)); }

  void file_begun(const ScanContext& ctx, const FileBegun&) override { note(ctx.file, "begin"); }
  void data_stopped(const ScanContext& ctx, const DataStopped& s) override {
    note(ctx.file,
         "stopped on " + std::to_string(s.line) + ", " + std::to_string(s.text_after) + " left");
  }
  void file_ended(const ScanContext& ctx, const FileEnded& e) override {
    note(ctx.file, "end " + std::to_string(e.read_error));
  }
  void file_unopened(const FileCursor& at, const FileUnopened& u) override {
    note(at, "unopened " + at.path + " " + std::strerror(u.error));
  }
  // The number of the line handled last. Lines count from 1, so 0 cannot match the first one.
  long long last_handled = 0;
  void line_handled(const ScanContext& ctx, const TokenLine&, const LineHandled& h) override {
    const int before = h.before;
    const int after = h.after;
    // The same number twice running means that one handler passed the line on to another. Such a
    // call is written down even if the section stays the same, as in "handed on, section 4 -> 4".
    const bool again = ctx.file.line_number == last_handled;
    last_handled = ctx.file.line_number;
    if (before != after || again) {
      note(ctx.file, std::string(again ? "handed on, " : "") + "section " + std::to_string(before) +
                         " -> " + std::to_string(after));
    }
  }
  void lineup_entry(const FileCursor& at, const TokenLine& line, const LineupEntry& e) override {
    // Four figures follow one another from e.figures, so the entry's last token is at figures + 3.
    // What was added is printed apart from the tokens, because a figure that is no number shows up
    // there as 0.
    note(at, "entry " + span(line, e.start, e.figures + 3) + " -> " + e.batter->last + " row " +
                 std::to_string(e.row) + " " + made(e.creation) + " +" +
                 std::to_string(e.added[0]) + " " + std::to_string(e.added[1]) + " " +
                 std::to_string(e.added[2]) + " " + std::to_string(e.added[3]));
  }
  void lineup_rest(const FileCursor& at, const TokenLine& line,
                   const LineupRestUnread& rest) override {
    const int start = rest.start;
    const LineupRest why = rest.why;
    // The enumerator's value is the index, so these texts must keep the order of LineupRest, and a
    // new reason needs its text here. The same holds for the two tables of the pitching events
    // below.
    static const char* const kWhy[] = {"no name form", "no memory", "too short",
                                       "past the second entry"};
    note(at, "rest from " + std::string(line.token(start)) + ": " + kWhy[static_cast<int>(why)]);
  }
  void notes_step(const FileCursor& at, const TokenLine& line, const NotesStep& s) override {
    const std::string kind = s.notes == Notes::kBatting ? "batting" : "pitching";
    const std::string states = " " + state(s.state_before) + ">" + state(s.state_after);
    switch (s.rule) {
      case NotesRule::kNameEntry: {
        // An entry is credited to a batter or to a pitcher; when neither is set, the name matched
        // no record and the step says nobody.
        const std::string credited = s.batter    ? std::string("batter ") + s.batter->last
                                     : s.pitcher ? std::string("pitcher ") + s.pitcher->last
                                                 : std::string("nobody");
        note(at, kind + " name" + states + " [" + span(line, s.from, s.to) + "] " +
                     std::to_string(s.entry.count) + " " + credited +
                     (s.parenthesis_open ? " (open at " + std::to_string(s.parenthesis_at) : ""));
        break;
      }
      case NotesRule::kParenthesis:
        // This text leaves out which notes the parenthesis is in; the line number and the states
        // have to tell.
        note(at, std::string(s.parenthesis == ParenthesisEnd::kClosed ? "closed" : "unclosed") +
                     states + " [" + span(line, s.from, s.to) + "]");
        break;
      case NotesRule::kKeyword:
        note(at, kind + " keyword" + states + " " + span(line, s.from, s.to));
        break;
      default:  // tokens passed over
        break;
    }
  }
  void pitching_heading(const FileCursor& at, const TokenLine&, const PitchingHeading& h) override {
    note(at, "heading row " + std::to_string(h.row));
  }
  void pitcher_line(const FileCursor& at, const TokenLine& line, const PitcherLine& p) override {
    // Token p.p is the one after the name, here the decision such as "(L,1", and figures_at is the
    // place of the hits. Innings print as whole plus thirds.
    note(at, "pitcher " + std::string(p.pitcher->last) + " from " + std::string(line.token(p.p)) +
                 " " + made(p.creation) + " row " + std::to_string(p.row) + " ip " +
                 std::to_string(p.figures.whole) + "+" + std::to_string(p.figures.thirds) + " h " +
                 std::to_string(p.figures.h) + " at " + std::to_string(p.figures.figures_at));
  }
  void pitcher_line_dropped(const FileCursor& at, const TokenLine&,
                            const PitcherLineDropped& dropped) override {
    const DroppedPitcherLine why = dropped.why;
    static const char* const kWhy[] = {"no team", "no name", "too few figures", "no memory"};
    note(at, std::string("pitcher dropped: ") + kWhy[static_cast<int>(why)]);
  }
  void pitching_lines_left(const FileCursor& at, const TokenLine&,
                           const LeavingLine& left) override {
    static const char* const kWhy[] = {"4 or 5 tokens", "no figures", "a period"};
    note(at, std::string("pitching lines left: ") + kWhy[static_cast<int>(left.why)] +
                 ", figures at " + std::to_string(left.p));
  }
};

TEST_F(BoxScan, TellsTheObserverWhatEachHandlerDoes) {
  HandlerRun run;
  RecordingObserver seen;
  // The observer has to be in place before parse_data is called, or the first events are lost.
  run.ctx.run.observer = &seen;
  const std::string path = temp_file(
      "AMERICAN LEAGUE\n"
      "Toronto 1 at Boston 2\n"
      "Smith 2b 4 0 1 0 Jones ss 4 1 1 0\n"
      "Al Green cf 3 0 0 0\n"
      "Brown ss 10 1 1 1 nobody knows this form at all\n"
      "TOTALS\n"
      "Boston 000 000 002 - 2\n"
      "E--Lopez. HR--Jones (4\n"
      "of 5). 2B--Smith (1) Green (2.\n"
      "IP\n"
      "Bexley 8 6 2 2 3 8 0\n"
      "Toronto\n"
      "Halvorsen (L,1-2) 8 6 2 2 3 8 0\n"
      "Okafor 1 1 0 0 0\n"
      "Boston\n"
      "Tamsin (W,4-3) 9 5 1 1 2 3 0\n"
      "SO--Smith 2, Green. WP--Tamsin, Nobody.\n"
      "UMPIRES\n"
      "\x1a"
      "left over\n");
  EXPECT_EQ(parse_data(run.ctx, kBoxScoreHandlers, path), 1);
  EXPECT_EQ(parse_data(run.ctx, kBoxScoreHandlers, dir_ / "missing.box"), 0);
  EXPECT_EQ(seen.events,
            "0 begin\n"
            "1 section 0 -> 6\n"
            "2 section 6 -> 1\n"
            "3 entry Smith 2b 4 0 1 0 -> Smith row 13 new +4 0 1 0\n"
            "3 entry Jones ss 4 1 1 0 -> Jones row 1 new +4 1 1 0\n"
            "4 entry Al Green cf 3 0 0 0 -> Green row 13 new +3 0 0 0\n"
            "5 entry Brown ss 10 1 1 1 nobody -> ss row 13 new +1 1 1 0\n"
            "5 rest from knows: no name form\n"
            "6 section 1 -> 5\n"
            "7 section 5 -> 2\n"
            "8 batting keyword ->E E\n"
            "8 batting name E>- [Lopez.] 1 nobody\n"
            "8 batting keyword ->H HR\n"
            "8 batting name H>( [Jones (4] 1 batter Jones (open at 5\n"
            "9 closed (>- [of 5).]\n"
            "9 batting keyword ->2 2B\n"
            "9 batting name 2>( [Smith (1) Green (2.] 1 batter Smith (open at 5\n"
            "10 section 2 -> 3\n"
            "11 pitcher dropped: no team\n"
            "12 heading row 13\n"
            "13 pitcher Halvorsen from (L,1 new row 13 ip 8+0 h 6 at 5\n"
            "14 pitcher dropped: too few figures\n"
            "15 heading row 1\n"
            "16 pitcher Tamsin from (W,4 new row 1 ip 9+0 h 5 at 5\n"
            "17 pitching lines left: no figures, figures at 3\n"
            "17 section 3 -> 4\n"
            "17 pitching keyword ->K SO\n"
            "17 pitching name K>K [Smith 2,] 2 batter Smith\n"
            "17 pitching name K>- [Green.] 1 batter Green\n"
            "17 pitching keyword ->W WP\n"
            "17 pitching name W>W [Tamsin,] 1 pitcher Tamsin\n"
            "17 pitching name W>- [Nobody.] 1 nobody\n"
            "17 handed on, section 4 -> 4\n"
            "18 section 4 -> 6\n"
            "18 stopped on 19, 8 left\n"
            "18 end 0\n"
            "0 unopened " +
                dir_ / "missing.box" + " No such file or directory\n");
}

// Two box files scanned with one context: the pitching team outlives the
// file whose pitching lines it was set in.
class PitchingTeamAcrossFiles : public ::testing::Test {
 protected:
  std::string write(const std::string& name, const std::string& bytes) {
    return dir_.write(name, bytes);
  }

  static std::string progress(const std::string& name) {
    // The name may have 15 characters at most; a longer one would make the unsigned subtraction
    // wrap. For a.box it gives 10 blanks.
    return std::string(15 - name.size(), ' ') + name + std::string(15, '\b');
  }

  // A game's opening, up to the pitching section.
  static std::string opening(const std::string& league, const std::string& team_line,
                             const std::string& home_city) {
    // TOTALS follows the team line at once, so no lineup is read and the registry will hold
    // pitchers only. The IP line at the end opens the pitching lines, where the caller's text goes
    // on.
    return league + "\n\n" + team_line + "\n\nTOTALS 30 1 5 1   TOTALS 31 2 6 2\n\n" + home_city +
           " 000 000 002 - 2\n\nIP H R ER BB SO HR\n";
  }

  TempDir dir_;
};

TEST_F(PitchingTeamAcrossFiles, ARowFromTheSameTableCarriesOver) {
  HandlerRun run;
  // The file ends inside the pitching lines, just after the heading Boston, so nothing clears the
  // team and row 1 is still set when the next file begins.
  const std::string a =
      write("a.box", opening("AMERICAN LEAGUE", "Chicago 1 at Boston 2", "Boston") +
                         "Chicago\nBurns 8 6 2 2 3 8 0\nBoston\n");
  // Stieb comes before any club heading of this file and so goes to the row carried over, Boston,
  // although neither club here is Boston. The line T--2:05. ends the pitching lines and clears the
  // team, so Late is not read as a pitcher.
  const std::string b =
      write("b.box", opening("AMERICAN LEAGUE", "Texas 3 at Toronto 4", "Toronto") +
                         "Stieb 9 5 3 3 2 6 1\nT--2:05.\nLate 8 7 1 1 1 1 1\n");
  EXPECT_EQ(parse_data(run.ctx, kBoxScoreHandlers, a), 1);
  EXPECT_EQ(run.ctx.notes.pitching_team, 1);
  EXPECT_EQ(parse_data(run.ctx, kBoxScoreHandlers, b), 1);
  EXPECT_EQ(describe_all(run.registry),
            (std::vector<std::string>{" Burns CHW 1: 0 0 0 8+0 6 2 2 3 8 0",
                                      " Stieb BOS 1: 0 0 0 9+0 5 3 3 2 6 1"}));
  EXPECT_EQ(run.ctx.notes.pitching_team, -1);
  EXPECT_EQ(run.take_errors(), progress("a.box") + progress("b.box"));
}

TEST_F(PitchingTeamAcrossFiles, ARowBeyondTheNextTableNamesNoClub) {
  HandlerRun run;
  // Toronto leaves row 13 of the American League behind, and the National League's table does not
  // reach that far.
  const std::string a =
      write("a.box", opening("American", "Boston 1 at Toronto 2", "Toronto") + "Toronto\n");
  const std::string b =
      write("b.box", opening("NATIONAL LEAGUE", "San Diego 1 at San Francisco 2", "San") +
                         "Lucas 9 5 1 1 2 3 0\nSan Diego\nLucas 9 5 1 1 2 3 0\n");
  EXPECT_EQ(parse_data(run.ctx, kBoxScoreHandlers, a), 1);
  EXPECT_EQ(run.ctx.notes.pitching_team, 13);
  EXPECT_EQ(parse_data(run.ctx, kBoxScoreHandlers, b), 1);
  // The two lines for Lucas are alike, so the total shows which counted: 9 innings, not 18, means
  // that the one before the heading San Diego was dropped, with the message checked below.
  EXPECT_EQ(describe_all(run.registry),
            (std::vector<std::string>{" Lucas SD 2: 0 0 0 9+0 5 1 1 2 3 0"}));
  EXPECT_EQ(run.take_errors(),
            progress("a.box") + progress("b.box") + "Still no team for pitchers in " + b + "!\n");
}

// One read block serves every box file of a scan: a shorter second file
// whose last line has no line feed, where the first file had one, ends at
// its own last byte.
TEST(OneReadBlock, TheNextFileEndsAtItsOwnLastByte) {
  const TempDir dir;
  const std::string first_text =
      "AMERICAN LEAGUE\n"
      "Toronto 1 at Boston 2\n"
      "Smith 2b 4 0 1 0 Jones ss 4 1 1 0\n"
      "TOTALS\n"
      "Boston 000\n"
      "2B--Smith, Jones.\n"
      "DP--Boston 1.\n";
  // The cut falls on the line feed before DP, so the second text is the first 6 lines without
  // their last line feed. Byte for byte it is the start of the first file, which puts that file's
  // line feed and DP line right behind it in the shared block.
  const std::string second_text = first_text.substr(0, first_text.find("\nDP"));
  const std::string first = dir.write("a.box", first_text);
  const std::string second = dir.write("b.box", second_text);

  HandlerRun run;
  EXPECT_EQ(parse_data(run.ctx, kBoxScoreHandlers, first), 1);
  EXPECT_EQ(parse_data(run.ctx, kBoxScoreHandlers, second), 1);
  // Reading on into the first file's bytes would make this 7.
  EXPECT_EQ(run.ctx.file.line_number, 6);
  // One double from each file: a last line without a line feed must still be handled.
  EXPECT_EQ(notes_credits(run.registry), "Smith: 2b=2; Jones: 2b=2");
  EXPECT_EQ(run.take_errors(),
            "          a.box" + std::string(15, '\b') + "          b.box" + std::string(15, '\b'));
}

// Both notes states belong to the run: an item or a parenthesis left open
// at the end of one game's notes goes on in the next game's, in the same
// box file or the next.
TEST(NotesStates, CarryAcrossGamesAndBoxFiles) {
  const TempDir dir;
  const std::string first = dir / "a.box", second = dir / "b.box";
  dir.write("a.box",
            "AMERICAN LEAGUE\n"
            "Toronto 3 at Boston 5\n"
            "TOTALS 30 3 8 3 TOTALS 31 5 9 5\n"
            "Boston 000 000 005 - 5\n"
            "2B--Smith\n"  // line 5: item open, with a message
            "IP\n"
            "A--35,154. SO--Jones\n"  // line 7: item open, with a message
            "UMPIRES--Home, X.\n"
            "Toronto 1 at Boston 2\n"
            "TOTALS\n"
            "Boston 000 000 002 - 2\n"
            "Jones. HR--Green (12\n"  // the double goes on; a parenthesis opens
            "IP\n"
            "BB--Lee Smith 1,\n"  // still the strikeouts: BB is a name word
            "UMPIRES\n");
  dir.write("b.box",
            "AMERICAN LEAGUE\n"
            "Toronto 3 at Boston 5\n"
            "TOTALS\n"
            "Boston 000\n"
            "off Brown). SB--Lee Jones.\n"
            "IP\n"
            "Brown.\n"
            "UMPIRES\n");

  HandlerRun run;
  // The two files list no players, and the notes credit only names that are already in the
  // registry, so the cast has to be added first.
  add_notes_cast(run.registry);
  EXPECT_EQ(parse_data(run.ctx, kBoxScoreHandlers, first), 1);
  // The batting notes stop inside "(12" and the pitching notes after "1,", whose comma keeps the
  // strikeouts open.
  EXPECT_EQ(run.ctx.notes.sp_state, kInParenthesis);
  EXPECT_EQ(run.ctx.notes.ex_state, 'K');
  EXPECT_EQ(parse_data(run.ctx, kBoxScoreHandlers, second), 1);

  // The second file finishes both: "off Brown)." closes the parenthesis, after which SB starts a
  // new item for Lee Jones, and "Brown." under IP is the last of the strikeouts begun in the first
  // file.
  EXPECT_EQ(notes_credits(run.registry),
            "Smith: so=1; Smith: 2b=1; Jones: so=1; Jones: 2b=1; Green: hr=1; Brown: so=1; "
            "Lee Jones: sb=1");
  const std::string back(15, '\b');
  EXPECT_EQ(run.take_errors(), "          a.box" + back + "More than two names on line 5 in " +
                                   first +
                                   ". sp_state = 2.\n"
                                   "Name on more one line on line 7 in " +
                                   first +
                                   ". ex_state = K.\n"
                                   "          b.box" +
                                   back);
  // Each of the last items ended with a period, so nothing is left open for a further file.
  EXPECT_EQ(run.ctx.notes.sp_state, -1);
  EXPECT_EQ(run.ctx.notes.ex_state, -1);
}

}  // namespace
}  // namespace scorby
