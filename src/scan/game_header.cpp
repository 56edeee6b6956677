#include "scan/game_header.h"

#include "text/token_text.h"

namespace scorby {

std::uint8_t league_of_heading(const TokenLine& line) {
  const std::string_view first = line.token(1);
  if (equals_folded(first, "NATIONAL")) return kNationalLeague;
  if (equals_folded(first, "American")) return kAmericanLeague;
  return kNoLeague;
}

void parse_league_heading(ScanContext& ctx, const TokenLine& line, int& section) {
  const std::uint8_t league = league_of_heading(line);
  if (league == kNoLeague) return;
  ctx.league = league;
  ctx.teams = league == kNationalLeague ? &kNationalLeagueTable : &kAmericanLeagueTable;
  section = kTeamLine;
}

int find_city(const TeamTable& table, const TokenLine& line, int pos, int& last) {
  if (!line.has(pos)) return -1;
  for (int row = 0; row < table.size; ++row) {
    const TeamEntry& team = table.rows[row];
    if (!equals_folded(team.city1, line.token(pos))) continue;
    if (team.city2.empty()) {
      last = pos;
      return row;
    }
    if (line.has(pos + 1) && equals_folded(team.city2, line.token(pos + 1))) {
      last = pos + 1;
      return row;
    }
  }
  return -1;
}

void parse_team_line(ScanContext& ctx, const TokenLine& line, int& section) {
  if (line.count < 5 || ctx.teams == nullptr) return;
  int last = 0;
  const int visiting = find_city(*ctx.teams, line, 1, last);
  if (visiting < 0) return;
  ctx.visiting = visiting;
  const int home = find_city(*ctx.teams, line, last + 3, last);
  if (home < 0) return;
  ctx.home = home;
  ++ctx.game;
  section = kBattingLines;
}

void parse_line_score(ScanContext& ctx, const TokenLine& line, int& section) {
  if (ctx.teams == nullptr || !ctx.teams->holds(ctx.home)) return;
  if (equals_folded(line.token(1), ctx.teams->rows[ctx.home].city1)) section = kBattingNotes;
}

}  // namespace scorby
