// Which roster lines and added players of a league's teams name a record:
// a roster line names the first record in list order of its names and
// league, and records are only added, so the first time a record gains,
// the lines of its names that name no record yet are looked up, and those
// that name it are its holders for good.
#pragma once

#include <cstddef>
#include <vector>

#include "league_figures/pointer_index.h"
#include "league_files/ledger.h"
#include "registry/folded_word.h"
#include "registry/registry.h"

namespace scorby {

template <class Record>
class RecordHolders {
 public:
  struct Holder {
    std::size_t team = 0;  // in the ledgers' order
    const Member* member = nullptr;
    FoldedName first, last;
    const void* record = nullptr;  // the record the line names, once there is one
  };

  // Every member of one side of every team; `registry` (the one the scan
  // fills) and `ledgers` must outlive the holders.
  RecordHolders(const Registry& registry, const std::vector<TeamLedger>& ledgers, Side side);

  // The holders of a record the scan made, as places in `holders()`.
  const std::vector<std::size_t>& of(const Record& record);
  const std::vector<Holder>& holders() const { return holders_; }

 private:
  const Registry& registry_;
  std::vector<Holder> holders_;
  PointerIndex index_;  // a record's place in `by_record_`
  std::vector<std::vector<std::size_t>> by_record_;
};

extern template class RecordHolders<Batter>;
extern template class RecordHolders<Pitcher>;

}  // namespace scorby
