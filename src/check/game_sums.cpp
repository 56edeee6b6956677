#include "check/game_sums.h"

#include <algorithm>
#include <string>
#include <vector>

#include "check/team_line_check.h"
#include "registry/folded_name.h"
#include "scan/scan_observer.h"
#include "text/closest_names.h"
#include "text/token_text.h"

namespace scorby {

namespace {

// The first of `players` whose last name is a byte away from `last`.
template <typename Player, typename LastName>
const Player* near_by_last(const std::vector<Player>& players, std::string_view last,
                           LastName last_name) {
  const std::string_view cut = cut_name(last);
  if (cut.size() < kNearFrom) return nullptr;
  for (const Player& p : players) {
    const std::string_view name = last_name(p);
    if (!equals_folded(cut, name) && one_edit_apart(cut, name)) return &p;
  }
  return nullptr;
}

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

// The finding of a side's entries that disagree with its TOTALS.
[[gnu::cold]] void report_totals(const GameClubs& clubs, const LineupSums& lineups, int side,
                                 GameFaults& faults, FindingLog& log) {
  static const char* const kNames[] = {"AB", "R", "H", "BI"};
  const LineupFigures& totals = *lineups.totals[static_cast<std::size_t>(side)];
  const LineupFigures& entries = lineups.entries[static_cast<std::size_t>(side)];
  Difference d;
  for (std::size_t i = 0; i < 4; ++i) differ(d, kNames[i], entries[i], totals[i]);
  const long long cause = cause_of(faults, side, kEntryFigures);
  if (cause == 0) note_fault(faults, lineups.totals_line, side, kTotalsFigures);
  add_finding(log, FindingKind::kTotals, lineups.totals_line,
              format_text("the entries of %s add up to %s, its TOTALS say %s: scorby counts "
                          "the entries",
                          club_name(clubs, side).c_str(), d.ours.c_str(), d.theirs.c_str()),
              cause);
}

// The entries of each side against its TOTALS. TOTALS that disagree with
// entries that no fault upsets are the fault themselves.
void compare_totals(const GameClubs& clubs, const LineupSums& lineups, GameFaults& faults,
                    FindingLog& log) {
  for (int side = 0; side < 2; ++side) {
    const std::optional<LineupFigures>& totals = lineups.totals[static_cast<std::size_t>(side)];
    if (totals && *totals != lineups.entries[static_cast<std::size_t>(side)]) {
      report_totals(clubs, lineups, side, faults, log);
    }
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

// The runs that most of the sources give (the first of them, of a tie);
// none when no source gives any.
std::optional<long long> most_said(const RunsSources& sources) {
  // Nearly always the sources that give the runs give the same.
  std::optional<long long> first;
  bool agree = true;
  for (const RunsSource& source : sources) {
    if (!source.runs) continue;
    if (!first) first = source.runs;
    agree = agree && *source.runs == *first;
  }
  if (agree) return first;
  const auto votes = [&sources](long long runs) {
    int n = 0;
    for (const RunsSource& source : sources) n += source.runs == runs ? 1 : 0;
    return n;
  };
  std::optional<long long> most;
  for (const RunsSource& source : sources) {
    if (source.runs && (!most || votes(*source.runs) > votes(*most))) most = source.runs;
  }
  return most;
}

// Each side's places that give its runs, and the runs most of them give.
struct GameRuns {
  std::array<RunsSources, 2> sources;
  std::array<std::optional<long long>, 2> most;
};

GameRuns game_runs(const GameSums& game) {
  GameRuns runs{{runs_sources(game, kVisiting), runs_sources(game, kHome)}, {}};
  for (std::size_t side = 0; side < 2; ++side) runs.most[side] = most_said(runs.sources[side]);
  return runs;
}

// The first source that gives another figure than most of them do; nullptr
// when they agree.
const RunsSource* odd_source(const RunsSources& sources, const std::optional<long long>& most) {
  for (const RunsSource& source : sources) {
    if (source.runs && source.runs != most) return &source;
  }
  return nullptr;
}

void compare_runs(const GameSums& game, const GameRuns& runs, FindingLog& log) {
  for (std::size_t side = 0; side < 2; ++side) {
    const RunsSources& sources = runs.sources[side];
    const RunsSource* odd = odd_source(sources, runs.most[side]);
    if (odd == nullptr) continue;
    std::string said;
    for (const RunsSource& source : sources) {
      if (!source.runs) continue;
      said += format_text("%s%lld %s", said.empty() ? "" : ", ", *source.runs, source.name);
    }
    add_finding(log, FindingKind::kRuns, odd->line,
                format_text("the runs of %s disagree: %s; scorby reads none of these, it counts "
                            "the runs of the entries and the pitcher lines",
                            club_name(game.clubs, static_cast<int>(side)).c_str(), said.c_str()));
  }
}

// The side that won by the runs that most places of the box score give;
// -1 for a tie or when they give none.
int winning_side(const GameRuns& runs) {
  const std::optional<long long>& visiting = runs.most[kVisiting];
  const std::optional<long long>& home = runs.most[kHome];
  if (!visiting || !home || *visiting == *home) return -1;
  return *home > *visiting ? kHome : kVisiting;
}

// The findings on the decisions of pitcher lines, and the earliest line
// among them: a decision on a wrong line explains a count of decisions
// that is wrong.
struct DecisionFindings {
  FindingLog& log;
  long long cause;  // of them all
  long long first_line = 0;

  void report(long long line, std::string message) {
    add_finding(log, FindingKind::kDecisions, line, std::move(message), cause);
    first_line = earlier_cause(first_line, line);
  }
};

// The decision of one pitcher line against the side that won (-1: none),
// and a save against the game's first save and its winner.
void check_decision(const GameCast::Pitched& p, const GameSums& game, const GameCast& cast,
                    int winner, const GameCast::Pitched*& save, DecisionFindings& findings) {
  const auto name = [&p] { return full_name(p.pitcher->first, p.pitcher->last); };
  const bool won = p.side == winner;
  if (winner >= 0 && won == (p.decision == kLossLetter)) {
    const char* what = p.decision == kWinLetter    ? "win"
                       : p.decision == kLossLetter ? "loss"
                                                   : "save";
    findings.report(p.line,
                    format_text("the %s of %s goes to %s, which %s the game: scorby counts it as "
                                "written",
                                what, name().c_str(), club_name(game.clubs, p.side).c_str(),
                                won ? "won" : "lost"));
  }
  if (p.decision != kSaveLetter) return;
  if (save != nullptr) {
    findings.report(p.line, format_text("a second save in the game (the first is on line %lld): "
                                        "scorby counts both",
                                        save->line));
  } else {
    save = &p;
  }
  const bool winner_saved = std::any_of(
      cast.pitchers.begin(), cast.pitchers.end(),
      [&p](const auto& w) { return w.decision == kWinLetter && w.pitcher == p.pitcher; });
  if (winner_saved) {
    findings.report(p.line, format_text("%s has both the win and the save: scorby counts both",
                                        name().c_str()));
  }
}

void compare_decisions(const GameSums& game, const GameCast& cast, int winner, FindingLog& log) {
  DecisionFindings findings{log, cause_of(game.faults, kBothSides, kDecisions)};
  const GameCast::Pitched* save = nullptr;
  for (const GameCast::Pitched& p : cast.pitchers) {
    if (p.decision != '\0') check_decision(p, game, cast, winner, save, findings);
  }
  const PitchingSums& pitching = game.pitching;
  if (pitching.wins == 1 && pitching.losses == 1) return;
  const auto count = [](int n, const char* one, const char* many) {
    return n == 0 ? std::string("no ") + one : format_text("%d %s", n, n == 1 ? one : many);
  };
  add_finding(log, FindingKind::kDecisions, pitching.ip_line,
              format_text("the pitcher lines hold %s and %s, where a game has one of each: "
                          "scorby counts them as written",
                          count(pitching.wins, "win", "wins").c_str(),
                          count(pitching.losses, "loss", "losses").c_str()),
              earlier_cause(findings.cause, findings.first_line));
}

// The line of a side's pitchers' findings: their heading, or the IP line.
long long pitchers_line(const PitchingSums& pitching, std::size_t side) {
  return pitching.heading_lines[side] != 0 ? pitching.heading_lines[side] : pitching.ip_line;
}

// The fault that upsets a side's pitcher lines; for a side without a
// heading, any fault of the pitching lines.
long long pitched_cause(const GameSums& game, int side) {
  const bool headed = game.pitching.heading_lines[static_cast<std::size_t>(side)] != 0;
  return cause_of(game.faults, headed ? side : kBothSides, kPitchedFigures);
}

// The findings of a side's pitchers whose H and R disagree with the other
// side's TOTALS, or whose SO, BB and HR with what the notes credit the
// other side's batters with.
[[gnu::cold]] void report_pitching(const GameSums& game, int side, FindingLog& log) {
  const auto club = [&game](int of) { return club_name(game.clubs, of); };
  const auto s = static_cast<std::size_t>(side);
  const auto o = 1 - s;
  const PitchedFigures& p = game.pitching.pitched[s];
  const NotedSums& noted = game.noted;
  const long long line = pitchers_line(game.pitching, s);
  // Each finding follows from a fault of the side's pitcher lines or of
  // the other side's `scope`.
  const auto report = [&](FindingKind kind, std::string message, unsigned scope) {
    add_finding(log, kind, line, std::move(message),
                earlier_cause(pitched_cause(game, side), cause_of(game.faults, 1 - side, scope)));
  };
  if (const std::optional<LineupFigures>& totals = game.lineups.totals[o]) {
    Difference d;
    differ(d, "H", p.h, (*totals)[2]);
    differ(d, "R", p.r, (*totals)[1]);
    if (!d.ours.empty()) {
      report(
          FindingKind::kPitchedVsTotals,
          format_text("the pitchers of %s allowed %s, the TOTALS of %s say %s: scorby counts "
                      "the pitcher lines",
                      club(side).c_str(), d.ours.c_str(), club(1 - side).c_str(), d.theirs.c_str()),
          kTotalsFigures);
    }
  }
  Difference d;
  if (noted.pitching_notes) {
    differ(d, "SO", p.so, noted.so[o]);
    differ(d, "BB", p.bb, noted.bb[o]);
  }
  differ(d, "HR", p.hr, noted.hr[o]);
  if (d.ours.empty()) return;
  report(FindingKind::kPitchedVsNotes,
         format_text("the pitchers of %s have %s, the notes credit the batters of %s with %s: "
                     "scorby counts both, so its batting and pitching reports disagree",
                     club(side).c_str(), d.ours.c_str(), club(1 - side).c_str(), d.theirs.c_str()),
         kNotedFigures);
}

void compare_pitching(const GameSums& game, FindingLog& log) {
  const NotedSums& noted = game.noted;
  for (int side = 0; side < 2; ++side) {
    const auto s = static_cast<std::size_t>(side);
    const auto o = 1 - s;
    const PitchedFigures& p = game.pitching.pitched[s];
    const std::optional<LineupFigures>& totals = game.lineups.totals[o];
    const bool allowed_differ = totals && (p.h != (*totals)[2] || p.r != (*totals)[1]);
    const bool noted_differ =
        (noted.pitching_notes && (p.so != noted.so[o] || p.bb != noted.bb[o])) ||
        p.hr != noted.hr[o];
    if (allowed_differ || noted_differ) report_pitching(game, side, log);
  }
}

// "8.1": outs as innings and thirds.
std::string innings_of(long long outs) { return format_text("%lld.%lld", outs / 3, outs % 3); }

// The outs a side's pitchers need for the other side's innings in the line
// score: three an inning, none for an "x"; the home side, when it wins
// without an "x", may end its last inning early.
struct NeededOuts {
  long long fewest;
  long long most;
};

std::optional<NeededOuts> needed_outs(const GameSums& game, int batting, int winner) {
  const LineScore& score = game.line_score.sides[static_cast<std::size_t>(batting)];
  if (!score.innings || score.innings_written == 0) return std::nullopt;
  const long long innings = score.innings_written;
  if (batting == kVisiting) return NeededOuts{3 * innings, 3 * innings};
  if (score.last_not_batted) return NeededOuts{3 * (innings - 1), 3 * (innings - 1)};
  if (winner == kVisiting) return NeededOuts{3 * innings, 3 * innings};
  return NeededOuts{3 * (innings - 1), 3 * innings - (winner == kHome ? 1 : 0)};
}

// Whether each side's pitchers' outs fit the other side's innings;
// reported where they do not.
std::array<bool, 2> compare_innings(const GameSums& game, int winner, FindingLog& log) {
  std::array<bool, 2> fit{true, true};
  for (int side = 0; side < 2; ++side) {
    const auto s = static_cast<std::size_t>(side);
    const std::optional<NeededOuts> needed = needed_outs(game, 1 - side, winner);
    if (!needed) continue;
    const long long outs = game.pitching.pitched[s].outs;
    if (outs >= needed->fewest && outs <= needed->most) continue;
    fit[s] = false;
    const std::string need = needed->fewest == needed->most
                                 ? format_text("%lld", needed->fewest)
                                 : format_text("%lld to %lld", needed->fewest, needed->most);
    const LineScore& score = game.line_score.sides[1 - s];
    add_finding(log, FindingKind::kOuts, pitchers_line(game.pitching, s),
                format_text("the pitchers of %s record %lld outs (%s innings), where the %d "
                            "innings of %s in the line score need %s: scorby counts %s innings",
                            club_name(game.clubs, side).c_str(), outs, innings_of(outs).c_str(),
                            score.innings_written, club_name(game.clubs, 1 - side).c_str(),
                            need.c_str(), innings_of(outs).c_str()),
                pitched_cause(game, side));
  }
  return fit;
}

// The scorer's proof of a side's batting: every plate appearance ends in a
// run, a runner left on base or an out, so at bats, walks, sacrifices and
// sacrifice flies come to at most the runs, the runners left on base and
// the other side's outs (hit batsmen, which the layout does not print,
// make up the rest).
void compare_plate_appearances(const GameSums& game, const std::array<bool, 2>& outs_fit,
                               FindingLog& log) {
  if (!game.noted.pitching_notes) return;
  for (int side = 0; side < 2; ++side) {
    const auto s = static_cast<std::size_t>(side);
    const auto o = static_cast<std::size_t>(1 - side);
    const std::optional<long long>& lob = game.noted.left_on_base[s];
    if (!lob || !outs_fit[o]) continue;
    const LineupFigures& entries = game.lineups.entries[s];
    const long long ab = entries[0];
    const long long bb = game.noted.bb[s];
    const long long sacrifices = game.noted.sacrifices[s];
    const long long runs = entries[1];
    const long long outs = game.pitching.pitched[o].outs;
    if (ab + bb + sacrifices <= runs + *lob + outs) continue;
    const long long cause = earlier_cause(
        cause_of(game.faults, side, kEntryFigures | kNotedFigures), pitched_cause(game, 1 - side));
    add_finding(log, FindingKind::kProof, game.noted.left_on_base_lines[s],
                format_text("the batters of %s come to the plate more often than the box score "
                            "allows: AB %lld + BB %lld + S and SF %lld = %lld, more than R %lld + "
                            "LOB %lld + %lld outs = %lld: scorby counts them as written",
                            club_name(game.clubs, side).c_str(), ab, bb, sacrifices,
                            ab + bb + sacrifices, runs, *lob, outs, runs + *lob + outs),
                cause);
  }
}

// The finding of a side's line score whose hits or errors disagree with
// its TOTALS or the E item.
[[gnu::cold]] void report_line_score(const GameSums& game, int side, FindingLog& log) {
  const auto s = static_cast<std::size_t>(side);
  const LineScore& score = game.line_score.sides[s];
  Difference d;
  if (score.hits && game.lineups.totals[s]) {
    differ(d, "H", *score.hits, (*game.lineups.totals[s])[2]);
  }
  if (score.errors) differ(d, "E", *score.errors, game.noted.errors[s]);
  add_finding(log, FindingKind::kLineScore, game.line_score.lines[s],
              format_text("the line score gives %s %s, its TOTALS and the E item %s: scorby "
                          "reads no figure of the line score",
                          club_name(game.clubs, side).c_str(), d.ours.c_str(), d.theirs.c_str()),
              cause_of(game.faults, side, kTotalsFigures | kNotedFigures));
}

// The hits and errors that a line score prints against TOTALS and the E item.
void compare_line_score(const GameSums& game, FindingLog& log) {
  for (int side = 0; side < 2; ++side) {
    const auto s = static_cast<std::size_t>(side);
    const LineScore& score = game.line_score.sides[s];
    const std::optional<LineupFigures>& totals = game.lineups.totals[s];
    const bool hits_differ = score.hits && totals && *score.hits != (*totals)[2];
    const bool errors_differ = score.errors && *score.errors != game.noted.errors[s];
    if (hits_differ || errors_differ) report_line_score(game, side, log);
  }
}

}  // namespace

void start_sums(GameSums& game, const TeamTable* teams, int visiting, int home) {
  GameClubs& clubs = game.clubs;
  clubs.teams = teams;
  clubs.rows = {visiting, home};
  for (std::size_t side = 0; side < 2; ++side) {
    write_city_name(clubs.names[side], teams->rows[clubs.rows[side]]);
  }
  game.team_line = {};
  game.lineups = {};
  for (LineScore& score : game.line_score.sides) {
    std::string text = std::move(score.innings_text);
    text.clear();
    score = {};
    score.innings_text = std::move(text);
  }
  game.line_score.lines = {};
  game.pitching = {};
  game.noted = {};
  game.faults.clear();
}

const std::string& club_name(const GameClubs& clubs, int side) {
  return clubs.names[static_cast<std::size_t>(side)];
}

const GameCast::Pitched* GameCast::pitcher_named(std::string_view first,
                                                 std::string_view last) const {
  for (const Pitched& p : pitchers) {
    if (equals_folded(cut_name(last), p.pitcher->last) &&
        (first.empty() || equals_folded(cut_name(first), p.pitcher->first))) {
      return &p;
    }
  }
  return nullptr;
}

const BatterIdentity* GameCast::batter_named(std::string_view word, Nearness nearness) const {
  const std::string_view cut = cut_name(word);
  if (cut.size() < 2) return nullptr;  // an initial
  // As the registry compares names: folded, a word or two at once.
  const FoldedName folded = fold_name(cut);
  for (const Batted& b : lineup) {
    if (b.batter->folded_last == folded) return b.batter;
  }
  if (nearness == kSame || cut.size() < kNearFrom) return nullptr;
  for (const Batted& b : lineup) {
    const std::string_view last = b.batter->last;
    if (last.size() >= kNearFrom && one_edit_apart(cut, last)) return b.batter;
  }
  return nullptr;
}

const GameCast::Batted* GameCast::batted(const BatterIdentity* batter) const {
  for (const Batted& b : lineup) {
    if (b.batter == batter) return &b;
  }
  return nullptr;
}

const GameCast::Batted* GameCast::batter_near(std::string_view last) const {
  return near_by_last(lineup, last,
                      [](const Batted& b) { return std::string_view(b.batter->last); });
}
const GameCast::Pitched* GameCast::pitcher_near(std::string_view last) const {
  return near_by_last(pitchers, last, [](const Pitched& p) { return p.pitcher->last; });
}
std::optional<Finding> missing_left_on_base(const GameSums& game) {
  const NotedSums& noted = game.noted;
  if (game.pitching.ip_line == 0 || (noted.left_on_base[0] && noted.left_on_base[1])) {
    return std::nullopt;
  }
  const std::string clubs =
      noted.left_on_base[0] || noted.left_on_base[1]
          ? club_name(game.clubs, noted.left_on_base[0] ? kHome : kVisiting)
          : club_name(game.clubs, kVisiting) + " and " + club_name(game.clubs, kHome);
  Finding f;
  f.kind = FindingKind::kLobMissing;
  f.line = noted.first_line != 0 ? noted.first_line : game.pitching.ip_line;
  f.message = format_text(
      "the notes give no LOB for %s, as the file's other games do (a notes "
      "line lost?): scorby counts no runners left on base",
      clubs.c_str());
  f.cause = cause_of(game.faults, kBothSides, kNotedFigures);
  return f;
}

void compare_game(GameSums& game, const GameCast& cast, FindingLog& log) {
  compare_totals(game.clubs, game.lineups, game.faults, log);
  const GameRuns runs = game_runs(game);
  compare_runs(game, runs, log);
  compare_line_score(game, log);
  if (game.pitching.ip_line == 0) return;  // the game never reached its pitching lines
  const int winner = winning_side(runs);
  compare_decisions(game, cast, winner, log);
  compare_pitching(game, log);
  compare_plate_appearances(game, compare_innings(game, winner, log), log);
}

}  // namespace scorby
