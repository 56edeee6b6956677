// The check of box files: it watches scorby's own reading (the same
// section machine and handlers, through the scan's observer and a wrapped
// handler table) and notes every place where that reading loses or moves
// a figure, or where a box score disagrees with itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "check/findings.h"
#include "check/game_sums.h"
#include "check/player_sides.h"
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
  struct UnfoundError {
    long long line;
    std::string first;
    std::string last;
  };
  struct GamePitcher {
    const Pitcher* pitcher;
    Side side;
  };

  void finding(const ScanContext& ctx, std::string message);
  void forget_team_line();  // the candidates below, for a new wait
  void start_game(const ScanContext& ctx, const TokenLine& line);
  void end_game();
  void after_waiting_line(const ScanContext& ctx, const TokenLine& line, int before, int after);
  void after_batting_notes(const ScanContext& ctx, const TokenLine& line, int after);
  void after_pitching(const ScanContext& ctx, const TokenLine& line, int before, int after);
  void watch_for_skipped_game(const ScanContext& ctx, const TokenLine& line, int section);
  void keep_candidate(const ScanContext& ctx, const TokenLine& line, int section);
  // Why the game whose lineup comes in `section` is skipped; `at` may move
  // to the line it names.
  std::string skipped_game(int section, long long& at);
  void check_league_heading(const ScanContext& ctx, const TokenLine& line);
  void lineup_line(const ScanContext& ctx, const TokenLine& line, int after);
  // Findings for the words of a lineup line that scorby credits to nobody;
  // false when the line holds no entry at all.
  bool report_lost_words(const ScanContext& ctx, const TokenLine& line);
  void credit_entry(const ScanContext& ctx, const TokenLine& line, const LineupEntry& entry,
                    Side side, bool& misread);
  void line_score_line(const ScanContext& ctx, const TokenLine& line);
  void check_line_score_end(const ScanContext& ctx, const TokenLine& line);
  void notes_line(const TokenLine& line, Notes notes, long long line_number);
  // An item of these notes still open at `where`: the notes of `whose`
  // ("the next game's") are read as its names.
  void open_item(const ScanContext& ctx, Notes notes, const char* where, const char* whose);
  void resolve_errors();
  bool entry_names_keyword(const ScanContext& ctx, const TokenLine& line, const NoteEntry& entry);
  void credit_of_game(const ScanContext& ctx, const NoteEntry& entry);

  // The file.
  std::uint8_t league_ = 0;  // of its first heading; 0 before it
  int section_ = 0;          // after the latest line
  bool no_heading_reported_ = false;
  std::string unopened_;  // a file that could not be opened, and why
  std::string unopened_reason_;

  // The game being read.
  bool in_game_ = false;
  GameSums game_;
  PlayerSides batters_;
  std::vector<GamePitcher> pitchers_;
  std::vector<UnfoundError> unfound_errors_;
  int home_column_ = -1;
  int pitching_side_ = kVisiting;

  // The line that was probably the next game's team line, while scorby
  // waits for one; and whether its game has been reported as skipped.
  std::string candidate_message_;  // why it was no team line
  long long candidate_line_ = 0;
  std::string fallback_message_;  // a line without "at", when there is no better one
  long long fallback_line_ = 0;
  bool skip_reported_ = false;

  // The parenthesis that a name entry of the batting notes left open.
  std::string open_parenthesis_;
  long long open_parenthesis_line_ = 0;
  int open_parenthesis_at_ = 0;  // its token

  // The line being read.
  LineupEntry entries_[2];
  int entry_count_ = 0;
  int dropped_at_ = 0;            // token from which the rest was dropped; 0: none
  std::uint32_t in_entries_ = 0;  // bit i: token i stands in a name entry of the notes
};

}  // namespace scorby
