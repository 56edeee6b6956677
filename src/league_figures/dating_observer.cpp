#include "league_figures/dating_observer.h"

#include "command_line/file_date.h"

namespace scorby {

void DatingObserver::file_begun(const ScanContext& ctx, const FileBegun&) {
  copies_.file_begun(ctx.file.path);
  date_ = file_date(ctx.file.path);
  if (records_ && race_ != nullptr) race_->file_begun(date_);
  if (!date_) return;
  if (!first_date || *date_ < *first_date) first_date = date_;
  if (!last_date || *date_ > *last_date) last_date = date_;
}

// An undated file is read only when nothing is cut by date, so that its
// date does not matter to the records' pieces.
void DatingObserver::count_gains() {
  if (!records_) return;
  batters_.file_ended(date_.value_or(0));
  pitchers_.file_ended(date_.value_or(0));
  if (race_ != nullptr) race_->file_read(date_, batters_.gains(), pitchers_.gains());
  if (cap_ != nullptr) cap_->file_read(date_.value_or(0), pitchers_.gains());
}

void DatingObserver::file_ended(const ScanContext&, const FileEnded&) { count_gains(); }

// A game runs from its team line, which leaves the team line's section,
// to its umpires line, which leads back to it. Told of every line: the
// game's end, once a game, is kept out of line.
void DatingObserver::line_handled(const ScanContext& ctx, const TokenLine& line,
                                  const LineHandled& handled) {
  const long long number = ctx.file.line_number;
  if (handled.before == kTeamLine && handled.after == kBattingLines) copies_.game_begun(number);
  if (handled.telling == Telling::kFirst) copies_.game_line(line.raw);
  if (handled.before == kPitchingNotes && handled.after == kTeamLine) game_ended();
}

void DatingObserver::game_ended() {
  if (std::optional<GameReadTwice> twice = copies_.game_ended()) {
    if (records_) {
      batters_.drop_gains();
      pitchers_.drop_gains();
    }
    read_twice.push_back(std::move(*twice));
  } else {
    count_gains();
  }
}

void DatingObserver::lineup_entry(const FileCursor&, const TokenLine&, const LineupEntry& entry) {
  if (records_ && entry.batter != nullptr) {
    batters_.credited(record_of(*entry.batter), entry.creation);
  }
}

// Only a name entry credits anyone.
void DatingObserver::notes_step(const FileCursor&, const TokenLine&, const NotesStep& step) {
  if (!records_) return;
  if (step.batter != nullptr) batters_.credited(record_of(*step.batter), Creation::kFound);
  if (step.pitcher != nullptr) pitchers_.credited(record_of(*step.pitcher), Creation::kFound);
}

void DatingObserver::pitcher_line(const FileCursor&, const TokenLine&, const PitcherLine& pl) {
  if (records_ && pl.pitcher != nullptr) pitchers_.credited(record_of(*pl.pitcher), pl.creation);
}

}  // namespace scorby
