#include "league_outputs/move_worth.h"

#include <algorithm>
#include <set>

#include "league_figures/standings.h"
#include "league_figures/team_figures.h"

namespace scorby {

namespace {

// Each ranked team's doubled points by category, then its total last, in
// the order of `ranked`.
std::vector<std::vector<int>> final_points(const LeagueFigures& league,
                                           const std::vector<std::size_t>& ranked) {
  const RankedTeams teams = ranked_teams(league);
  std::vector<std::vector<int>> points(ranked.size());
  for (const Standing& s : final_standings(league, teams)) {
    const auto at = static_cast<std::size_t>(s.team - teams.totals.data());
    std::vector<int>& line = points[at];
    line = s.half_points;
    line.push_back(s.total_half_points);
  }
  return points;
}

// The moves the ledgers took, inside the window, in the order they took
// effect; a trade once.
std::vector<const Move*> moves_taken(const LeagueFigures& league, const std::vector<Move>& moves) {
  std::set<const Move*> taken;
  for (const TeamLedger& ledger : league.ledgers) {
    for (const Move* move : moves_within(ledger, league.window)) taken.insert(move);
  }
  std::vector<const Move*> in_order;
  for (const Move& move : moves) {
    if (taken.count(&move) != 0) in_order.push_back(&move);
  }
  std::stable_sort(in_order.begin(), in_order.end(), takes_effect_before);
  return in_order;
}

// The teams' figures with these ledgers. A team whose ledger took the same
// moves as with every move has the same members and stints: its figures
// are those already known.
std::vector<TeamFigures> figures_without(const LeagueFigures& league,
                                         const std::vector<TeamLedger>& ledgers,
                                         const WorthSources& sources) {
  std::vector<TeamFigures> figures;
  figures.reserve(ledgers.size());
  for (std::size_t t = 0; t < ledgers.size(); ++t) {
    if (ledgers[t].moves == league.ledgers[t].moves) {
      figures.push_back(league.figures[t]);
    } else {
      const std::vector<std::optional<int>>& cap_dates = league.rules.cap_dates;
      figures.push_back(team_figures(sources.registry, ledgers[t], &sources.batters,
                                     &sources.pitchers, league.window, sources.cap,
                                     cap_dates.empty() ? std::nullopt : cap_dates[t]));
    }
  }
  return figures;
}

}  // namespace

void want_moved_players(const std::vector<Move>& moves, DatedRecords<Batter>& batters,
                        DatedRecords<Pitcher>& pitchers) {
  for (const Move& move : moves) {
    if (move.side == Side::kBatting) {
      batters.want(move.player, move.effective);
    } else {
      pitchers.want(move.player, move.effective);
    }
  }
}

MovesWorth moves_worth(const LeagueFigures& league, const WorthSources& sources) {
  MovesWorth worth;
  worth.teams = ranked_teams(league).teams;
  const std::vector<std::vector<int>> with_all = final_points(league, worth.teams);
  for (const Move* move : moves_taken(league, sources.moves)) {
    std::vector<MoveMessage> unheard;  // told already, for the ledgers with every move
    const std::vector<TeamLedger> ledgers =
        keep_ledgers(sources.rosters, sources.moves, sources.teams, unheard, move);
    const std::vector<TeamFigures> figures = figures_without(league, ledgers, sources);
    // The same league but for the ledgers and the figures they give.
    const LeagueFigures without{league.teams,      ledgers,       figures,
                                league.categories, league.window, league.dated,
                                league.with_moves, league.rules,  league.free_agents,
                                league.with_gaps,  league.name};
    const std::vector<std::vector<int>> points = final_points(without, worth.teams);
    MoveWorth change{move, {}, {}};
    for (std::size_t t = 0; t < points.size(); ++t) {
      std::vector<int> line(points[t].size());
      for (std::size_t c = 0; c < line.size(); ++c) line[c] = with_all[t][c] - points[t][c];
      change.total_half_points.push_back(line.back());
      line.pop_back();
      change.half_points.push_back(std::move(line));
    }
    worth.moves.push_back(std::move(change));
  }
  return worth;
}

}  // namespace scorby
