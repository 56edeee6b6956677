#include "check/repeated_games.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace scorby {

namespace {

constexpr std::uint64_t kFactors[8] = {
    0x9E3779B97F4A7C15ULL, 0xC2B2AE3D27D4EB4FULL, 0x165667B19E3779F9ULL, 0xD6E8FEB86659FD93ULL,
    0xFF51AFD7ED558CCDULL, 0xC4CEB9FE1A85EC53ULL, 0x94D049BB133111EBULL, 0xBF58476D1CE4E5B9ULL};

}  // namespace

std::uint64_t hash_bytes(std::string_view bytes) {
  const std::uint64_t* k = kFactors;
  std::uint64_t sum = bytes.size() * k[7];
  std::size_t at = 0;
  for (std::size_t n = 0; at + 8 <= bytes.size(); at += 8, ++n) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes.data() + at, 8);
    sum += (word + (n >> 3)) * k[n & 7];
  }
  std::uint64_t tail = 0;
  std::memcpy(&tail, bytes.data() + at, bytes.size() - at);
  sum += (tail ^ k[at & 7]) * k[(at + 3) & 7];
  sum ^= sum >> 31;
  sum *= k[5];
  return sum ^ (sum >> 29);
}

GameKey game_key(int league, int visiting, int home, int date, std::string_view visiting_innings,
                 std::string_view home_innings) {
  // The fields, then each line's innings after its length; an overlong
  // line score is cut (no game has so many innings).
  char bytes[128] = {};
  const std::int32_t numbers[4] = {league, visiting, home, date};
  std::memcpy(bytes, numbers, sizeof numbers);
  std::size_t size = sizeof numbers;
  for (const std::string_view innings : {visiting_innings, home_innings}) {
    const std::size_t n = std::min(innings.size(), std::size_t{55});
    bytes[size++] = static_cast<char>(n);
    std::memcpy(bytes + size, innings.data(), n);
    size += n;
  }
  const std::string_view key(bytes, size);
  const std::uint64_t hash = hash_bytes(key);
  // A hash of 0 marks an empty slot of the table.
  return {hash == 0 ? 1 : hash};
}

namespace {

// The slot of a hash: where it is, or the empty one where it goes.
std::size_t slot_of(const std::vector<RepeatedGames::Seen>& seen, std::uint64_t hash) {
  const std::size_t mask = seen.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    if (seen[i].hash == 0 || seen[i].hash == hash) return i;
  }
}

void grow(RepeatedGames& games) {
  std::vector<RepeatedGames::Seen> seen(games.seen.size() * 2);
  for (const RepeatedGames::Seen& game : games.seen) {
    if (game.hash != 0) seen[slot_of(seen, game.hash)] = game;
  }
  games.seen.swap(seen);
}

}  // namespace

void prefetch_game(const RepeatedGames& games, const GameKey& key) {
  __builtin_prefetch(&games.seen[key.hash & (games.seen.size() - 1)]);
}

std::optional<GamePlace> repeated_game(RepeatedGames& games, const GameKey& key, std::uint32_t file,
                                       long long line) {
  // Three quarters full at most.
  if ((games.used + 1) * 4 > games.seen.size() * 3) grow(games);
  RepeatedGames::Seen& seen = games.seen[slot_of(games.seen, key.hash)];
  if (seen.hash != 0) return GamePlace{seen.file, seen.line};
  seen = {key.hash, file, static_cast<std::uint32_t>(line)};
  ++games.used;
  return std::nullopt;
}

}  // namespace scorby
