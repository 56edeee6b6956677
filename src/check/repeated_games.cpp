#include "check/repeated_games.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace scorby {

namespace {

constexpr std::uint64_t kFactors[2][8] = {
    {0x9E3779B97F4A7C15ULL, 0xC2B2AE3D27D4EB4FULL, 0x165667B19E3779F9ULL, 0xD6E8FEB86659FD93ULL,
     0xFF51AFD7ED558CCDULL, 0xC4CEB9FE1A85EC53ULL, 0x94D049BB133111EBULL, 0xBF58476D1CE4E5B9ULL},
    {0x2545F4914F6CDD1DULL, 0x7FB5D329728EA185ULL, 0x9FB21C651E98DF25ULL, 0xE7037ED1A0B428DBULL,
     0x8EBC6AF09C88C6E3ULL, 0x589965CC75374CC3ULL, 0x1D8E4E27C47D124FULL, 0xA0761D6478BD642FULL}};

}  // namespace

std::uint64_t hash_bytes(std::string_view bytes, int factors) {
  const std::uint64_t* k = kFactors[factors];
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
  const std::uint64_t first = hash_bytes(key, 0);
  const std::uint64_t second = hash_bytes(key, 1);
  // A first hash of 0 marks an empty slot of the table.
  return {first == 0 ? 1 : first, second};
}

namespace {

// The slot of a first hash: where it is, or the empty one where it goes.
std::size_t slot_of(const std::vector<std::uint64_t>& firsts, std::uint64_t first) {
  const std::size_t mask = firsts.size() - 1;
  for (std::size_t i = first & mask;; i = (i + 1) & mask) {
    if (firsts[i] == 0 || firsts[i] == first) return i;
  }
}

void grow(RepeatedGames& games) {
  std::vector<std::uint64_t> firsts(games.firsts.size() * 2);
  std::vector<RepeatedGames::Seen> seen(firsts.size());
  for (std::size_t i = 0; i < games.firsts.size(); ++i) {
    if (games.firsts[i] == 0) continue;
    const std::size_t at = slot_of(firsts, games.firsts[i]);
    firsts[at] = games.firsts[i];
    seen[at] = games.seen[i];
  }
  games.firsts.swap(firsts);
  games.seen.swap(seen);
}

}  // namespace

void prefetch_game(const RepeatedGames& games, const GameKey& key) {
  __builtin_prefetch(&games.firsts[key.first & (games.firsts.size() - 1)]);
}

std::optional<GamePlace> repeated_game(RepeatedGames& games, const GameKey& key,
                                       const std::string& path, long long line) {
  if ((games.used + 1) * 2 > games.firsts.size()) grow(games);
  const std::size_t at = slot_of(games.firsts, key.first);
  RepeatedGames::Seen& seen = games.seen[at];
  if (games.firsts[at] != 0) {
    // Another game whose first hash is the same, or this one again.
    if (seen.second != key.second) return std::nullopt;
    return GamePlace{games.files[seen.file], seen.line};
  }
  if (games.files.empty() || games.files.back() != path) games.files.push_back(path);
  games.firsts[at] = key.first;
  seen = {key.second, static_cast<std::uint32_t>(games.files.size() - 1),
          static_cast<std::uint32_t>(line)};
  ++games.used;
  return std::nullopt;
}

}  // namespace scorby
