// What the scan and its section handlers do with a box file's lines, told
// as it happens to an observer, so that a checking tool watches the very
// reading that scorby does, through this one channel. scorby runs without
// an observer: each event then costs a test of a null pointer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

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
  const BatterIdentity* batter = nullptr;
  Creation creation = Creation::kFound;
};

// Why the rest of a lineup line, from token `start`, was not read.
enum class LineupRest {
  kNoNameForm,       // none of its third to fifth tokens is a one-digit figure
  kNoMemory,         // a new record could not be made
  kTooShort,         // fewer than four tokens after the first entry
  kPastSecondEntry,  // a line holds two entries at most
};

// The rest of a lineup line, from token `start`, was not read.
struct LineupRestUnread {
  int start = 0;
  LineupRest why = LineupRest::kNoNameForm;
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
  // kNameEntry: the name (its words as positions of the line's tokens)
  // and its count; its terminator ("," or ".", or
  // '\0' when the entry ran to the end of the line or its parenthesis is
  // open); the token where its parenthesis opened (0: none); the record
  // credited, if any, and whether the item's counter was one it has.
  NameEntry entry;
  char terminator = '\0';
  int parenthesis_at = 0;
  bool parenthesis_open = false;  // the entry ended inside it
  const BatterIdentity* batter = nullptr;
  const PitcherIdentity* pitcher = nullptr;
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
  const PitcherIdentity* pitcher = nullptr;
  Creation creation = Creation::kFound;
};

// A heading of the pitching lines, naming the club of `row`.
struct PitchingHeading {
  int row = 0;
};

enum class DroppedPitcherLine { kNoTeam, kNoName, kTooFewFigures, kNoMemory };

// A line among the pitching lines that credits no pitcher.
struct PitcherLineDropped {
  DroppedPitcherLine why = DroppedPitcherLine::kNoTeam;
};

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

// A line with tokens, handled by the handler of section `before`, which
// left the section at `after`.
// A line handed on is told again: it is the next section's first line as
// well. What looks at a line as a whole looks at it once. (An int: an
// event is copied byte for byte, and holds no padding.)
enum class Telling : int { kFirst, kAgain };

struct LineHandled {
  int before = 0;
  int after = 0;
  Telling telling = Telling::kFirst;
};

// A box file was opened (the cursor is set) / has been read to its end,
// or to a read error (0 when none).
struct FileBegun {};
struct FileEnded {
  int read_error = 0;
};
// A byte 26 on `line` ended the data with this much text after it unread
// (blanks and line ends not counted).
struct DataStopped {
  long long line = 0;
  std::size_t text_after = 0;
};
// The data's last line, `line`, ends without a line feed.
struct DataUnended {
  long long line = 0;
};
// The file that the cursor names (at line 0) could not be opened.
struct FileUnopened {
  int error = 0;
};

// Every event of the channel, each once: the observer's method, the
// event's type, and where it is told: with the scan context or with just
// the file cursor, and for a line's events the line too. Every event is
// plain data (records travel as pointers to them), so it may be copied
// as it stands.
//
// A file's events come as file_begun, the events of its lines,
// data_stopped, data_unended, file_ended; or as file_unopened alone. A
// line's events are those of its handler, in the order it decides, then
// line_handled; a line handed on to the next section's handler is told
// once more in the same way, by that handler.
//
// Adding an event is one entry here, its type above and its call in a
// handler: the observer's method, the relay's copy of it and the tests'
// record of every event come from this list.
#define SCORBY_SCAN_EVENTS(FILE_EVENT, LINE_EVENT)                 \
  FILE_EVENT(file_begun, FileBegun, ScanContext)                   \
  FILE_EVENT(data_stopped, DataStopped, ScanContext)               \
  FILE_EVENT(data_unended, DataUnended, ScanContext)               \
  FILE_EVENT(file_ended, FileEnded, ScanContext)                   \
  FILE_EVENT(file_unopened, FileUnopened, FileCursor)              \
  LINE_EVENT(lineup_entry, LineupEntry, FileCursor)                \
  LINE_EVENT(lineup_rest, LineupRestUnread, FileCursor)            \
  LINE_EVENT(notes_step, NotesStep, FileCursor)                    \
  LINE_EVENT(pitching_heading, PitchingHeading, FileCursor)        \
  LINE_EVENT(pitcher_line, PitcherLine, FileCursor)                \
  LINE_EVENT(pitcher_line_dropped, PitcherLineDropped, FileCursor) \
  LINE_EVENT(pitching_lines_left, LeavingLine, FileCursor)         \
  LINE_EVENT(line_handled, LineHandled, ScanContext)

// An observer's method for each event, as declared and as overridden.
#define SCORBY_FILE_EVENT_METHOD(method, Event, Where) \
  virtual void method(const Where&, const Event&) {}
#define SCORBY_LINE_EVENT_METHOD(method, Event, Where) \
  virtual void method(const Where&, const TokenLine&, const Event&) {}
#define SCORBY_FILE_EVENT_OVERRIDE(method, Event, Where) \
  void method(const Where& at, const Event& event) override;
#define SCORBY_LINE_EVENT_OVERRIDE(method, Event, Where) \
  void method(const Where& at, const TokenLine& line, const Event& event) override;

struct ScanObserver {
  ScanObserver() = default;
  ScanObserver(const ScanObserver&) = delete;
  ScanObserver& operator=(const ScanObserver&) = delete;
  virtual ~ScanObserver() = default;

  SCORBY_SCAN_EVENTS(SCORBY_FILE_EVENT_METHOD, SCORBY_LINE_EVENT_METHOD)
};

}  // namespace scorby
