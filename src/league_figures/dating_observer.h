// What the league watches of the scan: which records the handlers credit
// in each game and box file, and the file's date, so that their figures
// are kept by date; and each game's lines, so that a game read twice
// counts once. Everything of the league that is a ScanObserver is here.
#pragma once

#include <optional>
#include <vector>

#include "league_figures/dated_records.h"
#include "league_figures/game_copies.h"
#include "league_figures/innings_cap.h"
#include "league_figures/race_tally.h"
#include "scan/scan_observer.h"

namespace scorby {

// Whether the records' figures are followed, or only the games' lines, to
// tell the games read twice at the cost of a hash.
enum class Following { kRecords, kGamesOnly };

class DatingObserver final : public ScanObserver {
 public:
  // With a race, each file's gains are tallied for it too, and with a
  // cap its pitchers' gains.
  DatingObserver(DatedRecords<Batter>& batters, DatedRecords<Pitcher>& pitchers,
                 RaceTally* race = nullptr, CapTally* cap = nullptr,
                 Following following = Following::kRecords)
      : batters_(batters),
        pitchers_(pitchers),
        race_(race),
        cap_(cap),
        records_(following == Following::kRecords) {}

  void file_begun(const ScanContext& ctx, const FileBegun& begun) override;
  void file_ended(const ScanContext& ctx, const FileEnded& ended) override;
  void line_handled(const ScanContext& ctx, const TokenLine& line,
                    const LineHandled& handled) override;
  void lineup_entry(const FileCursor& at, const TokenLine& line, const LineupEntry& entry) override;
  void notes_step(const FileCursor& at, const TokenLine& line, const NotesStep& step) override;
  void pitcher_line(const FileCursor& at, const TokenLine& line, const PitcherLine& pl) override;

  // The earliest and the latest date of the dated files read; none before
  // one.
  std::optional<int> first_date;
  std::optional<int> last_date;
  // Each game read again, in the order read: its gains counted for nobody.
  std::vector<GameReadTwice> read_twice;

 private:
  DatedRecords<Batter>& batters_;
  DatedRecords<Pitcher>& pitchers_;
  RaceTally* race_;
  CapTally* cap_;
  bool records_;
  std::optional<int> date_;  // of the file being read
  GameCopies copies_;

  // What was credited since the last game or file ended counts.
  void count_gains();
  [[gnu::noinline]] void game_ended();
};

}  // namespace scorby
