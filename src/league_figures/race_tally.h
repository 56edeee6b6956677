// The race gathered during the one scan: each team's sums after every
// date of the box files read. At the end of each file, what a followed
// record gained in it counts for every team whose roster holds him on the
// file's date; per team and date only the sums the league's categories
// read are kept, never a record's figures by date.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "league_figures/dated_records.h"
#include "league_figures/record_holders.h"
#include "league_files/categories.h"
#include "league_files/ledger.h"
#include "registry/registry.h"

namespace scorby {

// Each team's totals after the games up to and including `date` (none:
// the box files are not all dated, and these are the totals of them all),
// in the ledgers' order. The totals are the same from one visit to the
// next, their figures set anew.
using RaceDateVisit =
    std::function<void(std::optional<int> date, const std::vector<TeamTotals>& totals)>;

class RaceTally {
 public:
  // `registry` is the one the scan fills; `ledgers` and `names` are the
  // teams', in the league's order. Each must outlive the tally. The sums
  // kept are those the categories and the minimums read.
  RaceTally(const Registry& registry, const std::vector<TeamLedger>& ledgers,
            const std::vector<std::string>& names, const Categories& categories,
            const std::vector<Minimum>& minimums = {});

  // After the scan, under an innings cap: each team's pitching counts
  // through its date (none: all of it), in the league's order.
  void count_pitching_through(std::vector<std::optional<int>> dates) {
    pitching_through_ = std::move(dates);
  }

  // A box file of this date (none when its name holds none) is being
  // read: the date's sums, which its games will add to, are fetched into
  // the cache while its first game is read.
  void file_begun(std::optional<int> date);

  // A box file has been read: its date (none when its name holds none),
  // and what the followed records gained in it.
  void file_read(std::optional<int> date, const std::vector<DatedRecords<Batter>::Gain>& batters,
                 const std::vector<DatedRecords<Pitcher>::Gain>& pitchers);

  // After the scan: every date read in date order, or a single visit
  // without a date when a file without one was read; no visit when no
  // file was read.
  void for_each_date(const RaceDateVisit& visit) const;

  const std::vector<std::string>& names() const { return names_; }

  // How many visits for_each_date makes.
  std::size_t visits() const { return dates_.empty() ? 0 : (undated_ ? 1 : dates_.size()); }

 private:
  // A stint of a holder as a gain reads it: the dates it holds, from
  // `from` and before `until`, and the place of its team's sums in a row.
  // A record's stints lie side by side, so that a game's gains read
  // memory a scan has not pushed out of the cache.
  struct HeldSpan {
    int from = 0;
    int until = 0;
    std::uint32_t sums = 0;
    std::uint32_t rest = 0;  // the holder's stints after this one
  };
  // A followed record's stints: a run of the side's spans.
  struct HeldRun {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    bool looked_up = false;
  };
  template <class Record>
  struct SideTally {
    std::vector<std::size_t> slots;  // the counts kept, in the counts' order
    std::size_t offset = 0;          // of the side's sums in a team's
    RecordHolders<Record> holders;
    // The counter each kept count sets, slot by slot; the outs, the
    // pitchers' last slot and two counters, not among them.
    std::vector<std::int32_t Record::*> counters;
    // Each followed record's stints by its place among the followed,
    // looked up the first time it gains.
    std::vector<HeldRun> runs;
    std::vector<HeldSpan> spans;
  };

  template <class Record>
  HeldRun held_by(SideTally<Record>& side, const typename DatedRecords<Record>::Gain& gain);

  template <class Record>
  void add_gains(SideTally<Record>& side, int date, std::int32_t* row,
                 const std::vector<typename DatedRecords<Record>::Gain>& gains);
  std::int32_t* row_of(int date);
  const std::int32_t* row_at(std::size_t row) const;
  void totals_of(const std::vector<std::int64_t>& sums, std::vector<TeamTotals>& totals) const;

  const std::vector<std::string>& names_;
  SideTally<Batter> batting_;
  SideTally<Pitcher> pitching_;
  std::size_t team_width_ = 0;  // the sums kept for a team
  std::size_t row_width_ = 0;   // for every team
  std::vector<int> dates_;      // in the order first read
  // A date's gains stick at the records' bounds, as a record's counters
  // do; kept in blocks of rows, so that a season of dates is never copied.
  std::vector<std::unique_ptr<std::int32_t[]>> blocks_;
  std::unordered_map<int, std::size_t> row_of_date_;
  std::size_t last_row_ = 0;  // of the file before, most often the next file's too
  bool undated_ = false;
  std::vector<std::optional<int>> pitching_through_;
};

}  // namespace scorby
