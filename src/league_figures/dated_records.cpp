#include "league_figures/dated_records.h"

#include <algorithm>

#include "registry/folded_name.h"
#include "registry/league.h"

namespace scorby {

namespace {

// The piece of the dates from the last cut up to `date` on.
std::size_t piece_of(const std::vector<int>& cuts, int date) {
  return static_cast<std::size_t>(std::upper_bound(cuts.begin(), cuts.end(), date) - cuts.begin());
}

}  // namespace

template <class Record>
std::size_t DatedRecords<Record>::NamesHash::operator()(
    const std::pair<FoldedName, FoldedName>& names) const {
  return static_cast<std::size_t>(hash_names(names.first, names.second));
}

template <class Record>
void DatedRecords<Record>::want(const RosterEntry& player, std::optional<int> cut) {
  wanted_[{fold_name(field_text(player.first)), fold_name(field_text(player.last))}].push_back(
      {player.league, cut});
}

// A record is followed when a wanted name could be his: the same names,
// and his league or no tag. His cuts are the dates of all of them.
template <class Record>
void DatedRecords<Record>::follow_if_wanted(const Record& record) {
  const auto found = wanted_.find({record.folded_first, record.folded_last});
  if (found == wanted_.end()) return;
  Followed followed;
  bool named = false;
  for (const Wanted& w : found->second) {
    if (w.league < kAnyLeague && w.league != record.league) continue;
    named = true;
    if (w.cut) followed.cuts.push_back(*w.cut);
  }
  if (!named) return;
  std::sort(followed.cuts.begin(), followed.cuts.end());
  followed.cuts.erase(std::unique(followed.cuts.begin(), followed.cuts.end()), followed.cuts.end());
  followed.record = &record;
  followed.pieces.resize(followed.cuts.size() + 1);
  index_.insert(&record, static_cast<std::uint32_t>(followed_.size()));
  followed_.push_back(std::move(followed));
  credited_in_.push_back(0);
}

// Only a credited record has changed since its last file: what it gained
// in this file is the difference from then. Each gain is worked out in its
// place in the list, one slot at a time: a whole Counts built apart and
// copied in stalls on every copy.
template <class Record>
void DatedRecords<Record>::file_ended(int date) {
  gains_.resize(credited_.size());
  for (std::size_t g = 0; g < credited_.size(); ++g) {
    const std::uint32_t at = credited_[g];
    Followed& followed = followed_[at];
    const Counts now = counts_of(*followed.record);
    Counts& piece = followed.pieces[piece_of(followed.cuts, date)];
    Gain& gain = gains_[g];
    gain.record = followed.record;
    gain.followed = at;
    for (std::size_t i = 0; i < now.size(); ++i) {
      gain.counts[i] = now[i] - followed.at_last_file[i];
      piece[i] += gain.counts[i];
      followed.at_last_file[i] = now[i];
    }
  }
  credited_.clear();
  ++file_;
}

template <class Record>
void DatedRecords<Record>::drop_gains() {
  gains_.clear();
  for (const std::uint32_t at : credited_) {
    Followed& followed = followed_[at];
    followed.at_last_file = counts_of(*followed.record);
  }
  credited_.clear();
  ++file_;
}

template <class Record>
Counts DatedRecords<Record>::figures(const Record& record, std::optional<int> from,
                                     std::optional<int> until) const {
  Counts sum{};
  const std::uint32_t* at = index_.find(&record);
  if (at == nullptr) return sum;
  const Followed& followed = followed_[*at];
  const std::size_t first = from ? piece_of(followed.cuts, *from) : 0;
  const std::size_t end = until ? piece_of(followed.cuts, *until) : followed.pieces.size();
  for (std::size_t i = first; i < end; ++i) add_counts(sum, followed.pieces[i]);
  return sum;
}

template class DatedRecords<Batter>;
template class DatedRecords<Pitcher>;

}  // namespace scorby
