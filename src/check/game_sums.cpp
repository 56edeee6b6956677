#include "check/game_sums.h"

#include <string>
#include <vector>

#include "check/team_line_check.h"

namespace scorby {

namespace {

// "AB 30, H 6" and "AB 31, H 7": the figures that differ, as each says them.
struct Difference {
  std::string ours;
  std::string theirs;
};

void differ(Difference& d, const char* name, long long ours, long long theirs) {
  if (ours == theirs) return;
  const char* comma = d.ours.empty() ? "" : ", ";
  d.ours += format_text("%s%s %lld", comma, name, ours);
  d.theirs += format_text("%s%s %lld", comma, name, theirs);
}

void compare_totals(const GameClubs& clubs, const LineupSums& lineups, FindingLog& log) {
  static const char* const kNames[] = {"AB", "R", "H", "BI"};
  for (int side = 0; side < 2; ++side) {
    const std::optional<LineupFigures>& totals = lineups.totals[static_cast<std::size_t>(side)];
    if (!totals) continue;
    const LineupFigures& entries = lineups.entries[static_cast<std::size_t>(side)];
    Difference d;
    for (std::size_t i = 0; i < 4; ++i) differ(d, kNames[i], entries[i], (*totals)[i]);
    if (d.ours.empty()) continue;
    add_finding(log, lineups.totals_line,
                format_text("the entries of %s add up to %s, its TOTALS say %s: scorby counts "
                            "the entries",
                            club_name(clubs, side).c_str(), d.ours.c_str(), d.theirs.c_str()));
  }
}

// One place of a box score that gives a side's runs.
struct RunsSource {
  const char* name;
  std::optional<long long> runs;
  long long line;
};
using RunsSources = std::array<RunsSource, 4>;

RunsSources runs_sources(const GameSums& game, std::size_t s) {
  const LineupSums& lineups = game.lineups;
  const LineScoreFigures& line_score = game.line_score;
  std::optional<long long> totals_runs;
  if (lineups.totals[s]) totals_runs = (*lineups.totals[s])[1];
  return {{{"on the team line", game.team_line.scores[s], game.team_line.line},
           {"in the line score's innings", line_score.sides[s].innings, line_score.lines[s]},
           {"as the line score's total", line_score.sides[s].runs, line_score.lines[s]},
           {"in TOTALS", totals_runs, lineups.totals_line}}};
}

// The first source that gives another figure than most of them do; nullptr
// when they agree.
const RunsSource* odd_source(const RunsSources& sources) {
  const auto votes = [&sources](long long runs) {
    int n = 0;
    for (const RunsSource& source : sources) n += source.runs == runs ? 1 : 0;
    return n;
  };
  std::optional<long long> most;
  for (const RunsSource& source : sources) {
    if (source.runs && (!most || votes(*source.runs) > votes(*most))) most = source.runs;
  }
  for (const RunsSource& source : sources) {
    if (source.runs && source.runs != most) return &source;
  }
  return nullptr;
}

void compare_runs(const GameSums& game, FindingLog& log) {
  for (std::size_t side = 0; side < 2; ++side) {
    const RunsSources sources = runs_sources(game, side);
    const RunsSource* odd = odd_source(sources);
    if (odd == nullptr) continue;
    std::string said;
    for (const RunsSource& source : sources) {
      if (!source.runs) continue;
      said += format_text("%s%lld %s", said.empty() ? "" : ", ", *source.runs, source.name);
    }
    add_finding(log, odd->line,
                format_text("the runs of %s disagree: %s; scorby reads none of these, it counts "
                            "the runs of the entries and the pitcher lines",
                            club_name(game.clubs, static_cast<int>(side)).c_str(), said.c_str()));
  }
}

void compare_decisions(const PitchingSums& pitching, FindingLog& log) {
  if (pitching.wins == 1 && pitching.losses == 1) return;
  const auto count = [](int n, const char* one, const char* many) {
    return n == 0 ? std::string("no ") + one : format_text("%d %s", n, n == 1 ? one : many);
  };
  add_finding(log, pitching.ip_line,
              format_text("the pitcher lines hold %s and %s, where a game has one of each: "
                          "scorby counts them as written",
                          count(pitching.wins, "win", "wins").c_str(),
                          count(pitching.losses, "loss", "losses").c_str()));
}

void compare_pitching(const GameSums& game, FindingLog& log) {
  const PitchingSums& pitching = game.pitching;
  const NotedSums& noted = game.noted;
  const auto club = [&game](int side) { return club_name(game.clubs, side); };
  for (int side = 0; side < 2; ++side) {
    const auto s = static_cast<std::size_t>(side);
    const auto o = static_cast<std::size_t>(1 - side);
    const PitchedFigures& p = pitching.pitched[s];
    const long long line =
        pitching.heading_lines[s] != 0 ? pitching.heading_lines[s] : pitching.ip_line;
    if (const std::optional<LineupFigures>& totals = game.lineups.totals[o]) {
      Difference d;
      differ(d, "H", p.h, (*totals)[2]);
      differ(d, "R", p.r, (*totals)[1]);
      if (!d.ours.empty()) {
        add_finding(log, line,
                    format_text("the pitchers of %s allowed %s, the TOTALS of %s say %s: scorby "
                                "counts the pitcher lines",
                                club(side).c_str(), d.ours.c_str(), club(1 - side).c_str(),
                                d.theirs.c_str()));
      }
    }
    Difference d;
    if (noted.pitching_notes) {
      differ(d, "SO", p.so, noted.so[o]);
      differ(d, "BB", p.bb, noted.bb[o]);
    }
    differ(d, "HR", p.hr, noted.hr[o]);
    if (!d.ours.empty()) {
      add_finding(
          log, line,
          format_text("the pitchers of %s have %s, the notes credit the batters of %s "
                      "with %s: scorby counts both, so its batting and pitching reports disagree",
                      club(side).c_str(), d.ours.c_str(), club(1 - side).c_str(),
                      d.theirs.c_str()));
    }
  }
}

}  // namespace

std::string club_name(const GameClubs& clubs, int side) {
  return city_name(clubs.teams->rows[clubs.rows[static_cast<std::size_t>(side)]]);
}

void compare_game(const GameSums& game, FindingLog& log) {
  compare_totals(game.clubs, game.lineups, log);
  compare_runs(game, log);
  if (game.pitching.ip_line == 0) return;  // the game never reached its pitching lines
  compare_decisions(game.pitching, log);
  compare_pitching(game, log);
}

}  // namespace scorby
