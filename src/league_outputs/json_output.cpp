/*
 * Writes a whole league through one JsonWriter as a single object, section by section, in the
 * order print_league_json calls them. The ranked teams and the final gaps are worked out once at
 * the start and handed to the sections that need them. Each section opens and closes its own array
 * even with nothing to put in it, so the top-level keys are the same in each document. The writer
 * tracks the nesting, so an open without its close would misplace all that follows. An absent date
 * or amount is written as null, while an empty figure's key is left out.
 */
#include "league_outputs/json_output.h"

#include <optional>
#include <string>
#include <vector>

#include "calendar/day_count.h"
#include "league_figures/category_values.h"
#include "league_figures/gaps.h"
#include "league_figures/race.h"
#include "league_files/moves.h"
#include "league_outputs/csv_writer.h"
#include "league_outputs/json_writer.h"
#include "league_outputs/text_output.h"
#include "league_outputs/worth_output.h"
#include "reports/rates.h"

namespace scorby {

namespace {

// The one of a row's figures that is text: the innings as the reports
// print them.
constexpr std::string_view kInningsColumn = "IP";

// Null and not an empty string, so a program can tell an absent date without parsing text.
void date_member(JsonWriter& json, std::string_view key, const std::optional<int>& date) {
  if (date) {
    json.string(key, iso_date(*date));
  } else {
    json.null(key);
  }
}

void amount_member(JsonWriter& json, std::string_view key,
                   const std::optional<std::int64_t>& amount) {
  if (amount) {
    json.number(key, std::to_string(*amount));
  } else {
    json.null(key);
  }
}

// half_points counts only when known is true; with false a caller may pass any number, as
// write_standing passes 0.
void points_member(JsonWriter& json, std::string_view key, bool known, int half_points) {
  if (known) {
    json.number(key, points_text(half_points));
  } else {
    json.null(key);
  }
}

// The value a category ranks, as a number: the innings as their outs.
std::string category_number(const Category& category, const TeamTotals& team) {
  // Outs are a whole number, so a program can compare or subtract them without knowing how innings
  // are printed.
  if (category.shown == Shown::kInnings) return std::to_string(outs_of(team.pitching.sums));
  return category_text(category, team, Rounding::kUnrounded);
}

void write_categories(JsonWriter& json, const Categories& categories) {
  json.open_array("categories");
  for (const Category* c : categories) {
    json.open_object({}, Layout::kOneLine);
    json.string("name", c->name);
    json.string("side", c->side == Side::kBatting ? "batting" : "pitching");
    json.close();
  }
  json.close();
}

// A team's line of standings; `change` is its total's change since the
// date before, none on the first date and in the final standings.
void write_standing(JsonWriter& json, const Standing& s, const Categories& categories,
                    const std::optional<int>& change, bool with_change) {
  // Opened without a key, so an array must be the innermost thing open when this is called. The
  // team's points and marks are read by the category's index.
  json.open_object();
  json.number("rank", std::to_string(s.rank));
  json.string("team", s.team->name);
  json.number("total", points_text(s.total_half_points));
  if (with_change) points_member(json, "change", change.has_value(), change.value_or(0));
  json.open_object("categories");
  for (std::size_t c = 0; c < categories.size(); ++c) {
    json.open_object(categories[c]->name, Layout::kOneLine);
    json.number("value", category_number(*categories[c], *s.team));
    json.number("points", points_text(s.half_points[c]));
    // marked may be empty, which counts as no category below its minimum; testing that first keeps
    // the index in bounds.
    json.boolean("below_minimum", !s.marked.empty() && s.marked[c]);
    json.close();
  }
  json.close();
  json.close();
}

// The minimums rank the last date only, as they do the final standings.
void write_race(JsonWriter& json, const RaceTally* race, const RankedTeams& ranked,
                const Categories& categories, const std::vector<Minimum>& minimums) {
  json.open_array("race");
  if (race != nullptr) {
    // Each team's total on the date before, by its index among the ranked teams. It stands outside
    // the callback so that it lasts from one date to the next.
    std::vector<std::optional<int>> before(ranked.teams.size());
    for_each_race_day(
        *race, ranked.teams, categories,
        [&](const RaceDay& day) {
          json.open_object();
          date_member(json, "date", day.date);
          json.open_array("standings");
          // Made afresh for each date, so a team without a standing on one date has no change on
          // the next, instead of one measured from an older date.
          std::vector<std::optional<int>> totals(ranked.teams.size());
          for (const Standing& s : day.standings) {
            // A team's place in the standings can differ from date to date, so totals are kept
            // under the team's own index. With 36 half points before and 39 now, the change is 3.
            const std::size_t team = ranked_team_of(day, s);
            const std::optional<int> change =
                before[team] ? std::optional<int>(s.total_half_points - *before[team])
                             : std::nullopt;
            write_standing(json, s, categories, change, true);
            totals[team] = s.total_half_points;
          }
          // Done only after the day's last standing: any sooner, the teams still to come would be
          // compared with a half-filled list.
          before = std::move(totals);
          json.close();
          json.close();
        },
        minimums);
  }
  json.close();
}

void write_gaps(JsonWriter& json, const LeagueGaps& gaps) {
  json.open_array("gaps");
  for (std::size_t i = 0; i < gaps.standings.size(); ++i) {
    for (const CategoryGap& gap : gaps.gaps[i]) {
      json.open_object({}, Layout::kOneLine);
      json.string("team", gaps.standings[i].team->name);
      json.string("category", gap.category->name);
      amount_member(json, "to_pass", gap.to_pass);
      json.string("to_pass_unit", gap.pass_unit);
      // A team below a minimum has an amount to reach but no points to gain by it: to_pass 12 with
      // to_minimum true gives points_gained null.
      points_member(json, "points_gained", gap.to_pass && !gap.to_minimum, gap.gained_half_points);
      json.boolean("to_minimum", gap.to_minimum);
      amount_member(json, "margin", gap.margin);
      json.string("margin_unit", gap.margin_unit);
      points_member(json, "points_at_risk", gap.margin.has_value(), gap.risked_half_points);
      json.close();
    }
  }
  json.close();
}

// Each move in the order it took effect, with each ranked team's change
// in points by category and in total.
void write_worth(JsonWriter& json, const LeagueFigures& league, const MovesWorth& worth) {
  json.open_array("worth");
  for (const MoveWorth& move : worth.moves) {
    json.open_object();
    json.string("date", iso_date(move.move->effective));
    json.string("dated", iso_date(move.move->date));
    json.number("line", std::to_string(move.move->line));
    json.string("move", worth_move_text(league, *move.move));
    json.string("team", league.teams[move.move->team].team.name);
    json.open_array("changes");
    // Two indexes are at work: t is a place in worth.teams and picks the move's changes, while
    // worth.teams[t] is that team's place in the league.
    for (std::size_t t = 0; t < worth.teams.size(); ++t) {
      json.open_object({}, Layout::kOneLine);
      json.string("team", league.teams[worth.teams[t]].team.name);
      json.open_object("points_change");
      for (std::size_t c = 0; c < league.categories.size(); ++c) {
        json.number(league.categories[c]->name, points_text(move.half_points[t][c]));
      }
      json.close();
      json.number("total", points_text(move.total_half_points[t]));
      json.close();
    }
    json.close();
    json.close();
  }
  json.close();
}

// The figures of a row's cells: each a number but the innings; the cells a
// row leaves empty left out.
void write_figures(JsonWriter& json, const std::vector<std::string>& cells) {
  const std::span<const char* const> names = csv_header_names();
  json.open_object("figures", Layout::kOneLine);
  const CsvColumns columns = csv_columns();
  // last_figure is itself a figure, so the loop takes it in.
  for (std::size_t i = columns.first_figure; i <= columns.last_figure; ++i) {
    // The writer puts a number's text down as it stands, so an empty cell would leave a key with
    // no value and break the document.
    if (cells[i].empty()) continue;
    // Compares the characters, not the pointers, because one side is a string_view.
    if (names[i] == kInningsColumn) {
      json.string(names[i], cells[i]);
    } else {
      json.number(names[i], cells[i]);
    }
  }
  json.close();
}

// This overload and the next let write_players be one template for batters and pitchers: the
// record's type picks the function.
std::vector<std::string> cells_of(const RosterEntry* entry, const Batter* record) {
  return batting_row_cells(entry, record);
}

std::vector<std::string> cells_of(const RosterEntry* entry, const Pitcher* record) {
  return pitching_row_cells(entry, record);
}

template <class Record>
void write_players(JsonWriter& json, std::string_view key, const RosterFigures<Record>& players) {
  const std::span<const char* const> names = csv_header_names();
  const CsvColumns columns = csv_columns();
  json.open_array(key);
  for (const PlayerFigures<Record>& p : players) {
    const bool found = p.record != nullptr;
    // A player not found gets his cells from a null record. The conditional gives that null the
    // record's pointer type; a bare nullptr would fit both overloads and not compile.
    const std::vector<std::string> cells = cells_of(p.player, found ? &p.figures : nullptr);
    json.open_object();
    json.string("roster_name", cells[columns.roster_name]);
    json.string("roster_tag", cells[columns.roster_tag]);
    json.boolean("found", found);
    // These columns come before the figures. For a player not found they are null whatever the
    // cells hold, but their keys stay.
    for (std::size_t i = columns.first; i < columns.first_figure; ++i) {
      if (found) {
        json.string(names[i], cells[i]);
      } else {
        json.null(names[i]);
      }
    }
    json.boolean("gone", p.gone);
    json.boolean("reserved", p.reserved);
    write_figures(json, cells);
    json.open_array("stints");
    for (const StintFigures<Record>& s : p.stints) {
      json.open_object({}, Layout::kOneLine);
      date_member(json, "from", s.from);
      date_member(json, "to", s.to);
      write_figures(json, cells_of(p.player, found ? &s.figures : nullptr));
      json.close();
    }
    json.close();
    json.close();
  }
  json.close();
}

void write_teams(JsonWriter& json, const LeagueFigures& league) {
  const std::vector<std::string> names = team_names(league);
  json.open_array("teams");
  // Goes over every team of the league, where the standings hold the ranked ones only; the ranked
  // member tells them apart.
  for (std::size_t t = 0; t < league.teams.size(); ++t) {
    const RosteredTeam& team = league.teams[t];
    json.open_object();
    json.string("team", team.team.name);
    json.boolean("ranked", is_ranked(team));
    write_players(json, "batting", league.figures[t].batting);
    write_players(json, "pitching", league.figures[t].pitching);
    json.open_array("moves");
    if (league.with_moves) {
      for (const Move* move : moves_within(league.ledgers[t], league.window)) {
        json.open_object({}, Layout::kOneLine);
        json.string("date", iso_date(move->effective));
        json.string("dated", iso_date(move->date));
        json.string("move", move_text(*move, t, names));
        json.close();
      }
    }
    json.close();
    json.close();
  }
  json.close();
}

}  // namespace

void print_league_json(const LeagueFigures& league, const RaceTally* race, const MovesWorth& worth,
                       std::FILE* out) {
  const RankedTeams ranked = ranked_teams(league);
  // The final standings below are read from these gaps, so the two sections can't disagree on
  // order or totals.
  const LeagueGaps gaps = final_gaps(league, ranked);
  JsonWriter json(out);
  json.open_object();
  write_categories(json, league.categories);
  json.open_object("window", Layout::kOneLine);
  date_member(json, "first", league.window.first);
  date_member(json, "last", league.window.last);
  json.close();
  json.open_array("standings");
  // With with_change false the change key is left out altogether, where the race writes null on a
  // first date.
  for (const Standing& s : gaps.standings) write_standing(json, s, league.categories, {}, false);
  json.close();
  json.open_array("not_ranked");
  for (const Unranked& u : ranked.left_out) {
    json.open_object({}, Layout::kOneLine);
    json.string("team", u.name);
    json.string("reason", u.reason);
    json.close();
  }
  json.close();
  write_race(json, race, ranked, league.categories, league.rules.minimums);
  write_gaps(json, gaps);
  write_worth(json, league, worth);
  write_teams(json, league);
  json.close();
}

}  // namespace scorby
