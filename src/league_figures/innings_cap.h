// An innings cap followed during the one scan: a team's pitching counts
// through the date on which its innings reach the cap, that whole date
// included, and none after it. The files come in no date order, so the
// date is known only after the scan; until then each team's outs are kept
// by date, and each followed pitcher's figures by date, but only for the
// dates up to the date on which the games read so far take a team that
// holds him to the cap: later games can only bring that date forward.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "league_figures/dated_records.h"
#include "league_figures/pointer_index.h"
#include "league_figures/record_counts.h"
#include "league_figures/record_holders.h"
#include "league_files/ledger.h"
#include "registry/registry.h"

namespace scorby {

class CapTally {
 public:
  // `registry` is the one the scan fills, `ledgers` the teams'; both must
  // outlive the tally. `innings` is the cap. Every so many files what
  // can no longer count is let go.
  CapTally(const Registry& registry, const std::vector<TeamLedger>& ledgers, long long innings,
           std::size_t files_between_compactions = 1024);

  // A box file of this date has been read: what the followed pitchers
  // gained in it.
  void file_read(int date, const std::vector<DatedRecords<Pitcher>::Gain>& gains);

  // After the scan: the date each team reached the cap, in the ledgers'
  // order; none for a team that did not.
  std::vector<std::optional<int>> finish();

  // After finish: a pitcher's figures in the games from `from` on and up
  // to and with `through`, a date on which a team that held him had not
  // passed the cap.
  Counts figures(const Pitcher& record, std::optional<int> from, int through) const;

 private:
  struct Day {
    int date = 0;
    std::array<std::int32_t, std::tuple_size_v<Counts>> counts{};
  };
  struct Followed {
    const Pitcher* record = nullptr;
    std::vector<Day> days;  // in the order read; a date's files read one after another share one
  };
  struct TeamOuts {
    std::vector<std::pair<int, std::int64_t>> by_date;  // after each compaction in date order
    std::optional<int> reached;                         // by the games read so far
  };

  // Whether a team holding the record on `date` has not passed the cap by then.
  bool counts_for_a_team(const Pitcher& record, int date);
  void compact();

  RecordHolders<Pitcher> holders_;
  std::vector<TeamOuts> teams_;
  std::int64_t outs_ = 0;  // of the cap
  PointerIndex followed_index_;
  std::vector<Followed> followed_;
  std::size_t files_ = 0;
  std::size_t files_between_compactions_;
};

}  // namespace scorby
