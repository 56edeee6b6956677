// The check of box files: it watches scorby's own reading (the same
// section machine and handlers, through the scan's observer) and notes
// every place where that reading loses or moves a figure, or where a box
// score disagrees with itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "check/findings.h"
#include "check/game_sums.h"
#include "check/lineup_check.h"
#include "check/name_words.h"
#include "check/notes_check.h"
#include "check/repeated_games.h"
#include "check/repeated_lines.h"
#include "check/season_counts.h"
#include "check/skipped_games.h"
#include "scan/scan_context.h"
#include "scan/scan_observer.h"

namespace scorby {

struct BoxCheck final : ScanObserver {
  explicit BoxCheck(FindingLog& findings) : log(findings) {}

  FindingLog& log;
  long long files = 0;  // opened
  long long games = 0;  // whose team line scorby read

  // A box file that could not be opened is a finding unless the run ends
  // there (a file named without wildcards): it waits until the next file
  // or pattern comes, or until this is called.
  void print_waiting();
  // The waiting file and why it could not be opened, "path: reason", for
  // a run that ends there; empty when none. It waits no longer.
  std::string take_waiting();

  SCORBY_SCAN_EVENTS(SCORBY_FILE_EVENT_OVERRIDE, SCORBY_LINE_EVENT_OVERRIDE)

 private:
  // What the events of a line gather is kept until the next line's first
  // event, which checks the line as a whole.
  void at_line(const FileCursor& at, const TokenLine& line);
  // The first event of a line: out of line, so that the others stay small.
  [[gnu::noinline]] void begin_line(const FileCursor& at, const TokenLine& line);
  // The slots of lineup_ emptied unless they hold line `number`'s entries.
  void begin_lineup_line(long long number);
  [[gnu::cold]] void finding(FindingKind kind, long long line, std::string message);
  // A fault on `line` after which scorby reads the rest of the game out of
  // place: it upsets `scope`, and every later finding follows from it.
  [[gnu::cold]] void derail(long long line, unsigned scope);
  // The findings made since a derailment name it, now that its game is over.
  void settle_derailment();
  // An item still open `where`; `whose` notes are read as its names.
  void open_item(const ScanContext& ctx, Notes notes, const char* where, const char* whose);
  void start_game(const ScanContext& ctx, const TokenLine& line);
  void end_game();
  // Whether the game was read before in the run, a finding then.
  bool check_repeated_game();
  // The line of the game it repeats (0 for none), said in a finding that
  // scorby counts `counted` again; the fault's `side` and `scope` noted.
  long long check_repeated_line(const TokenLine& line, long long number, int side, unsigned scope,
                                const char* counted);
  // The bytes, the length and the section keywords of a line read in `section`.
  void check_line(const TokenLine& line, int section);
  // A line whose fault loses any of the game's figures and names.
  void lose_line(const TokenLine& line);
  void check_line_bytes(const TokenLine& line);
  void check_line_length(const TokenLine& line, int section);
  void after_waiting_line(const ScanContext& ctx, const TokenLine& line, int before, int after);
  void after_lineup_line(const ScanContext& ctx, const TokenLine& line, int after);
  void after_line_score(const ScanContext& ctx, const TokenLine& line, int after);
  void after_batting_notes(const ScanContext& ctx, const TokenLine& line, int after);
  void after_pitching(const ScanContext& ctx, const TokenLine& line, int before, int after);
  void watch_for_skipped_game(const ScanContext& ctx, const TokenLine& line, int section);
  void check_league_heading(const ScanContext& ctx, const TokenLine& line);
  void line_score_line(const ScanContext& ctx, const TokenLine& line);
  void check_line_score_city(const ScanContext& ctx, const TokenLine& line);
  void check_line_score_end(const ScanContext& ctx, const TokenLine& line);
  void notes_line(const TokenLine& line, Notes notes, long long number);
  // The keywords in lower case among the tokens of a notes step.
  void note_lower_case_keywords(const TokenLine& line, const NotesStep& step);
  // A name entry of the notes: its findings, and its count for the season.
  void name_entry(const TokenLine& line, const NotesStep& entry, long long number);
  // A name entry of the batting notes, as the season counts see it.
  void count_for_season(const TokenLine& line, const NotesStep& entry, long long number,
                        bool as_written);
  void count_decision_for_season(const TokenLine& line, const PitcherLine& read, long long number);

  // The run.
  RepeatedGames repeated_;
  OddNames odd_names_;
  SeasonCounts season_;

  // The file.
  std::uint8_t league_ = 0;     // of its first heading; 0 before it
  int section_ = 0;             // after the latest line
  std::optional<int> date_;     // in its name
  long long games_before_ = 0;  // read before the file
  std::string path_;
  std::string unopened_;  // a file that could not be opened, and why
  std::string unopened_reason_;
  SkippedGameWatch skipped_;
  long long derailed_at_ = 0;       // 0: no derailment
  long long stopped_at_ = 0;        // the line of a byte 26 that ended the data
  long long unclosed_umpires_ = 0;  // the latest game's UMPIRES line, without its period
  long long waited_line_ = 0;       // the latest line read while waiting for a team line
  std::string waited_text_;
  // Games whose notes give no LOB: a finding once the file is read, if
  // another game gives both.
  bool file_gives_left_on_base_ = false;
  std::vector<Finding> without_left_on_base_;
  std::size_t derail_from_ = 0;  // the first pending finding after it

  // The game being read.
  bool in_game_ = false;
  GameSums game_;
  GameCast cast_;
  std::optional<GameKey> game_key_;  // once both lines of its line score are read
  int home_column_ = -1;             // where the lineup heading puts the home column
  GameLines lines_;                  // its lineup and pitcher lines
  NotesCheck notes_;                 // lives on from game to game, as scorby's item states do
  bool passing_item_ = false;        // between items, in one whose keyword is in lower case
  long long passing_line_ = 0;       // of that keyword
  bool item_again_ = false;          // in an item that the game gave before
  GameCheck check_{game_, cast_, notes_, odd_names_, log};  // the game's parts, for its lines

  // The line being read.
  long long line_ = 0;
  LineupLine lineup_;
  long long lineup_line_ = 0;  // the line whose entries lineup_ holds
  // Bit i: token i of the notes, in no name entry, is a keyword in lower
  // case, a finding once the line has been read.
  std::uint32_t lower_keywords_ = 0;
  bool passed_name_told_ = false;  // a batter's name passed over between items
};

}  // namespace scorby
