// The season counts that box scores print: the remark after a name of the
// notes (HR--Fisk 2 (7): seven home runs so far), the won-lost record of a
// win or a loss (W,4-3), the saves of a save (S,12), the holds of a hold
// (H,3) and the blown saves of a blown save (BS,1). In file order each
// count advances by its games' figures; one that does not tells of a game
// missing, read twice or out of order between two files. A season is the
// files of one year, read from the date in the file's name; files without
// a date make one season.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "check/findings.h"
#include "check/pitcher_figures.h"
#include "registry/records.h"

namespace scorby {

// What a season count counts: a batting notes item (its state), a
// pitcher's won-lost record, his saves, holds or blown saves.
inline constexpr int kRecordKind = 256;
inline constexpr int kSavesKind = 257;
inline constexpr int kHoldsKind = 258;
inline constexpr int kBlownSavesKind = 259;
inline constexpr int kDecisionKinds = 260;

// What a decision writes: its letter (W, L, S, H or B), and the record
// (wins and losses) of a win or a loss, or the count of a save, hold or
// blown save, when written out.
struct DecisionCount {
  char letter = '\0';
  std::optional<std::array<std::int32_t, 2>> record;
  std::optional<std::int32_t> count;
};

struct SeasonCounts {
  // A line of a file read, in reading order.
  struct Place {
    int file = -1;  // -1: none
    std::int32_t line = 0;
    auto operator<=>(const Place&) const = default;
  };
  // A player's count of one kind as last written, where, and what the
  // games have added since (a record: wins and losses).
  struct Tally {
    std::array<std::int32_t, 2> written{};
    std::array<std::int32_t, 2> since{};
    Place at;  // none: no count written yet, so none to follow
  };
  // A season's tallies by player and kind (a batting notes item's state,
  // or a decision's kind), looked up for every name that has one: open
  // addressing in one block.
  struct Tallies {
    struct Slot {
      const void* record = nullptr;  // none: the slot is free
      int kind = 0;
      Tally tally;
    };
    // The tally, or nullptr when there is none.
    Tally* find(const void* record, int kind);
    // The tally, made when there is none.
    Tally& get(const void* record, int kind);

   private:
    std::size_t slot_of(const void* record, int kind) const;
    std::vector<Slot> slots_ = std::vector<Slot>(1024);  // a season has some thousand counts
    std::size_t used_ = 0;
  };
  // A name that scorby credited to no player of its game, as written.
  struct LostName {
    std::string words;  // "Vintnr", "Hoyt W"
    Place at;
  };
  struct Season {
    Tallies tallies;
    // The latest line where what was credited to a record was misread: a
    // break of its counts after that line follows from it.
    std::unordered_map<const void*, Place> misread;
    // And those of names lost, in reading order: a break of a player of
    // nearly that name after it follows from it.
    std::vector<LostName> lost;
    // Each batter's first lineup line of the season. While every first
    // count of a player new to the season is his game's own, the files
    // hold the season from its start: a player's first count must then be
    // what his games since his first have added (an item naming him lost
    // shows so).
    std::unordered_map<const void*, Place> first_game;
    bool from_start = true;
  };

  std::vector<std::string> files;  // each file read, in order
  std::map<int, Season> seasons;   // by year; 0: the files without a date
  Season* season = nullptr;        // of the latest file
  // The kinds that any line has written a count of: a name without one
  // has nothing to advance until then.
  std::bitset<kDecisionKinds> written_kinds;
  // What the game being read tells, kept until it is known to be no game
  // read before.
  struct Told {
    enum Kind { kNoted, kDecision, kMisread, kLost } kind = kNoted;
    const BatterIdentity* batter = nullptr;  // kNoted, or kMisread of a batter
    const PitcherIdentity* pitcher = nullptr;
    int state = 0;  // the name's item
    std::int32_t count = 0;
    std::optional<std::int32_t> written;
    DecisionCount decision;
    std::size_t lost = 0;  // kLost: in `game_lost`
    long long line = 0;
  };
  std::vector<Told> game;
  std::vector<std::string> game_lost;  // the names lost, as written
};

// A box file is read: its season is the year of its date (from its name).
void begin_season_file(SeasonCounts& counts, const std::string& path, std::optional<int> date);

// The season count a remark writes, from its first token: "(7)", "(7),"
// or "(12" (as in "(12 off Green)"); none for another remark.
std::optional<std::int32_t> remark_count(std::string_view token);

// What a game tells, in line order. A name of the notes or a decision on
// line `line` was credited to `batter` or `pitcher`, but not as written: a
// finding tells how.
void note_misread(SeasonCounts& counts, const BatterIdentity* batter,
                  const PitcherIdentity* pitcher, long long line);

// A name of the notes or a pitcher line on line `line` that scorby
// credits to no player of the game, its words as written.
void note_lost_name(SeasonCounts& counts, std::string words, long long line);

// A name of the batting notes' item of state `state` on line `line`,
// credited `count` times to `batter`, with the season count its remark
// writes.
void count_noted(SeasonCounts& counts, const BatterIdentity& batter, int state, std::int32_t count,
                 std::optional<std::int32_t> written, long long line);

// The decision from its tokens ("(W,4" and "3)" of "(W,4-3)"; "(S,12)",
// "(BS,1)"), its letter being W, L, S, H or B.
DecisionCount decision_count(std::span<const std::string_view> tokens, char letter);

// A pitcher line's decision on line `line`.
void count_decision(SeasonCounts& counts, const PitcherIdentity& pitcher,
                    const DecisionCount& decision, long long line);

// A batter of the game read, his first entry on line `line`: the games
// after it are the season's.
void count_lineup_batter(SeasonCounts& counts, const BatterIdentity& batter, long long line);

enum class GameRead { kFirstTime, kAgain };

// The game has been read. Unless it was read before in the run (and
// found so), its counts follow on from the season's; a game read again
// tells the season nothing.
void end_season_game(SeasonCounts& counts, GameRead read, FindingLog& log);

}  // namespace scorby
