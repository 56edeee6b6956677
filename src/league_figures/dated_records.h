// The figures of the records that a league's rosters and moves may name,
// taken apart by the dates of the box files during the one scan: each
// record's figures are kept in pieces between its cut dates (the dates of
// the moves that name him), so that the figures of any stretch between
// two cut dates are the sum of the pieces within it. No other record is
// followed, and nothing is kept per box file.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "league_figures/pointer_index.h"
#include "league_figures/record_counts.h"
#include "registry/folded_word.h"
#include "registry/records.h"
#include "reports/roster.h"
#include "scan/scan_observer.h"

namespace scorby {

template <class Record>
class DatedRecords {
 public:
  // Before the scan: a roster line or a move names this player, from the
  // games of `cut` on (none: from the first day).
  void want(const RosterEntry& player, std::optional<int> cut);

  // During the scan: the handlers credited `record` (and had just made it,
  // with Creation::kCreated); a box file of this date, or a game of it,
  // has been read.
  void credited(const Record& record, Creation creation) {
    if (creation == Creation::kCreated) follow_if_wanted(record);
    const std::uint32_t* at = index_.find(&record);
    if (at == nullptr) return;
    if (credited_in_[*at] != file_) {
      credited_in_[*at] = file_;
      credited_.push_back(*at);
    }
  }
  void file_ended(int date);
  // Or, in place of file_ended: what was credited since the last one is a
  // game read again, which counts for nobody.
  void drop_gains();

  // What a record credited in the file last ended gained in it.
  struct Gain {
    const Record* record = nullptr;
    Counts counts{};
    // The record's place among those followed, from 0 in the order first
    // followed: a key that needs no lookup.
    std::uint32_t followed = 0;
  };
  const std::vector<Gain>& gains() const { return gains_; }

  // After the scan: the record's figures in the games from `from` on and
  // before `until` (none: without that bound), both cut dates of its own.
  // A record that no roster line or move can name has none.
  Counts figures(const Record& record, std::optional<int> from, std::optional<int> until) const;

 private:
  struct Followed {
    const Record* record = nullptr;
    std::vector<int> cuts;       // in date order; piece i lies before cuts[i]
    std::vector<Counts> pieces;  // one more than the cuts
    Counts at_last_file{};       // the record's counts when it was last credited
  };
  struct Wanted {
    std::uint8_t league = 0;
    std::optional<int> cut;
  };
  struct NamesHash {
    std::size_t operator()(const std::pair<FoldedName, FoldedName>& names) const;
  };

  void follow_if_wanted(const Record& record);

  std::unordered_map<std::pair<FoldedName, FoldedName>, std::vector<Wanted>, NamesHash> wanted_;
  std::vector<Followed> followed_;
  // The file each followed record was last credited in, apart from the
  // rest: asked at every credit, it stays in the nearest cache.
  std::vector<std::uint32_t> credited_in_;
  PointerIndex index_;
  std::vector<std::uint32_t> credited_;  // in the file being read
  std::vector<Gain> gains_;              // of the file last ended
  std::uint32_t file_ = 1;
};

extern template class DatedRecords<Batter>;
extern template class DatedRecords<Pitcher>;

}  // namespace scorby
