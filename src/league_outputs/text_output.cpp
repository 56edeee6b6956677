#include "league_outputs/text_output.h"

#include <algorithm>
#include <string>

#include "calendar/day_count.h"
#include "league_figures/standings.h"
#include "league_files/moves.h"
#include "league_outputs/csv_writer.h"
#include "reports/batting_report.h"
#include "reports/pitching_report.h"

namespace scorby {

namespace {

void print_gone_note(const Window& window, std::FILE* out) {
  std::fprintf(out, "%s\n", gone_note(window).c_str());
}

void print_moves(const TeamLedger& ledger, const Window& window, std::FILE* out) {
  const std::vector<const Move*> moves = moves_within(ledger, window);
  std::fputs(moves.empty() ? "\nNo moves\n" : "\nMoves\n", out);
  for (const Move* move : moves) {
    std::fprintf(out, "%s %s\n", iso_date(move->date).c_str(), move_text(*move).c_str());
  }
}

void print_section(const LeagueFigures& league, std::size_t t, std::FILE* out) {
  const RosteredTeam& team = league.teams[t];
  const TeamFigures& figures = league.figures[t];
  std::fprintf(out, "Team %s\n", team.team.name.c_str());
  if (team.batting) {
    print_batting_lines(report_lines(figures.batting, kGoneMark), out);
    if (any_gone(figures.batting)) print_gone_note(league.window, out);
  }
  if (team.pitching) {
    print_pitching_lines(report_lines(figures.pitching, kGoneMark), out);
    if (any_gone(figures.pitching)) print_gone_note(league.window, out);
  }
  if (league.with_moves) print_moves(league.ledgers[t], league.window, out);
  std::fputc('\f', out);
}

void write_row_of(std::FILE* out, const std::string& team, const RosterEntry* player,
                  const Batter* figures, const RowDates* dates) {
  write_batting_row(out, team, player, figures, dates);
}

void write_row_of(std::FILE* out, const std::string& team, const RosterEntry* player,
                  const Pitcher* figures, const RowDates* dates) {
  write_pitching_row(out, team, player, figures, dates);
}

// A row for each stint of each player, its days in it when the table has
// them.
template <class Record>
void write_rows(std::FILE* out, const std::string& team, const RosterFigures<Record>& players,
                DateColumns columns) {
  for (const PlayerFigures<Record>& p : players) {
    for (const StintFigures<Record>& s : p.stints) {
      const RowDates dates = row_dates(s.from, s.to);
      write_row_of(out, team, p.player, p.record != nullptr ? &s.figures : nullptr,
                   columns == DateColumns::kWith ? &dates : nullptr);
    }
  }
}

}  // namespace

std::string gone_note(const Window& window) {
  std::string note = std::string(kGoneMark) + " no longer on the team";
  if (window.last) note += " on " + iso_date(*window.last);
  return note;
}

std::vector<const Move*> moves_within(const TeamLedger& ledger, const Window& window) {
  std::vector<const Move*> moves;
  for (const Move* move : ledger.moves) {
    if (window.holds(move->date)) moves.push_back(move);
  }
  return moves;
}

RankedTeams ranked_teams(const LeagueFigures& league) {
  RankedTeams ranked;
  for (std::size_t t = 0; t < league.teams.size(); ++t) {
    const RosteredTeam& team = league.teams[t];
    if (is_ranked(team)) {
      ranked.teams.push_back(t);
      ranked.totals.push_back(team_totals(team.team.name, league.figures[t]));
    } else {
      ranked.left_out.push_back({team.team.name, unranked_reason(team)});
    }
  }
  return ranked;
}

std::vector<std::string> names_of(const LeagueFigures& league,
                                  const std::vector<std::size_t>& teams) {
  std::vector<std::string> names;
  names.reserve(teams.size());
  for (const std::size_t t : teams) names.push_back(league.teams[t].team.name);
  return names;
}

void print_league(const LeagueFigures& league, std::FILE* out) {
  const RankedTeams ranked = ranked_teams(league);
  print_standings(out, rank_teams(ranked.totals, league.categories), league.categories,
                  ranked.left_out, league.name);
  std::fputc('\f', out);
  for (std::size_t t = 0; t < league.teams.size(); ++t) print_section(league, t, out);
}

void print_league_csv(const LeagueFigures& league, std::FILE* out) {
  const DateColumns columns = league.dated ? DateColumns::kWith : DateColumns::kWithout;
  write_csv_header(out, columns);
  for (std::size_t t = 0; t < league.teams.size(); ++t) {
    write_rows(out, league.teams[t].team.name, league.figures[t].batting, columns);
    write_rows(out, league.teams[t].team.name, league.figures[t].pitching, columns);
  }
}

}  // namespace scorby
