#include "check/repeated_games.h"

#include <functional>

#include "check/findings.h"

namespace scorby {

namespace {

// FNV-1a, independent of the standard library's hash.
std::uint64_t second_hash(const std::string& key) {
  std::uint64_t hash = 0xCBF29CE484222325ULL;
  for (const char c : key) {
    hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
  }
  return hash;
}

std::string words(const std::string& text) {
  std::string joined;
  bool blank = true;
  for (const char c : text) {
    const bool space = c == ' ' || c == '\t';
    if (!space && blank && !joined.empty()) joined += ' ';
    if (!space) joined += c;
    blank = space;
  }
  return joined;
}

}  // namespace

std::string game_key(int league, int visiting, int home, std::optional<int> date,
                     const std::string& visiting_innings, const std::string& home_innings) {
  return format_text("%d %d %d %d|", league, visiting, home, date.value_or(0)) +
         words(visiting_innings) + "|" + words(home_innings);
}

std::optional<GamePlace> repeated_game(RepeatedGames& games, const std::string& key,
                                       const std::string& path, long long line) {
  const std::uint64_t check = second_hash(key);
  const auto [at, added] = games.seen.try_emplace(std::hash<std::string>{}(key));
  RepeatedGames::Seen& seen = at->second;
  if (!added) {
    if (seen.check != check) return std::nullopt;  // another game of the same first hash
    return GamePlace{games.files[seen.file], seen.line};
  }
  if (games.files.empty() || games.files.back() != path) games.files.push_back(path);
  seen = {check, static_cast<std::uint32_t>(games.files.size() - 1), line};
  return std::nullopt;
}

}  // namespace scorby
