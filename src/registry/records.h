// The batter and pitcher records and their fixed-width text fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "registry/counters.h"
#include "registry/folded_word.h"
#include "registry/league.h"

namespace scorby {

inline constexpr std::size_t kNameWidth = 14;
inline constexpr std::size_t kPositionWidth = 4;
inline constexpr std::size_t kTeamWidth = 3;

// Copies `text` into a fixed field, cut to what the field holds.
template <std::size_t N>
void set_field(char (&field)[N], std::string_view text) {
  const std::size_t n = text.size() < N - 1 ? text.size() : N - 1;
  if (n != 0) std::memcpy(field, text.data(), n);  // an empty view may hold no data
  field[n] = '\0';
}

template <std::size_t N>
std::string_view field_text(const char (&field)[N]) {
  return std::string_view(field, std::strlen(field));
}

// A player's name as messages and tables show it: "first last", or the
// last name alone.
inline std::string full_name(std::string_view first, std::string_view last) {
  std::string name(first);
  if (!name.empty()) name += ' ';
  name += last;
  return name;
}

// A name as it is stored and compared: its first 14 characters.
constexpr std::string_view cut_name(std::string_view name) {
  return name.substr(0, name.size() < kNameWidth ? name.size() : kNameWidth);
}

// What a record is made as and stays: the names, club and league it was
// made for, and the names as the registry compares them. After the record
// is made the scan writes only the rest of it, its counters; so the
// identity may be read on another thread while the scan goes on, and
// what is told of a record to an observer is its identity.
template <class Record>
struct RecordIdentity {
  char first[kNameWidth + 1] = {};
  char last[kNameWidth + 1] = {};
  char team[kTeamWidth + 1] = {};
  std::uint8_t league = kNoLeague;
  // `first` and `last` as the registry compares them, kept for its lookups.
  FoldedName folded_first;
  FoldedName folded_last;
};

// A batter: the identity, then the counters (each a row of
// registry/counter_table.h).
struct Batter : RecordIdentity<Batter> {
  char pos[kPositionWidth + 1] = {};  // of the latest lineup entry
  std::int32_t ab = 0;
  std::int32_t r = 0;
  std::int32_t h = 0;
  std::int32_t bi = 0;
  std::int32_t e = 0;
  std::int32_t doubles = 0;
  std::int32_t triples = 0;
  std::int32_t hr = 0;
  std::int32_t sac = 0;
  std::int32_t sb = 0;
  std::int32_t sf = 0;
  std::int32_t cs = 0;
  std::int32_t bb = 0;
  std::int32_t pb = 0;
  std::int32_t so = 0;
  std::int32_t g = 0;                   // games with a lineup entry
  std::uint32_t counted_game = 0;       // serial of the last game counted in `g`
  char last_team[kTeamWidth + 1] = {};  // club of the latest lineup entry
  Batter* next = nullptr;
};

struct Pitcher : RecordIdentity<Pitcher> {
  std::int32_t w = 0;
  std::int32_t l = 0;
  std::int32_t sv = 0;
  std::int32_t ip_whole = 0;
  std::int32_t ip_thirds = 0;
  std::int32_t h = 0;
  std::int32_t r = 0;
  std::int32_t er = 0;
  std::int32_t bb = 0;
  std::int32_t so = 0;
  std::int32_t hr = 0;
  std::int32_t wp = 0;
  std::int32_t bk = 0;
  std::int32_t g = 0;                   // games with a pitcher line
  std::uint32_t counted_game = 0;       // serial of the last game counted in `g`
  char last_team[kTeamWidth + 1] = {};  // club of the latest pitcher line
  Pitcher* next = nullptr;
};

using BatterIdentity = RecordIdentity<Batter>;
using PitcherIdentity = RecordIdentity<Pitcher>;

// The whole record of an identity an event told, counters and all: only
// for an observer told on the scan's own thread, where no counter is
// being written. Behind a relay (scan/observer_relay.h) the scan goes on
// counting; there the identity is all there is to read.
template <class Record>
const Record& record_of(const RecordIdentity<Record>& identity) {
  return static_cast<const Record&>(identity);
}

// Counts an appearance for `club` in the game of serial `game`: a game
// counts once in G however often the record appears in it.
template <class Record>
void count_appearance(Record& record, std::uint32_t game, std::string_view club) {
  if (record.counted_game != game) {
    record.counted_game = game;
    add_to(record.g, 1);
  }
  // As set_field does, but in one four-byte store: this runs for every
  // lineup entry and pitcher line.
  char padded[kTeamWidth + 1] = {};
  for (std::size_t i = 0; i < kTeamWidth && i < club.size(); ++i) padded[i] = club[i];
  std::memcpy(record.last_team, padded, sizeof padded);
}

// Hands every three thirds on to the whole innings in one step, however
// large the count; a negative count stays as it is.
inline void carry_thirds(Pitcher& pitcher) {
  if (pitcher.ip_thirds < 3) return;
  add_to(pitcher.ip_whole, pitcher.ip_thirds / 3);
  pitcher.ip_thirds %= 3;
}

}  // namespace scorby
