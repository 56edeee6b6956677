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

constexpr int kFileBits = 20;  // a run of more files tells no copy in the later ones
constexpr std::uint64_t kFileMask = (std::uint64_t{1} << kFileBits) - 1;
// An entry holds the hash's top bits above its file's number.
constexpr int kHashShift = 64 - HashShards::kEntryBits;
constexpr std::uint64_t kHashKept = ~((std::uint64_t{1} << (kHashShift + kFileBits)) - 1);

std::uint64_t entry_of(std::uint64_t hash, std::uint64_t file) {
  return ((hash & kHashKept) >> kHashShift) | file;
}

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
    if (game->line >= from && (game_hash.value() & mask) == (hash & mask)) {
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

// Once the first lines tell where the game is kept, what looking it up
// reads is fetched ahead a step a line: each step reads what the one
// before fetched.
void GameCopies::game_line(std::string_view raw) {
  if (!reading_) return;
  reading_->add(raw);
  const int step = reading_->lines - GameHash::kEarlyLines;
  if (step >= 0 && step < HashShards::kFetchSteps) {
    games_.fetch_ahead(entry_of(reading_->early & GameHash::kEarlyMask, 0), step);
  }
}

std::optional<GameReadTwice> GameCopies::game_ended() {
  if (!reading_ || paths_.size() == 0) return std::nullopt;
  const std::uint64_t hash = reading_->value();
  reading_.reset();
  const std::uint64_t file = paths_.size() - 1;
  if (file + 1 > kFileMask) return std::nullopt;
  const std::uint64_t high = entry_of(kHashKept, 0);
  std::optional<FoundGame> again;
  for (const std::uint64_t e : games_.agreeing(entry_of(hash, 0), high)) {
    // The game just read is found again in its file first: the copy a
    // hash agrees with is then compared line by line.
    const std::string earlier_path = paths_[(e & kFileMask) - 1];
    if (!again) again = find_game(paths_[file], team_line_, hash, kHashKept);
    const std::optional<FoundGame> earlier = find_game(earlier_path, 1, hash, kHashKept);
    if (again && earlier && earlier->lines == again->lines) {
      return GameReadTwice{{earlier_path, earlier->line}, {paths_[file], again->line}};
    }
  }
  games_.insert(entry_of(hash, file + 1));
  return std::nullopt;
}

}  // namespace scorby
