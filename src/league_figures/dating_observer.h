// What the league watches of the scan: which records the handlers credit
// in each box file, and the file's date, so that their figures are kept
// by date. Everything of the league that is a ScanObserver is here.
#pragma once

#include <optional>

#include "league_figures/dated_records.h"
#include "league_figures/innings_cap.h"
#include "league_figures/race_tally.h"
#include "scan/scan_observer.h"

namespace scorby {

class DatingObserver final : public ScanObserver {
 public:
  // With a race, each file's gains are tallied for it too, and with a
  // cap its pitchers' gains.
  DatingObserver(DatedRecords<Batter>& batters, DatedRecords<Pitcher>& pitchers,
                 RaceTally* race = nullptr, CapTally* cap = nullptr)
      : batters_(batters), pitchers_(pitchers), race_(race), cap_(cap) {}

  void file_begun(const ScanContext& ctx, const FileBegun& begun) override;
  void file_ended(const ScanContext& ctx, const FileEnded& ended) override;
  void lineup_entry(const FileCursor& at, const TokenLine& line, const LineupEntry& entry) override;
  void notes_step(const FileCursor& at, const TokenLine& line, const NotesStep& step) override;
  void pitcher_line(const FileCursor& at, const TokenLine& line, const PitcherLine& pl) override;

  // The earliest and the latest date of the dated files read; none before
  // one.
  std::optional<int> first_date;
  std::optional<int> last_date;

 private:
  DatedRecords<Batter>& batters_;
  DatedRecords<Pitcher>& pitchers_;
  RaceTally* race_;
  CapTally* cap_;
  std::optional<int> date_;  // of the file being read
};

}  // namespace scorby
