/*
 * Finds the roster lines that name a record and remembers them. Names are folded once, at
 * construction; the first call of of() for a record goes through the lines, and later calls answer
 * from by_record_.
 */
#include "league_figures/record_holders.h"

#include <algorithm>

#include "league_figures/team_figures.h"
#include "registry/folded_name.h"

namespace scorby {

template <class Record>
RecordHolders<Record>::RecordHolders(const Registry& registry,
                                     const std::vector<TeamLedger>& ledgers, Side side)
    : registry_(registry) {
  for (std::size_t t = 0; t < ledgers.size(); ++t) {
    for (const Member& member : ledgers[t].members[side_index(side)]) {
      holders_.push_back({t, &member, fold_name(field_text(member.player.first)),
                          fold_name(field_text(member.player.last))});
    }
  }
}

template <class Record>
const std::vector<std::size_t>& RecordHolders<Record>::of(const Record& record) {
  if (const std::uint32_t* at = index_.find(&record)) return by_record_[*at];
  std::vector<std::size_t> found;
  for (std::size_t h = 0; h < holders_.size(); ++h) {
    Holder& holder = holders_[h];
    // Matching names can still lead to another record, so the identity is tested separately below.
    if (holder.record == nullptr && holder.first == record.folded_first &&
        holder.last == record.folded_last) {
      holder.record = rostered_record<Record>(registry_, holder.member->player);
    }
    if (holder.record == &record) found.push_back(h);
  }
  // An empty list is kept too, so a record without holders is searched for once.
  index_.insert(&record, static_cast<std::uint32_t>(by_record_.size()));
  by_record_.push_back(std::move(found));
  // The reference holds until a call for another new record, which may move the lists.
  return by_record_.back();
}

template class RecordHolders<Batter>;
template class RecordHolders<Pitcher>;

}  // namespace scorby
