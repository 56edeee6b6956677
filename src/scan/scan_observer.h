// What the section handlers do with a box file's lines, told as it happens
// to an observer, so that a checking tool watches the very reading that
// scorby does. scorby runs without one: each event then costs a test of a
// null pointer, once per entry, name or pitcher line, never per token.
#pragma once

#include <string>

#include "registry/records.h"
#include "scan/note_entries.h"
#include "text/token_line.h"

namespace scorby {

struct ScanContext;

// Whether the handler found the player's record or made it.
enum class Creation { kFound, kCreated };

// A lineup entry as it was credited: the name is tokens `start` to
// `figures` - 2, the position token `figures` - 1, then the four figures.
struct LineupEntry {
  int start = 0;
  int figures = 0;
  int row = 0;  // the club it was credited to
  const Batter* batter = nullptr;
  Creation creation = Creation::kFound;
};

enum class Notes { kBatting, kPitching };

// A name entry of the notes, looked up: tokens `from` to `to` make it (the
// walk goes on after `to`), read in the item whose state is `state`.
struct NoteEntry {
  Notes notes = Notes::kBatting;
  int state = 0;
  int from = 0;
  int to = 0;
  const NameEntry* name = nullptr;
  const Batter* batter = nullptr;    // the batter credited, if any
  const Pitcher* pitcher = nullptr;  // the pitcher credited, if any
  bool parenthesis_open = false;     // the entry ended inside a parenthesis
};

enum class ParenthesisEnd { kClosed, kUnclosed };

enum class DroppedPitcherLine { kNoTeam, kNoName, kTooFewFigures, kNoMemory };

struct ScanObserver {
  ScanObserver() = default;
  ScanObserver(const ScanObserver&) = delete;
  ScanObserver& operator=(const ScanObserver&) = delete;
  virtual ~ScanObserver() = default;

  // A box file was opened (ctx.path is set) / has been read to its end, or
  // to a read error (0 when none) / could not be opened.
  virtual void file_begun(const ScanContext&) {}
  virtual void file_ended(const ScanContext&, int /*read_error*/) {}
  virtual void file_unopened(const ScanContext&, const std::string& /*path*/, int /*error*/) {}

  // A lineup entry credited; the rest of a lineup line dropped from token
  // `start` on (its name form cannot be told, or memory ran out).
  virtual void lineup_entry(const ScanContext&, const TokenLine&, const LineupEntry&) {}
  virtual void lineup_dropped(const ScanContext&, const TokenLine&, int /*start*/) {}

  // A notes name looked up and credited (or not); the tokens `from` to
  // `to` passed over inside a parenthesis of the batting notes, up to the
  // one that closes it or to the end of the line.
  virtual void note_entry(const ScanContext&, const TokenLine&, const NoteEntry&) {}
  virtual void parenthesis_ended(const ScanContext&, const TokenLine&, int /*from*/, int /*to*/,
                                 ParenthesisEnd) {}

  // A team heading of the pitching lines, giving this row; a pitcher line
  // credited from token p (its decision or innings) on; one dropped.
  virtual void pitching_heading(const ScanContext&, const TokenLine&, int /*row*/) {}
  virtual void pitcher_line(const ScanContext&, const TokenLine&, int /*p*/, const Pitcher&,
                            Creation) {}
  virtual void pitcher_line_dropped(const ScanContext&, const TokenLine&, DroppedPitcherLine) {}
};

}  // namespace scorby
