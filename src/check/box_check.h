// The check of box files: it watches scorby's own reading (the same
// section machine and handlers, through the scan's observer and a wrapped
// handler table) and notes every place where that reading loses or moves
// a figure, or where a box score disagrees with itself.
#pragma once

#include <cstdint>
#include <string>

#include "check/findings.h"
#include "check/game_sums.h"
#include "check/lineup_check.h"
#include "check/notes_check.h"
#include "check/skipped_games.h"
#include "scan/scan_context.h"
#include "scan/scan_observer.h"

namespace scorby {

// scorby's handlers, each wrapped so that the check sees every line before
// and after scorby reads it. The scan context's observer must be a BoxCheck.
extern const SectionHandlers kCheckedHandlers;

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

  // Around scorby's handler of a line, with the section before and after.
  void before_line();
  void after_line(const ScanContext& ctx, const TokenLine& line, int before, int after);

  void file_begun(const ScanContext& ctx) override;
  void file_ended(const ScanContext& ctx, int read_error) override;
  void file_unopened(const ScanContext& ctx, const std::string& path, int error) override;
  void lineup_entry(const ScanContext& ctx, const TokenLine& line,
                    const LineupEntry& entry) override;
  void lineup_dropped(const ScanContext& ctx, const TokenLine& line, int start) override;
  void note_entry(const ScanContext& ctx, const TokenLine& line, const NoteEntry& entry) override;
  void parenthesis_ended(const ScanContext& ctx, const TokenLine& line, int from, int to,
                         ParenthesisEnd end) override;
  void pitching_heading(const ScanContext& ctx, const TokenLine& line, int row) override;
  void pitcher_line(const ScanContext& ctx, const TokenLine& line, int p, const Pitcher& pitcher,
                    Creation creation) override;
  void pitcher_line_dropped(const ScanContext& ctx, const TokenLine& line,
                            DroppedPitcherLine why) override;

 private:
  void finding(const ScanContext& ctx, std::string message);
  // An item still open `where`; `whose` notes are read as its names.
  void open_item(const ScanContext& ctx, Notes notes, const char* where, const char* whose);
  void start_game(const ScanContext& ctx, const TokenLine& line);
  void end_game();
  void after_waiting_line(const ScanContext& ctx, const TokenLine& line, int before, int after);
  void after_lineup_line(const ScanContext& ctx, const TokenLine& line, int after);
  void after_batting_notes(const ScanContext& ctx, const TokenLine& line, int after);
  void after_pitching(const ScanContext& ctx, const TokenLine& line, int before, int after);
  void watch_for_skipped_game(const ScanContext& ctx, const TokenLine& line, int section);
  void check_league_heading(const ScanContext& ctx, const TokenLine& line);
  void line_score_line(const ScanContext& ctx, const TokenLine& line);
  void check_line_score_end(const ScanContext& ctx, const TokenLine& line);
  void notes_line(const TokenLine& line, Notes notes, long long number);

  // The file.
  std::uint8_t league_ = 0;  // of its first heading; 0 before it
  int section_ = 0;          // after the latest line
  std::string unopened_;     // a file that could not be opened, and why
  std::string unopened_reason_;
  SkippedGameWatch skipped_;

  // The game being read.
  bool in_game_ = false;
  GameSums game_;
  GameCast cast_;
  int home_column_ = -1;  // where the lineup heading puts the home column
  NotesCheck notes_;      // lives on from game to game, as scorby's item states do

  // The line being read.
  LineupLine lineup_;
  std::uint32_t in_entries_ = 0;  // bit i: token i stands in a name entry of the notes
};

}  // namespace scorby
