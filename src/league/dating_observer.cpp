/*
 * Passes what the box score scan finds on to the dated records of batters and pitchers, one file
 * at a time. The start of a file sets the date, its lineup, notes and pitcher lines credit the
 * players, and its end closes the file under that date. Along the way it keeps the earliest and
 * latest dates seen.
 */
#include "league/dating_observer.h"

#include "command_line/file_date.h"

namespace scorby {

// The league reads only dated files.
void DatingObserver::file_begun(const ScanContext& ctx) {
  date_ = file_date(ctx.file.path).value_or(0);
  // Files may come in any order: dates 105, 101 and 108 leave 101 as the first and 108 as the
  // last.
  if (!first_date || date_ < *first_date) first_date = date_;
  if (!last_date || date_ > *last_date) last_date = date_;
}

void DatingObserver::file_ended(const ScanContext&, int) {
  batters_.file_ended(date_);
  pitchers_.file_ended(date_);
}

void DatingObserver::lineup_entry(const FileCursor&, const TokenLine&, const LineupEntry& entry) {
  if (entry.batter != nullptr) batters_.credited(*entry.batter, entry.creation);
}

// Only a name entry credits anyone.
void DatingObserver::notes_step(const FileCursor&, const TokenLine&, const NotesStep& step) {
  if (step.batter != nullptr) batters_.credited(*step.batter, Creation::kFound);
  if (step.pitcher != nullptr) pitchers_.credited(*step.pitcher, Creation::kFound);
}

void DatingObserver::pitcher_line(const FileCursor&, const TokenLine&, const PitcherLine& pl) {
  if (pl.pitcher != nullptr) pitchers_.credited(*pl.pitcher, pl.creation);
}

}  // namespace scorby
