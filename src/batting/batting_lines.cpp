/*
 * Adds the figures of a game's lineup lines to the batters in the registry. A line can hold two
 * entries side by side, the visiting club's and then the home club's. handle_entry reads one and
 * returns the token where the next would begin, so the second is found only through the first. The
 * totals line moves the section on to the line score.
 */
#include "batting/batting_lines.h"

#include <cstdint>
#include <cstdio>

#include "registry/registry.h"
#include "scan/scan_observer.h"
#include "text/token_text.h"

namespace scorby {

namespace {

bool one_digit(std::string_view token) { return token.size() == 1 && digit_led(token); }

// The figures of an entry: at bats, runs, hits, runs batted in.
constexpr int kFigures = 4;

void tell_rest(const RunSettings& run, const FileCursor& at, const TokenLine& line, int start,
               LineupRest why) {
  if (run.observer != nullptr) run.observer->lineup_rest(at, line, {start, why});
}

// Handles the entry that starts at token `start` for the club at `row`.
// Returns the token after its fourth figure, or 0 when the rest of the
// line is to be dropped.
int handle_entry(const RunSettings& run, const FileCursor& at, const GameHeader& game,
                 const TokenLine& line, int start, int row) {
  int words = 0;
  // The first one-digit token among the entry's third to fifth is taken as the at bats; the
  // position stands just before it and the name before that. With start 1, "Rice LF 4 1 2 0" has
  // its digit at token 3, so words is 1, figures is 3 and the return value is 7.
  for (int candidate = 3; candidate <= 5; ++candidate) {
    if (one_digit(line.token(start + candidate - 1))) {
      words = candidate - 2;
      break;
    }
  }
  if (words == 0) {
    const std::string_view e1 = line.token(start), e2 = line.token(start + 1),
                           e3 = line.token(start + 2);
    std::fprintf(run.err, "Unknown lineup name on line %lld in %s: %.*s %.*s %.*s.\n",
                 at.line_number, at.path.c_str(), static_cast<int>(e1.size()), e1.data(),
                 static_cast<int>(e2.size()), e2.data(), static_cast<int>(e3.size()), e3.data());
    tell_rest(run, at, line, start, LineupRest::kNoNameForm);
    return 0;
  }
  const int last_at = start + words - 1;
  // Of a three-word name the first word is passed over and the last two serve as first and last
  // name. A one-word name leaves the first name empty.
  const std::string_view first = words >= 2 ? line.token(last_at - 1) : std::string_view();
  const std::string_view last = line.token(last_at);

  const std::string_view club = game.teams->rows[row].abbreviation;
  Batter* batter = find_batter(*run.registry, first, last, game.league, NameMatch::kExact);
  Creation creation = Creation::kFound;
  if (batter == nullptr) {
    batter = add_batter_for_line(run, at, game, first, last, club);
    if (batter == nullptr) {
      tell_rest(run, at, line, start, LineupRest::kNoMemory);
      return 0;
    }
    creation = Creation::kCreated;
  }
  count_appearance(*batter, game.serial, club);
  const int figures = last_at + 2;
  set_field(batter->pos, line.token(last_at + 1));
  // Each figure added as it is read, as the optimiser likes it best.
  const std::int32_t ab = number_value(line.token(figures));
  add_to(batter->ab, ab);
  const std::int32_t r = number_value(line.token(figures + 1));
  add_to(batter->r, r);
  const std::int32_t h = number_value(line.token(figures + 2));
  add_to(batter->h, h);
  const std::int32_t bi = number_value(line.token(figures + 3));
  add_to(batter->bi, bi);
  if (run.observer != nullptr) {
    run.observer->lineup_entry(at, line, {start, figures, row, {ab, r, h, bi}, batter, creation});
  }
  return figures + kFigures;
}

}  // namespace

bool is_lineup_heading(const TokenLine& line) {
  return line.token(2) == "AB" || line.token(3) == "AB";
}

void parse_batting_line(const RunSettings& run, const FileCursor& at, const GameHeader& game,
                        const TokenLine& line, int& section) {
  if (is_lineup_heading(line)) return;
  if (line.token(1) == "TOTALS") {
    section = kLineScore;
    return;
  }
  // A one-word name, a position and four figures make six tokens, the shortest whole entry.
  if (line.count < 6) return;
  const int next = handle_entry(run, at, game, line, 1, game.visiting);
  if (next == 0 || next > line.count) return;
  // Fewer tokens than the four figures alone need cannot be a second entry: with 8 tokens and next
  // at 7, two are left and the home club gets nothing.
  if (line.count - next + 1 < kFigures) {
    tell_rest(run, at, line, next, LineupRest::kTooShort);
    return;
  }
  const int after = handle_entry(run, at, game, line, next, game.home);
  if (after != 0 && after <= line.count)
    tell_rest(run, at, line, after, LineupRest::kPastSecondEntry);
}

}  // namespace scorby
