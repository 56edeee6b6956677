#include "league_figures/game_copies.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "scan/game_header.h"
#include "text/line_reader.h"
#include "text/text_file.h"
#include "text/token_line.h"

namespace scorby {

namespace {

constexpr int kFileBits = 24;  // a run of more files tells no copy in the later ones
constexpr std::uint64_t kFileMask = (std::uint64_t{1} << kFileBits) - 1;

}  // namespace

std::optional<FoundGame> find_game(const std::string& path, long long from, std::uint64_t hash,
                                   std::uint64_t mask) {
  int error = 0;
  bool regular = false;
  std::FILE* file = open_text_file(path, error, regular);
  if (file == nullptr) return std::nullopt;
  LineReader reader(file);
  reader.short_read = regular ? ShortRead::kEndsData : ShortRead::kMaybeMore;
  GameHeader header;
  int section = kLeagueHeading;
  std::optional<FoundGame> game;
  GameHash game_hash;
  TokenLine line;
  std::optional<FoundGame> found;
  for (long long number = 1; read_token_line(reader, line) >= 0; ++number) {
    if (line.count == 0) continue;
    if (section == kLeagueHeading) {
      parse_league_heading(header, line, section);
    } else if (!game) {
      parse_team_line(header, line, section);
      if (section != kTeamLine) {
        game.emplace().line = number;
        game_hash = GameHash{};
      }
    }
    if (!game) continue;
    game_hash.add(line.raw);
    game->lines.emplace_back(compared_line(line.raw));
    if (line.token(1) != "UMPIRES") continue;
    if (game->line >= from && (game_hash.value & mask) == (hash & mask)) {
      found = std::move(game);
      break;
    }
    game.reset();
    section = kTeamLine;
  }
  std::fclose(file);
  return found;
}

void GameCopies::file_begun(std::string_view path) {
  paths_.push_back(path);
  reading_.reset();
}

void GameCopies::game_begun(long long line) {
  reading_.emplace();
  team_line_ = line;
}

void GameCopies::game_line(std::string_view raw) {
  if (reading_) reading_->add(raw);
}

std::optional<GameReadTwice> GameCopies::game_ended() {
  if (!reading_ || paths_.size() == 0) return std::nullopt;
  const std::uint64_t hash = reading_->value;
  reading_.reset();
  const std::uint64_t file = paths_.size() - 1;
  if (file + 1 > kFileMask) return std::nullopt;
  const std::uint64_t high = ~kFileMask;
  std::optional<FoundGame> again;
  for (const std::uint64_t e : games_.agreeing(hash, high)) {
    // The game just read is found again in its file first: the copy a
    // hash agrees with is then compared line by line.
    const std::string earlier_path = paths_[(e & kFileMask) - 1];
    if (!again) again = find_game(paths_[file], team_line_, hash, high);
    const std::optional<FoundGame> earlier = find_game(earlier_path, 1, hash, high);
    if (again && earlier && earlier->lines == again->lines) {
      return GameReadTwice{{earlier_path, earlier->line}, {paths_[file], again->line}};
    }
  }
  games_.insert((hash & high) | (file + 1));
  return std::nullopt;
}

}  // namespace scorby
