/*
 * Turns a league's figures into the text report or the CSV of stints, and holds the helpers for
 * ranking, naming and dating moves that this output builds on. A team is known by its place in
 * league.teams, which also indexes the ledgers, figures and cap dates; RankedTeams has a shorter
 * numbering of its own, and its teams vector leads back to the league's. Standings and gaps are
 * both figured from one RankedTeams, which has to stay alive while they are in use. The text
 * report then goes through the teams' sections, and the free agents come last.
 */
#include "league_outputs/text_output.h"

#include <algorithm>
#include <string>

#include "calendar/day_count.h"
#include "league_figures/standings.h"
#include "league_files/moves.h"
#include "league_outputs/csv_writer.h"
#include "league_outputs/gaps_output.h"
#include "reports/batting_report.h"
#include "reports/pitching_report.h"

namespace scorby {

namespace {

void print_notes(const std::vector<std::string>& notes, std::FILE* out) {
  for (const std::string& note : notes) std::fprintf(out, "%s\n", note.c_str());
}

// Lists what moves_within picks for team t; the heading itself says so when the window holds none.
void print_moves(const LeagueFigures& league, std::size_t t, std::FILE* out) {
  const std::vector<const Move*> moves = moves_within(league.ledgers[t], league.window);
  std::fputs(moves.empty() ? "\nNo moves\n" : "\nMoves\n", out);
  for (const Move* move : moves) std::fprintf(out, "%s\n", listed_move(league, t, *move).c_str());
}

// The one index t reads teams, figures and, for the moves, ledgers, so those vectors must run
// parallel. A report is skipped when the team has no such side, and its notes go with it.
void print_section(const LeagueFigures& league, std::size_t t, std::FILE* out) {
  const RosteredTeam& team = league.teams[t];
  const TeamFigures& figures = league.figures[t];
  std::fprintf(out, "Team %s\n", team.team.name.c_str());
  if (team.batting) {
    print_batting_lines(report_lines(figures.batting, kPlayerMarks), out);
    print_notes(mark_notes(figures.batting, league.window), out);
  }
  if (team.pitching) {
    print_pitching_lines(report_lines(figures.pitching, kPlayerMarks), out);
    print_notes(mark_notes(figures.pitching, league.window), out);
  }
  if (league.with_moves) print_moves(league, t, out);
  std::fputc('\f', out);
}

// These two overloads let the row templates below serve batters and pitchers alike: the type of
// the figures picks the writer. A null player stands for a free agent, null figures for a player
// without a record, and null dates for a table without date columns.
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
      // A player without a record still gets his rows, with null figures. The dates pointer refers
      // to a local of this pass of the loop, so it is good just for the call.
      write_row_of(out, team, p.player, p.record != nullptr ? &s.figures : nullptr,
                   columns == DateColumns::kWith ? &dates : nullptr);
    }
  }
}

void print_free_agents(const LeagueFigures& league, std::FILE* out) {
  std::fprintf(out, "%s\n", free_agents_heading(league.window).c_str());
  // Declared ahead of both calls, so that it is still alive while the lines made with it are
  // printed.
  std::vector<RosterEntry> entries;
  print_batting_lines(free_agent_lines(league.free_agents->batters, entries), out);
  print_pitching_lines(free_agent_lines(league.free_agents->pitchers, entries), out);
  std::fputc('\f', out);
}

template <class Record>
void write_free_agent_rows(std::FILE* out, const std::vector<const Record*>& players,
                           const RowDates* dates) {
  for (const Record* p : players) write_row_of(out, "", nullptr, p, dates);
}

}  // namespace

std::string free_agents_heading(const Window& window) {
  std::string heading = "Free agents";
  if (window.last) heading += " on " + iso_date(*window.last);
  return heading;
}

std::vector<std::string> mark_notes(bool any_gone, bool any_reserved, const Window& window) {
  // Built once for both notes; a window without a last date leaves it empty, and the notes then
  // end after their wording.
  const std::string on = window.last ? " on " + iso_date(*window.last) : "";
  std::vector<std::string> notes;
  if (any_gone) notes.push_back(std::string(kGoneMark) + " no longer on the team" + on);
  if (any_reserved) notes.push_back(std::string(kReserveMark) + " on reserve" + on);
  return notes;
}

std::vector<const Move*> moves_within(const TeamLedger& ledger, const Window& window) {
  std::vector<const Move*> moves;
  for (const Move* move : ledger.moves) {
    // The effective date decides, not the date written: a move dated 1981-05-21 that takes effect
    // on 1981-05-25 is left out of a window ending on the 24th. The result points into the ledger,
    // which must outlive it.
    if (window.holds(move->effective)) moves.push_back(move);
  }
  return moves;
}

