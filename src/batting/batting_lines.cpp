#include "batting/batting_lines.h"

#include <cstdio>

#include "registry/registry.h"
#include "scan/scan_observer.h"
#include "text/token_text.h"

namespace scorby {

namespace {

bool one_digit(std::string_view token) { return token.size() == 1 && digit_led(token); }

// Handles the entry that starts at token `start` for the club at `row`.
// Returns the token after its fourth figure, or 0 when the rest of the
// line is to be dropped.
int handle_entry(ScanContext& ctx, const TokenLine& line, int start, int row) {
  int words = 0;
  for (int candidate = 3; candidate <= 5; ++candidate) {
    if (one_digit(line.token(start + candidate - 1))) {
      words = candidate - 2;
      break;
    }
  }
  if (words == 0) {
    const std::string_view e1 = line.token(start), e2 = line.token(start + 1),
                           e3 = line.token(start + 2);
    std::fprintf(ctx.err, "Unknown lineup name on line %lld in %s: %.*s %.*s %.*s.\n",
                 ctx.line_number, ctx.path.c_str(), static_cast<int>(e1.size()), e1.data(),
                 static_cast<int>(e2.size()), e2.data(), static_cast<int>(e3.size()), e3.data());
    if (ctx.observer != nullptr) ctx.observer->lineup_dropped(ctx, line, start);
    return 0;
  }
  const int last_at = start + words - 1;
  const std::string_view first = words >= 2 ? line.token(last_at - 1) : std::string_view();
  const std::string_view last = line.token(last_at);

  const std::string_view club = ctx.teams->rows[row].abbreviation;
  Batter* batter = find_batter(*ctx.registry, first, last, ctx.league, NameMatch::kExact);
  Creation creation = Creation::kFound;
  if (batter == nullptr) {
    batter = add_batter_for_line(ctx, first, last, club);
    if (batter == nullptr) {
      if (ctx.observer != nullptr) ctx.observer->lineup_dropped(ctx, line, start);
      return 0;
    }
    creation = Creation::kCreated;
  }
  count_appearance(*batter, ctx.game, club);
  const int figures = last_at + 2;
  set_field(batter->pos, line.token(last_at + 1));
  add_to(batter->ab, number_value(line.token(figures)));
  add_to(batter->r, number_value(line.token(figures + 1)));
  add_to(batter->h, number_value(line.token(figures + 2)));
  add_to(batter->bi, number_value(line.token(figures + 3)));
  if (ctx.observer != nullptr) {
    ctx.observer->lineup_entry(ctx, line, {start, figures, row, batter, creation});
  }
  return figures + 4;
}

}  // namespace

bool is_lineup_heading(const TokenLine& line) {
  return line.token(2) == "AB" || line.token(3) == "AB";
}

void parse_batting_line(ScanContext& ctx, const TokenLine& line, int& section) {
  if (is_lineup_heading(line)) return;
  if (line.token(1) == "TOTALS") {
    section = kLineScore;
    return;
  }
  if (line.count < 6) return;
  const int next = handle_entry(ctx, line, 1, ctx.visiting);
  if (next == 0) return;
  if (line.count - next + 1 >= 4) handle_entry(ctx, line, next, ctx.home);
}

}  // namespace scorby
