#include "league_outputs/page.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/day_count.h"
#include "league_figures/category_values.h"
#include "league_figures/standings.h"
#include "league_files/moves.h"
#include "league_outputs/html_writer.h"
#include "league_outputs/page_reports.h"
#include "league_outputs/race_chart.h"
#include "league_outputs/worth_output.h"

namespace scorby {

namespace {

constexpr int kWeek = 7;  // days before the last date of the second change

constexpr const char* kStyle = R"(:root{color-scheme:light}
body{font:15px/1.4 system-ui,-apple-system,"Segoe UI",Roboto,Helvetica,Arial,sans-serif;
margin:0 auto;max-width:80em;padding:0 .75em 2em;color:#1a1a1a;background:#fff}
h1{font-size:1.6em;margin:.6em 0 .2em}
h2{font-size:1.25em;margin:1.4em 0 .4em;border-bottom:1px solid #ccc}
h3{font-size:1.05em;margin:1em 0 .3em}
.wide{overflow-x:auto}
table{border-collapse:collapse;font-variant-numeric:tabular-nums;margin:.3em 0 .6em}
caption{text-align:left;font-weight:600;padding:.2em 0}
th,td{padding:.15em .45em;text-align:right;white-space:nowrap}
th{font-weight:600}
.name{text-align:left}
thead th{border-bottom:1px solid #888}
tfoot td{border-top:1px solid #888;font-weight:600}
tbody tr:nth-child(even){background:#f3f3f3}
.gone,.missing,.unranked{color:#666}
.note{font-size:.9em;color:#444;margin:.2em 0 .8em}
figure{margin:1em 0}
.chart{display:block;width:100%;max-width:760px;height:auto}
.chart .plot{fill:#fafaf5}
.chart .grid{stroke:#dddddd;stroke-width:1}
.chart .axis{fill:none;stroke:#555555;stroke-width:1}
.chart .team{fill:none;stroke-width:2.5;stroke-linejoin:round;stroke-linecap:round}
.chart text{font-size:12px}
.chart .tick,.chart .axis-title{fill:#333333}
.chart .end{font-weight:600}
.legend{list-style:none;padding:0;margin:.3em 0;display:flex;flex-wrap:wrap;gap:.2em 1.2em}
.legend svg{vertical-align:middle;margin-right:.35em}
.moves{padding-left:1.2em}
@media (max-width:40em){body{font-size:14px}th,td{padding:.1em .3em}}
@media print{body{max-width:none;padding:0;font-size:10pt}.wide{overflow:visible}
section.team{break-before:page}tbody tr:nth-child(even){background:none}
a{color:inherit;text-decoration:none}h2,caption{break-after:avoid}tr{break-inside:avoid}}
)";

void print_note(std::string_view text, std::FILE* out) {
  print_element("p", text, out, " class=\"note\"");
  std::fputs("\n", out);
}

bool dated(const RacePoints& race) { return !race.dates.empty() && race.dates.back(); }

void print_head(const RacePoints& race, std::FILE* out) {
  std::string title = "Standings";
  if (dated(race)) title += " after " + iso_date(*race.dates.back());
  std::fputs(
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n",
      out);
  print_element("title", title, out);
  std::fprintf(out, "\n<style>\n%s</style>\n</head>\n<body>\n", kStyle);
  print_element("h1", title, out);
  std::fputs("\n", out);
  if (dated(race)) {
    print_note("The games of " + iso_date(*race.dates.front()) + " to " +
                   iso_date(*race.dates.back()) + ".",
               out);
  }
}

// The dates whose standings the changes are taken from: the date before
// the last, and the last date at least a week before it; none when the
// race holds no such date.
struct ChangeDates {
  std::optional<std::size_t> before;
  std::optional<std::size_t> week;
};

ChangeDates change_dates(const RacePoints& race) {
  ChangeDates changes;
  if (race.dates.size() >= 2) changes.before = race.dates.size() - 2;
  if (!dated(race)) return changes;
  const long last = day_number(*race.dates.back());
  for (std::size_t d = 0; d + 1 < race.dates.size(); ++d) {
    if (day_number(*race.dates[d]) <= last - kWeek) changes.week = d;
  }
  return changes;
}

std::string change_cell(const RacePoints& race, std::optional<std::size_t> since,
                        std::size_t team) {
  if (!since) return "\xE2\x80\x93";  // an en dash: nothing to change from
  return points_change_text(race.half_points.back()[team] - race.half_points[*since][team]);
}

// Which standings the changes are taken from.
void print_changes_note(const RacePoints& race, const ChangeDates& changes, std::FILE* out) {
  if (!dated(race)) return;
  std::string note = "Change: ";
  note += changes.before ? "since the standings after " + iso_date(*race.dates[*changes.before])
                         : "none before the first date";
  note += ". 7 days: ";
  note += changes.week
              ? "since the standings after " + iso_date(*race.dates[*changes.week])
              : "no standings from " + std::to_string(kWeek) + " days before the last date";
  print_note(note + ".", out);
}

void print_standings_header(const Categories& categories, bool week, std::FILE* out) {
  std::fputs("<thead><tr><th>Rank</th><th class=\"name\">Team</th>", out);
  for (const Category* c : categories) {
    print_element("th", c->name, out);
    std::fputs("<th>Pts</th>", out);
  }
  std::fprintf(out, "<th>Total</th><th>Change</th>%s</tr></thead>\n",
               week ? "<th>7 days</th>" : "");
}

void print_standings_table(const LeagueFigures& league, const RankedTeams& ranked,
                           const RacePoints& race, std::FILE* out) {
  const Categories& categories = league.categories;
  const ChangeDates changes = change_dates(race);
  const bool week = dated(race);
  std::fputs("<div class=\"wide\"><table class=\"standings\">\n", out);
  print_standings_header(categories, week, out);
  std::fputs("<tbody>\n", out);
  for (const Standing& s : rank_teams(ranked.totals, categories)) {
    const auto team = static_cast<std::size_t>(s.team - ranked.totals.data());
    std::fprintf(out, "<tr><td>%d</td><td class=\"name\">", s.rank);
    print_element("a", s.team->name, out,
                  " href=\"#team-" + std::to_string(ranked.teams[team] + 1) + "\"");
    std::fputs("</td>", out);
    for (std::size_t c = 0; c < categories.size(); ++c) {
      std::string value = category_text(*categories[c], *s.team);
      value.erase(0, value.find_first_not_of(' '));  // the text table's padding
      print_element("td", value, out);
      print_element("td", points_text(s.half_points[c]), out);
    }
    const bool known = !race.dates.empty();
    std::fprintf(out, "<td>%s</td><td>%s</td>", points_text(s.total_half_points).c_str(),
                 known ? change_cell(race, changes.before, team).c_str() : "");
    if (week) std::fprintf(out, "<td>%s</td>", change_cell(race, changes.week, team).c_str());
    std::fputs("</tr>\n", out);
  }
  const std::size_t columns = 2 * categories.size() + (week ? 3 : 2);
  for (const Unranked& u : ranked.left_out) {
    std::fputs("<tr class=\"unranked\"><td>-</td>", out);
    print_element("td", u.name, out, " class=\"name\"");
    print_element("td", u.reason, out,
                  " class=\"name\" colspan=\"" + std::to_string(columns) + "\"");
    std::fputs("</tr>\n", out);
  }
  std::fputs("</tbody>\n</table></div>\n", out);
  print_changes_note(race, changes, out);
}

void print_moves(const LeagueFigures& league, std::size_t t, std::FILE* out) {
  const std::vector<const Move*> moves = moves_within(league.ledgers[t], league.window);
  if (moves.empty()) {
    std::fputs("<h3>Moves</h3>\n<p>No moves</p>\n", out);
    return;
  }
  std::fputs("<h3>Moves</h3>\n<ul class=\"moves\">\n", out);
  for (const Move* move : moves) {
    print_element("li", listed_move(league, t, *move), out);
    std::fputs("\n", out);
  }
  std::fputs("</ul>\n", out);
}

void print_section(const LeagueFigures& league, std::size_t t, std::FILE* out) {
  const RosteredTeam& team = league.teams[t];
  const TeamFigures& figures = league.figures[t];
  std::fprintf(out, "<section class=\"team\" id=\"team-%zu\">\n", t + 1);
  print_element("h2", "Team " + team.team.name, out);
  std::fputs("\n", out);
  if (team.batting) {
    print_batting_table(report_lines(figures.batting, kPlayerMarks), out);
    for (const std::string& note : mark_notes(figures.batting, league.window)) {
      print_note(note, out);
    }
  }
  if (team.pitching) {
    print_pitching_table(report_lines(figures.pitching, kPlayerMarks), out);
    for (const std::string& note : mark_notes(figures.pitching, league.window)) {
      print_note(note, out);
    }
  }
  if (league.with_moves) print_moves(league, t, out);
  std::fputs("</section>\n", out);
}

}  // namespace

void print_league_page(const LeagueFigures& league, const RacePoints& race, std::FILE* out,
                       const MovesWorth* worth) {
  const RankedTeams ranked = ranked_teams(league);
  print_head(race, out);
  print_standings_table(league, ranked, race, out);
  if (dated(race)) {
    std::fputs("<h2>The points race</h2>\n", out);
    print_race_chart(race, names_of(league, ranked.teams), out);
  }
  if (worth != nullptr) print_worth_section(league, *worth, out);
  for (std::size_t t = 0; t < league.teams.size(); ++t) print_section(league, t, out);
  std::fputs("</body>\n</html>\n", out);
}

}  // namespace scorby
