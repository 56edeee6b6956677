/*
 * Writes how many points each move gained or cost the ranked teams, as text tables, CSV rows or a
 * section of an HTML page. The three forms walk worth.moves and, within a move, worth.teams; a
 * position there indexes the move's points, while the value stored there is the team's place in
 * league.teams. changes_of and column_names list the categories and then the total in the same
 * order, so one index c pairs a change with its name. The text form measures its columns over
 * every move beforehand, which makes the separate tables line up.
 */
#include "league_outputs/worth_output.h"

#include <algorithm>
#include <string>
#include <vector>

#include "calendar/day_count.h"
#include "league_figures/standings.h"
#include "league_files/moves.h"
#include "league_outputs/csv_writer.h"
#include "league_outputs/html_writer.h"

namespace scorby {

namespace {

constexpr const char* kTitle = "What the moves were worth";
constexpr const char* kTotal = "Total";

// The date it took effect, the move, when it was written for another
// date, and its line.
std::string move_heading(const LeagueFigures& league, const Move& move) {
  return dated_move_text(move, worth_move_text(league, move)) + " (line " +
         std::to_string(move.line) + ")";
}

// A team's change in each category, then in total.
std::vector<int> changes_of(const MoveWorth& move, std::size_t team) {
  // Copied, because the total is appended to it. The team is a position in worth.teams, not a
  // place in the league.
  std::vector<int> changes = move.half_points[team];
  changes.push_back(move.total_half_points[team]);
  return changes;
}

// The columns' widths: the team names', then each category's and Total's,
// each as wide as its name and its widest change of every move.
std::vector<int> column_widths(const LeagueFigures& league, const MovesWorth& worth) {
  // The team column comes first, so the width for changes[c] is widths[c + 1]; two categories make
  // four widths in all.
  std::vector<int> widths = {4};  // "Team"
  for (const std::size_t t : worth.teams) {
    widths[0] = std::max(widths[0], static_cast<int>(league.teams[t].team.name.size()));
  }
  for (const Category* c : league.categories) widths.push_back(static_cast<int>(c->name.size()));
  widths.push_back(static_cast<int>(std::string(kTotal).size()));
  for (const MoveWorth& move : worth.moves) {
    for (std::size_t t = 0; t < worth.teams.size(); ++t) {
      const std::vector<int> changes = changes_of(move, t);
      for (std::size_t c = 0; c < changes.size(); ++c) {
        // The sign counts toward the width: a change of 21 half points, "+10.5", widens a column
        // headed "HR" from 2 to 5.
        widths[c + 1] =
            std::max(widths[c + 1], static_cast<int>(points_change_text(changes[c]).size()));
      }
    }
  }
  return widths;
}

// Must keep the order of changes_of, the categories and then the total, since callers match the
// two by index.
std::vector<std::string> column_names(const LeagueFigures& league) {
  std::vector<std::string> names;
  for (const Category* c : league.categories) names.emplace_back(c->name);
  names.emplace_back(kTotal);
  return names;
}

void print_move_table(const LeagueFigures& league, const MovesWorth& worth, const MoveWorth& move,
                      const std::vector<int>& widths, std::FILE* out) {
  std::fprintf(out, "\n%s\n", move_heading(league, *move.move).c_str());
  std::fprintf(out, "%-*s", widths[0], "Team");
  const std::vector<std::string> names = column_names(league);
  // Grows with each column so that the rule is as long as the header: widths 5, 4 and 5 give 5 + 5
  // + 6 = 16 dashes.
  int width = widths[0];
  for (std::size_t c = 0; c < names.size(); ++c) {
    std::fprintf(out, " %*s", widths[c + 1], names[c].c_str());
    width += 1 + widths[c + 1];
  }
  std::fputc('\n', out);
  for (int i = 0; i < width; ++i) std::fputc('-', out);
  std::fputc('\n', out);
  for (std::size_t t = 0; t < worth.teams.size(); ++t) {
    // Two steps lead to the name: t is the position among the ranked teams, and worth.teams[t] the
    // place in the league.
    std::fprintf(out, "%-*s", widths[0], league.teams[worth.teams[t]].team.name.c_str());
    const std::vector<int> changes = changes_of(move, t);
    for (std::size_t c = 0; c < changes.size(); ++c) {
      std::fprintf(out, " %*s", widths[c + 1], points_change_text(changes[c]).c_str());
    }
    std::fputc('\n', out);
  }
}

void print_move_section_table(const LeagueFigures& league, const MovesWorth& worth,
                              const MoveWorth& move, std::FILE* out) {
  std::fputs("<div class=\"wide\"><table class=\"worth\">\n", out);
  print_element("caption", move_heading(league, *move.move), out);
  std::fputs("\n<thead><tr><th class=\"name\">Team</th>", out);
  for (const std::string& name : column_names(league)) print_element("th", name, out);
  std::fputs("</tr></thead>\n<tbody>\n", out);
  for (std::size_t t = 0; t < worth.teams.size(); ++t) {
    std::fputs("<tr>", out);
    print_element("td", league.teams[worth.teams[t]].team.name, out, " class=\"name\"");
    for (const int change : changes_of(move, t)) {
      print_element("td", points_change_text(change), out);
    }
    std::fputs("</tr>\n", out);
  }
  std::fputs("</tbody>\n</table></div>\n", out);
}

}  // namespace

std::string worth_move_text(const LeagueFigures& league, const Move& move) {
  // move.team is a place in league.teams and not a position in worth.teams, so it is used
  // directly.
  return league.teams[move.team].team.name + " " + move_text(move, move.team, team_names(league));
}

void print_worth_table(const LeagueFigures& league, const MovesWorth& worth, std::FILE* out) {
  std::fprintf(out, "%s\n", kTitle);
  if (worth.moves.empty()) std::fputs("No moves\n", out);
  // Measured once over the whole list and shared by the tables. Without moves nothing uses the
  // widths, and the output is the title, "No moves" and the form feed.
  const std::vector<int> widths = column_widths(league, worth);
  for (const MoveWorth& move : worth.moves) print_move_table(league, worth, move, widths, out);
  std::fputc('\f', out);
}

void print_worth_csv(const LeagueFigures& league, const MovesWorth& worth, std::FILE* out) {
  const std::vector<std::string> header = {"date", "line",     "move",
                                           "team", "category", "points_change"};
  write_csv_row(out, header);
  const std::vector<std::string> names = column_names(league);
  for (const MoveWorth& move : worth.moves) {
    // These three cells repeat on each row of the move, so they are made once, outside the loops
    // over teams and categories.
    const std::string date = iso_date(move.move->effective);
    const std::string line = std::to_string(move.move->line);
    const std::string text = worth_move_text(league, *move.move);
    for (std::size_t t = 0; t < worth.teams.size(); ++t) {
      const std::vector<int> changes = changes_of(move, t);
      for (std::size_t c = 0; c < changes.size(); ++c) {
        // A row holds a single number, so two moves, three ranked teams and five categories make 2
        // * 3 * 6 = 36 rows, the total being the sixth. points_text, unlike the points_change_text
        // of the other two forms, writes a gain without a plus sign.
        const std::vector<std::string> cells = {date,     line,
                                                text,     league.teams[worth.teams[t]].team.name,
                                                names[c], points_text(changes[c])};
        write_csv_row(out, cells);
      }
    }
  }
}

void print_worth_section(const LeagueFigures& league, const MovesWorth& worth, std::FILE* out) {
  std::fprintf(out, "<section class=\"worth\">\n<h2>%s</h2>\n", kTitle);
  print_element("p",
                "Each team's points with the move, less its points in the standings "
                "without it.",
                out, " class=\"note\"");
  std::fputs("\n", out);
  if (worth.moves.empty()) std::fputs("<p>No moves</p>\n", out);
  // Two passes over the same list put the trades first and leave the order within each group
  // alone: with trades second and fourth of four moves, the tables come out as 2, 4, 1, 3.
  for (const bool trades : {true, false}) {
    for (const MoveWorth& move : worth.moves) {
      if ((move.move->verb == MoveVerb::kTrade) == trades) {
        print_move_section_table(league, worth, move, out);
      }
    }
  }
  std::fputs("</section>\n", out);
}

}  // namespace scorby
