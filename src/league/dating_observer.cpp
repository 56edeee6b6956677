#include "league/dating_observer.h"

#include "command_line/file_date.h"
#include "scan/scan_context.h"

namespace scorby {

// The league reads only dated files.
void DatingObserver::file_begun(const ScanContext& ctx) {
  date_ = file_date(ctx.path).value_or(0);
  if (!first_date || date_ < *first_date) first_date = date_;
  if (!last_date || date_ > *last_date) last_date = date_;
}

void DatingObserver::file_ended(const ScanContext&, int) {
  batters_.file_ended(date_);
  pitchers_.file_ended(date_);
}

void DatingObserver::lineup_entry(const ScanContext&, const TokenLine&, const LineupEntry& entry) {
  if (entry.batter != nullptr) batters_.credited(*entry.batter, entry.creation);
}

void DatingObserver::note_entry(const ScanContext&, const TokenLine&, const NoteEntry& entry) {
  if (entry.batter != nullptr) batters_.credited(*entry.batter, Creation::kFound);
  if (entry.pitcher != nullptr) pitchers_.credited(*entry.pitcher, Creation::kFound);
}

void DatingObserver::pitcher_line(const ScanContext&, const TokenLine&, int, const Pitcher& pitcher,
                                  Creation creation) {
  pitchers_.credited(pitcher, creation);
}

}  // namespace scorby
