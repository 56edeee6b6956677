/*
 * Keeps batters and pitchers in linked lists in order of creation, with three hash indexes per
 * list that point at the same records. A lookup folds its names once into a key, hashes that key
 * and compares folded words, so neither letter case nor characters past the 14th matter. Adding a
 * record first obtains all the memory it needs, then fills, links and indexes the record. An index
 * keeps the first record of a key, which is why lookups agree with list order.
 */
#include "registry/registry.h"

#include <new>

#include "registry/folded_name.h"

namespace scorby {

namespace {

// A lookup's names, folded once.
struct NameKey {
  FoldedName first;
  FoldedName last;
  std::uint8_t league;
};

[[gnu::always_inline]] inline NameKey key_of(std::string_view first, std::string_view last,
                                             std::uint8_t league) {
  return NameKey{fold_name(first), fold_name(last), league};
}

template <class Record>
bool same_names(const Record& record, const NameKey& key) {
  return record.folded_last == key.last && record.folded_first == key.first;
}

template <class Record>
Record* find_exact(const PlayerList<Record>& list, const NameKey& key) {
  // The league then takes no part: if Bob Smith was added in league 2 and later in league 1, code
  // 255 returns the league 2 record.
  if (key.league >= 128) {
    return list.by_name.find(hash_names(key.first, key.last),
                             [&](const Record& r) { return same_names(r, key); });
  }
  // The predicate repeats the whole key because different keys can share a hash.
  return list.by_name_and_league.find(
      hash_names_in_league(key.first, key.last, key.league),
      [&](const Record& r) { return r.league == key.league && same_names(r, key); });
}

template <class Record>
Record* find_by_last(const PlayerList<Record>& list, const FoldedName& last) {
  return list.by_last.find(hash_name(last), [&](const Record& r) { return r.folded_last == last; });
}

template <class Record>
Record* add_record(Registry& registry, PlayerList<Record>& list, std::string_view first,
                   std::string_view last, std::string_view team, std::uint8_t league) {
  // The limit covers both lists together, so with a limit of 1 a single batter also keeps out the
  // first pitcher.
  if (registry.batters.size + registry.pitchers.size >= registry.record_limit) return nullptr;
  Record* record = nullptr;
  try {
    // Everything that can throw comes before the list is touched. On failure head, tail and size
    // are unchanged, and an index that has already grown still holds its entries.
    list.by_name_and_league.reserve_one();
    list.by_name.reserve_one();
    list.by_last.reserve_one();
    record = &list.storage.emplace_back();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  set_field(record->first, first);
  set_field(record->last, last);
  set_field(record->team, team);
  record->league = league;
  // Folded from the stored fields, so the words match the cut names. fold_field needs zero bytes
  // after the terminator, which a new record's zeroed fields provide.
  record->folded_first = fold_field(record->first);
  record->folded_last = fold_field(record->last);
  if (list.tail == nullptr) {
    list.head = record;
  } else {
    list.tail->next = record;
  }
  list.tail = record;
  ++list.size;

  const NameKey key{record->folded_first, record->folded_last, league};
  // A later record with the same key stays in the list, but this index goes on returning the
  // earlier one.
  list.by_name_and_league.insert_if_absent(
      hash_names_in_league(key.first, key.last, league), record,
      [&](const Record& r) { return r.league == league && same_names(r, key); });
  list.by_name.insert_if_absent(hash_names(key.first, key.last), record,
                                [&](const Record& r) { return same_names(r, key); });
  list.by_last.insert_if_absent(hash_name(key.last), record,
                                [&](const Record& r) { return r.folded_last == key.last; });
  return record;
}

}  // namespace

Batter* find_batter(const Registry& registry, std::string_view first, std::string_view last,
                    std::uint8_t league, NameMatch match) {
  const NameKey key = key_of(first, last, league);
  if (Batter* found = find_exact(registry.batters, key)) return found;
  if (match == NameMatch::kExact) return nullptr;
  // The league is ignored here, so the batter returned may belong to another one.
  return find_by_last(registry.batters, key.last);
}

Pitcher* find_pitcher(const Registry& registry, std::string_view first, std::string_view last,
                      std::uint8_t league) {
  return find_exact(registry.pitchers, key_of(first, last, league));
}

Batter* add_batter(Registry& registry, std::string_view first, std::string_view last,
                   std::string_view team, std::uint8_t league) {
  return add_record(registry, registry.batters, first, last, team, league);
}

Pitcher* add_pitcher(Registry& registry, std::string_view first, std::string_view last,
                     std::string_view team, std::uint8_t league) {
  return add_record(registry, registry.pitchers, first, last, team, league);
}

}  // namespace scorby