std::vector<std::string> team_names(const LeagueFigures& league) {
  std::vector<std::string> names;
  names.reserve(league.teams.size());
  for (const RosteredTeam& t : league.teams) names.push_back(t.team.name);
  return names;
}

std::string dated_move_text(const Move& move, const std::string& text) {
  std::string dated = iso_date(move.effective) + " " + text;
  if (move.date != move.effective) dated += " (dated " + iso_date(move.date) + ")";
  return dated;
}

std::string listed_move(const LeagueFigures& league, std::size_t team, const Move& move) {
  // The names are a temporary that lasts until the whole expression is done, so they are there for
  // as long as the text is being put together.
  return dated_move_text(move, move_text(move, team, team_names(league)));
}

// Teams and totals grow together, so totals[i] belongs to league.teams[teams[i]]. Of three teams
// with the middle one unranked, teams is {0, 2} and totals[1] is that of the league's team 2. The
// left out keep their name and the reason.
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

std::vector<Standing> final_standings(const LeagueFigures& league, const RankedTeams& ranked) {
  return rank_teams(ranked.totals, league.categories, league.rules.minimums);
}

// Takes the same totals, categories and minimums as final_standings; a change to one of the two
// calls has to be made in the other, or the gaps would answer to a different ranking.
LeagueGaps final_gaps(const LeagueFigures& league, const RankedTeams& ranked) {
  return league_gaps(ranked.totals, league.categories, league.rules.minimums);
}

std::vector<std::string> cap_lines(const LeagueFigures& league) {
  std::vector<std::string> lines;
  const LeagueRules& rules = league.rules;
  // Bounded by both sizes, since cap_dates is empty when the league has no cap.
  for (std::size_t t = 0; t < rules.cap_dates.size() && t < league.teams.size(); ++t) {
    // Both optionals are read below, so a team is passed over unless there is a cap and a date on
    // which the team reached it.
    if (!rules.innings_cap || !rules.cap_dates[t]) continue;
    lines.push_back(league.teams[t].team.name + " reached the cap of " +
                    std::to_string(*rules.innings_cap) + " innings on " +
                    iso_date(*rules.cap_dates[t]));
  }
  return lines;
}

std::vector<std::string> rule_notes(const LeagueFigures& league,
                                    const std::vector<Standing>& standings) {
  std::vector<std::string> notes = minimum_lines(standings, league.rules.minimums);
  // The lines belong to a temporary that the loop keeps alive until its end, so their text can be
  // moved out instead of copied.
  for (std::string& line : cap_lines(league)) notes.push_back(std::move(line));
  return notes;
}

std::vector<std::string> names_of(const LeagueFigures& league,
                                  const std::vector<std::size_t>& teams) {
  std::vector<std::string> names;
  names.reserve(teams.size());
  for (const std::size_t t : teams) names.push_back(league.teams[t].team.name);
  return names;
}

void print_league(const LeagueFigures& league, std::FILE* out) {
  // Held for the whole report, because the standings and the gaps are both made from its totals.
  const RankedTeams ranked = ranked_teams(league);
  const std::vector<Standing> standings = final_standings(league, ranked);
  print_standings(out, standings, league.categories, ranked.left_out, league.name,
                  rule_notes(league, standings));
  std::fputc('\f', out);
  if (league.with_gaps) print_gaps(final_gaps(league, ranked), league.categories, out);
  for (std::size_t t = 0; t < league.teams.size(); ++t) print_section(league, t, out);
  if (league.free_agents != nullptr) print_free_agents(league, out);
}

void print_league_csv(const LeagueFigures& league, std::FILE* out) {
  // The gaps take the place of the stint rows: returning here, before the stint header is written,
  // keeps two tables with different columns out of one file.
  if (league.with_gaps) {
    const RankedTeams ranked = ranked_teams(league);  // what the gaps' standings point into
    print_gaps_csv(final_gaps(league, ranked), league.categories, out);
    return;
  }
  const DateColumns columns = league.dated ? DateColumns::kWith : DateColumns::kWithout;
  write_csv_header(out, columns);
  for (std::size_t t = 0; t < league.teams.size(); ++t) {
    write_rows(out, league.teams[t].team.name, league.figures[t].batting, columns);
    write_rows(out, league.teams[t].team.name, league.figures[t].pitching, columns);
  }
  if (league.free_agents == nullptr) return;
  // Free agents have no stints to take dates from, so their rows carry the window's own. The
  // pointer is null when the header was written without date columns, which keeps rows and header
  // the same width.
  const RowDates dates = row_dates(league.window.first, league.window.last);
  const RowDates* window = columns == DateColumns::kWith ? &dates : nullptr;
  write_free_agent_rows(out, league.free_agents->batters, window);
  write_free_agent_rows(out, league.free_agents->pitchers, window);
}

}  // namespace scorby
