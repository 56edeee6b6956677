// What the scan and its section handlers do with a box file's lines, told
// as it happens to an observer, so that a checking tool watches the very
// reading that scorby does, through this one channel. scorby runs without
// an observer: each event then costs a test of a null pointer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "registry/records.h"
#include "scan/note_entries.h"
#include "scan/note_items.h"
#include "scan/scan_context.h"
#include "text/token_line.h"

namespace scorby {

// Whether the handler found the player's record or made it.
enum class Creation { kFound, kCreated };

// A lineup entry as it was credited: the name is tokens `start` to
// `figures` - 2, the position token `figures` - 1, then the four figures.
struct LineupEntry {
  int start = 0;
  int figures = 0;
  int row = 0;  // the club it was credited to
  // At bats, runs, hits and runs batted in, as added to the record.
  std::array<std::int32_t, 4> added{};
  const Batter* batter = nullptr;
  Creation creation = Creation::kFound;
};

// Why the rest of a lineup line, from token `start`, was not read.
enum class LineupRest {
  kNoNameForm,       // none of its third to fifth tokens is a one-digit figure
  kNoMemory,         // a new record could not be made
  kTooShort,         // fewer than four tokens after the first entry
  kPastSecondEntry,  // a line holds two entries at most
};

// The rule by which the notes walk took tokens `from` to `to`.
enum class NotesRule {
  kKeyword,      // between items: a keyword, which opens its item
  kPassedOver,   // between items: no keyword
  kParenthesis,  // a parenthesis left open: passed over up to the token that closes it
  kSkipped,      // inside a DP or LOB item: passed over
  kLabel,        // a token ending with ":" before a name of the pitching notes
  kNameEntry,    // a name entry, looked up and credited
};

enum class ParenthesisEnd { kClosed, kUnclosed };

// One step of the notes walk: the item state before it and after it. A
// name entry also tells what it was read as and whom it credited.
struct NotesStep {
  Notes notes = Notes::kBatting;
  NotesRule rule = NotesRule::kPassedOver;
  int from = 0;
  int to = 0;
  int state_before = 0;
  int state_after = 0;
  // kParenthesis: whether a token closed it.
  ParenthesisEnd parenthesis = ParenthesisEnd::kClosed;
  // kNameEntry: the name and its count; its terminator ("," or ".", or
  // '\0' when the entry ran to the end of the line or its parenthesis is
  // open); the token where its parenthesis opened (0: none); the record
  // credited, if any, and whether the item's counter was one it has.
  const NameEntry* entry = nullptr;
  char terminator = '\0';
  int parenthesis_at = 0;
  bool parenthesis_open = false;  // the entry ended inside it
  const Batter* batter = nullptr;
  const Pitcher* pitcher = nullptr;
};

// The letters of the decisions that a pitcher line's "(" may open and the
// pitcher's record counts.
enum DecisionLetter : char { kWinLetter = 'W', kLossLetter = 'L', kSaveLetter = 'S' };

// What a pitcher line holds from token p (its decision, or its innings) on,
// as the pitching lines' handler reads it.
struct PitchingFigures {
  bool fits = false;          // seven or more tokens from the innings on: a layout fits
  bool has_decision = false;  // token p opens a decision
  char decision = '\0';       // the letter after its "("
  int innings_at = 0;         // the token where the innings start
  bool thirds_read = false;   // the layout holds a fraction of an inning
  int figures_at = 0;         // the token of the hits, where a layout fits
  std::int32_t whole = 0;
  std::int32_t thirds = 0;
  std::int32_t h = 0, r = 0, er = 0, bb = 0, so = 0, hr = 0;
};

// A pitcher line as it was credited.
struct PitcherLine {
  int p = 0;  // the token of its decision or innings; the name ends before it
  PitchingFigures figures;
  int row = 0;  // the club of the heading it stands under
  const Pitcher* pitcher = nullptr;
  Creation creation = Creation::kFound;
};

enum class DroppedPitcherLine { kNoTeam, kNoName, kTooFewFigures, kNoMemory };

// Why a line ended the pitching lines.
enum class LeftPitchingLines {
  kFourOrFiveTokens,
  kNoFigures,  // six tokens or more, the fifth or sixth no figure
  kEndsInPeriod,
};

// How the line that ended the pitching lines would read as a pitcher
// line: where its name ends and what its figures would be.
struct LeavingLine {
  LeftPitchingLines why = LeftPitchingLines::kFourOrFiveTokens;
  int p = 0;  // 0: it holds no token that opens figures
  PitchingFigures figures;
};

struct ScanObserver {
  ScanObserver() = default;
  ScanObserver(const ScanObserver&) = delete;
  ScanObserver& operator=(const ScanObserver&) = delete;
  virtual ~ScanObserver() = default;

  // A box file was opened (the cursor is set) / has been read to its end,
  // or to a read error (0 when none) / could not be opened.
  virtual void file_begun(const ScanContext&) {}
  virtual void file_ended(const ScanContext&, int /*read_error*/) {}
  // Before file_ended: a byte 26 on `line` ended the data with this much
  // text after it unread (blanks and line ends not counted).
  virtual void data_stopped(const ScanContext&, long long /*line*/, std::size_t /*text_after*/) {}
  // Before file_ended, after data_stopped: the data's last line, `line`,
  // ends without a line feed.
  virtual void data_unended(const ScanContext&, long long /*line*/) {}
  virtual void file_unopened(const ScanContext&, const std::string& /*path*/, int /*error*/) {}

  // A line with tokens, handled by the handler of section `before`, which
  // left the section at `after`. A line handed on to the next section's
  // handler is told once for each handler.
  virtual void line_handled(const ScanContext&, const TokenLine&, int /*before*/, int /*after*/) {}

  // What the handlers did with the line being handled, before it is told.
  virtual void lineup_entry(const FileCursor&, const TokenLine&, const LineupEntry&) {}
  virtual void lineup_rest(const FileCursor&, const TokenLine&, int /*start*/, LineupRest) {}
  virtual void notes_step(const FileCursor&, const TokenLine&, const NotesStep&) {}
  virtual void pitching_heading(const FileCursor&, const TokenLine&, int /*row*/) {}
  virtual void pitcher_line(const FileCursor&, const TokenLine&, const PitcherLine&) {}
  virtual void pitcher_line_dropped(const FileCursor&, const TokenLine&, DroppedPitcherLine) {}
  virtual void pitching_lines_left(const FileCursor&, const TokenLine&, const LeavingLine&) {}
};

}  // namespace scorby
