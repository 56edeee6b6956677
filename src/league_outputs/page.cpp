#include "league_outputs/page.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/day_count.h"
#include "league_figures/category_values.h"
#include "league_figures/standings.h"
#include "league_files/moves.h"
#include "league_outputs/gaps_output.h"
#include "league_outputs/html_writer.h"
#include "league_outputs/page_rates.h"
#include "league_outputs/page_reports.h"
#include "league_outputs/race_chart.h"
#include "league_outputs/worth_output.h"

namespace scorby {

namespace {

constexpr int kWeek = 7;  // days before the last date of the second change

// Widths in CSS pixels, a little more than the tables take, for the hints
// that say a table scrolls.
constexpr int kFixedWidth = 15 * 15;  // Rank, Team and Total: 14.6em
constexpr int kChangesWidth = 110;    // Change and 7 days
// A category's value and its points: the value's text width in characters
// as the text standings have it, then the points.
constexpr int kCharacterWidth = 10;
constexpr int kPointsWidth = 55;
constexpr int kReportWidth = 720;  // the widest team table, the batting
constexpr int kMargins = 24;       // the page's, each side

constexpr const char* kStyle = R"(:root{color-scheme:light}
body{font:15px/1.4 system-ui,-apple-system,"Segoe UI",Roboto,Helvetica,Arial,sans-serif;
margin:0 auto;max-width:80em;padding:0 .75em 2em;color:#1a1a1a;background:#fff}
h1{font-size:1.6em;margin:.6em 0 .2em}
h2{font-size:1.25em;margin:1.4em 0 .4em;border-bottom:1px solid #ccc}
h3{font-size:1.05em;margin:1em 0 .3em}
.wide{overflow-x:auto}
table{border-collapse:collapse;font-variant-numeric:tabular-nums;margin:.3em 0 .6em}
caption{text-align:left;font-weight:600;padding:.2em 0}
th,td{padding:.15em .4em;text-align:right;white-space:nowrap}
th{font-weight:600}
.name{text-align:left}
thead th{border-bottom:1px solid #888;background:#fff}
thead th.side{text-align:center;border-bottom:1px solid #bbb}
tfoot td{border-top:1px solid #888;font-weight:600;background:#fff}
tbody tr{background:#fff}
tbody tr:nth-child(even){background:#f3f3f3}
.fixed{position:sticky;left:0;z-index:1;background:inherit;box-sizing:border-box}
thead .fixed{z-index:2;background:#fff}
.standings .rank{width:3.2em;min-width:3.2em;max-width:3.2em}
.standings .team{left:3.2em;width:8em;min-width:8em;max-width:8em;white-space:normal;
overflow-wrap:anywhere}
.standings .total{left:11.2em;width:3.4em;min-width:3.4em;max-width:3.4em;
box-shadow:inset -1px 0 #888}
.report .fixed{box-shadow:inset -1px 0 #888}
.standings .category{padding-left:.8em}
.gone,.missing,.unranked{color:#666}
.no-game{text-align:left;font-style:italic}
.note,.scroll-hint{font-size:.9em;color:#444;margin:.2em 0 .8em}
.scroll-hint{display:none;margin:.2em 0}
figure{margin:1em 0;overflow-x:auto}
.chart{display:block;height:auto}
.chart-narrow{display:none}
@media (max-width:799px){.chart-wide{display:none}.chart-narrow{display:block}}
.chart .plot{fill:#fafaf5}
.chart .break{fill:#e8e8e0}
.chart .grid{stroke:#dddddd;stroke-width:1}
.chart .axis{fill:none;stroke:#555555;stroke-width:1}
.chart .team{fill:none;stroke-width:2.5;stroke-linejoin:round;stroke-linecap:round}
.chart text{font-size:12px}
.chart .tick,.chart .axis-title,.chart .break-label{fill:#333333}
.chart .end{font-weight:600}
.legend{list-style:none;padding:0;margin:.3em 0;display:flex;flex-wrap:wrap;gap:.2em 1.2em}
.legend svg{vertical-align:middle;margin-right:.35em}
.moves{padding-left:1.2em}
@media (max-width:40em){body{font-size:14px}th,td{padding:.1em .3em}}
)";

// After the hints' rules, which it overrides.
constexpr const char* kPrintStyle =
    R"(@media print{body{max-width:none;padding:0;font-size:10pt}.wide{overflow:visible}
.scroll-hint{display:none}.fixed{position:static}
section.team{break-before:page}tbody tr:nth-child(even){background:none}
a{color:inherit;text-decoration:none}h2,caption{break-after:avoid}tr{break-inside:avoid}}
)";

void print_note(std::string_view text, std::FILE* out) {
  print_element("p", text, out, " class=\"note\"");
  std::fputs("\n", out);
}

bool dated(const RacePoints& race) { return !race.dates.empty() && race.dates.back(); }

// The standings' width in CSS pixels, near enough to say when it needs
// more than the window: the fixed columns, the changes, and a value and its
// points for each category.
int standings_width(const Categories& categories) {
  int width = kFixedWidth + kChangesWidth;
  for (const Category* c : categories) width += kCharacterWidth * c->width + kPointsWidth;
  return width;
}

// The league's name, when it has one, titles the page above the standings'
// own heading.
void print_head(std::string_view league_name, const Categories& categories, const RacePoints& race,
                std::FILE* out) {
  std::string standings = "Standings";
  if (dated(race)) standings += " after " + iso_date(*race.dates.back());
  const std::string_view title = league_name.empty() ? std::string_view(standings) : league_name;
  std::fputs(
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n",
      out);
  print_element("title", title, out);
  std::fprintf(out, "\n<style>\n%s", kStyle);
  // Each hint shows where its tables are wider than the window.
  std::fprintf(out,
               "@media (max-width:%dpx){.report-hint{display:block}}\n"
               "@media (max-width:%dpx){.standings-hint{display:block}}\n",
               kReportWidth + kMargins, standings_width(categories) + kMargins);
  std::fprintf(out, "%s</style>\n</head>\n<body>\n", kPrintStyle);
  print_element("h1", title, out);
  std::fputs("\n", out);
  if (!league_name.empty()) {
    print_element("h2", standings, out);
    std::fputs("\n", out);
  }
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
  // The dates run in order: the latest such date is the first from the end.
  for (std::size_t d = race.dates.size() - 1; d-- > 0;) {
    if (day_number(*race.dates[d]) <= last - kWeek) {
      changes.week = d;
      break;
    }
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

// Rank, Team and Total, the first three columns, stay in place while the
// categories scroll sideways: each stands at a fixed offset from the
// table's left edge.
constexpr const char* kFixedColumns[] = {"rank", "team", "total"};

// The classes of a fixed column's cells.
std::string fixed_class(std::size_t column) {
  return std::string(column == 1 ? "name fixed " : "fixed ") + kFixedColumns[column];
}

// How many of the league's categories are of the side.
std::size_t count_side(const Categories& categories, Side side) {
  std::size_t count = 0;
  for (const Category* c : categories) count += c->side == side ? 1 : 0;
  return count;
}

// Two rows: the columns of the standings and the Batting and Pitching
// headings over their categories, then each category's name and "Pts".
void print_standings_header(const Categories& categories, bool week, std::FILE* out) {
  std::fputs("<thead><tr>", out);
  const char* headings[] = {"Rank", "Team", "Total"};
  for (std::size_t c = 0; c < std::size(headings); ++c) {
    print_element("th", headings[c], out,
                  " rowspan=\"2\" scope=\"col\" class=\"" + fixed_class(c) + "\"");
  }
  std::fprintf(out, "<th rowspan=\"2\" scope=\"col\">Change</th>%s",
               week ? "<th rowspan=\"2\" scope=\"col\">7 days</th>" : "");
  for (const auto& [side, heading] :
       {std::pair{Side::kBatting, "Batting"}, std::pair{Side::kPitching, "Pitching"}}) {
    const std::size_t count = count_side(categories, side);
    if (count == 0) continue;
    std::fprintf(out, "<th colspan=\"%zu\" scope=\"colgroup\" class=\"side\">%s</th>", 2 * count,
                 heading);
  }
  std::fputs("</tr>\n<tr>", out);
  for (std::size_t c = 0; c < categories.size(); ++c) {
    print_element("th", categories.heading(c), out, " scope=\"col\" class=\"category\"");
    std::fputs("<th scope=\"col\">Pts</th>", out);
  }
  std::fputs("</tr></thead>\n", out);
}

// The mark of a team whose innings reached the cap: its pitching counts
// only through that date, as the note under the table says.
constexpr const char* kCapMark = "\u2020";

// What stands after a team's name in the standings: the cap's mark.
std::string standing_marks(const LeagueFigures& league, std::size_t team) {
  const LeagueRules& rules = league.rules;
  const bool capped = team < rules.cap_dates.size() && rules.cap_dates[team].has_value();
  return capped ? std::string(" ") + kCapMark : std::string();
}

void print_standings_table(const LeagueFigures& league, const RankedTeams& ranked,
                           const RacePoints& race, std::FILE* out) {
  const Categories& categories = league.categories;
  const ChangeDates changes = change_dates(race);
  const bool week = dated(race);
  print_scroll_hint("standings-hint", out);
  std::fputs("<div class=\"wide\"><table class=\"standings\">\n", out);
  print_standings_header(categories, week, out);
  std::fputs("<tbody>\n", out);
  const std::vector<Standing> standings = final_standings(league, ranked);
  for (const Standing& s : standings) {
    const auto team = static_cast<std::size_t>(s.team - ranked.totals.data());
    std::fprintf(out, "<tr><td class=\"%s\">%d</td><td class=\"%s\">", fixed_class(0).c_str(),
                 s.rank, fixed_class(1).c_str());
    print_element("a", s.team->name, out,
                  " href=\"#team-" + std::to_string(ranked.teams[team] + 1) + "\"");
    print_html_text(standing_marks(league, ranked.teams[team]), out);
    std::fprintf(out, "</td><td class=\"%s\">%s</td>", fixed_class(2).c_str(),
                 points_text(s.total_half_points).c_str());
    const bool known = !race.dates.empty();
    std::fprintf(out, "<td>%s</td>", known ? change_cell(race, changes.before, team).c_str() : "");
    if (week) std::fprintf(out, "<td>%s</td>", change_cell(race, changes.week, team).c_str());
    for (std::size_t c = 0; c < categories.size(); ++c) {
      print_element("td", page_category_text(*categories[c], *s.team), out);
      const bool marked = c < s.marked.size() && s.marked[c];
      print_element(
          "td", points_text(s.half_points[c]) + (marked ? std::string(1, kMinimumMark) : ""), out);
    }
    std::fputs("</tr>\n", out);
  }
  const std::size_t columns = 2 * categories.size() + (week ? 3 : 2);
  for (const Unranked& u : ranked.left_out) {
    std::fprintf(out, "<tr class=\"unranked\"><td class=\"%s\">-</td>", fixed_class(0).c_str());
    print_element("td", u.name, out, " class=\"" + fixed_class(1) + "\"");
    print_element("td", u.reason, out,
                  " class=\"name\" colspan=\"" + std::to_string(columns) + "\"");
    std::fputs("</tr>\n", out);
  }
  std::fputs("</tbody>\n</table></div>\n", out);
  for (const std::string& line : minimum_lines(standings, league.rules.minimums)) {
    print_note(line, out);
  }
  for (const std::string& line : cap_lines(league)) print_note(kCapMark + (" " + line), out);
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

// The team's gaps, first in its section, when the page shows them and the
// team is ranked.
void print_team_gaps(const LeagueFigures& league, const RankedTeams& ranked, const LeagueGaps& gaps,
                     std::size_t t, std::FILE* out) {
  for (std::size_t k = 0; k < ranked.teams.size(); ++k) {
    if (ranked.teams[k] != t) continue;
    for (std::size_t i = 0; i < gaps.standings.size(); ++i) {
      if (gaps.standings[i].team == &ranked.totals[k]) {
        print_gaps_table(gaps.standings[i], gaps.gaps[i], league.categories, out);
      }
    }
  }
}

void print_section(const LeagueFigures& league, const RankedTeams& ranked, const LeagueGaps& gaps,
                   std::size_t t, std::FILE* out) {
  const RosteredTeam& team = league.teams[t];
  const TeamFigures& figures = league.figures[t];
  std::fprintf(out, "<section class=\"team\" id=\"team-%zu\">\n", t + 1);
  print_element("h2", "Team " + team.team.name, out);
  std::fputs("\n", out);
  if (league.with_gaps) print_team_gaps(league, ranked, gaps, t, out);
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

// The first twenty free agents of each kind, by at bats and by innings.
constexpr std::size_t kFreeAgentsShown = 20;

template <class Record>
std::vector<const Record*> first_shown(const std::vector<const Record*>& players) {
  return {players.begin(), players.begin() + static_cast<std::ptrdiff_t>(
                                                 std::min(players.size(), kFreeAgentsShown))};
}

void print_free_agents(const LeagueFigures& league, std::FILE* out) {
  const FreeAgents& agents = *league.free_agents;
  std::fputs("<section class=\"free-agents\" id=\"free-agents\">\n", out);
  print_element("h2", free_agents_heading(league.window), out);
  std::fputs("\n", out);
  print_note("The players of the games read on no team: the first " +
                 std::to_string(kFreeAgentsShown) + " by at bats of " +
                 std::to_string(agents.batters.size()) + " batters, by innings of " +
                 std::to_string(agents.pitchers.size()) + " pitchers.",
             out);
  std::vector<RosterEntry> entries;
  print_batting_table(free_agent_lines(first_shown(agents.batters), entries), out);
  print_pitching_table(free_agent_lines(first_shown(agents.pitchers), entries), out);
  std::fputs("</section>\n", out);
}

}  // namespace

void print_league_page(const LeagueFigures& league, const RacePoints& race, std::FILE* out,
                       const MovesWorth* worth) {
  const RankedTeams ranked = ranked_teams(league);
  print_head(league.name, league.categories, race, out);
  print_standings_table(league, ranked, race, out);
  if (dated(race)) {
    std::fputs("<h2>The points race</h2>\n", out);
    print_race_chart(race, names_of(league, ranked.teams), out);
  }
  if (worth != nullptr) print_worth_section(league, *worth, out);
  const LeagueGaps gaps = league.with_gaps ? final_gaps(league, ranked) : LeagueGaps{};
  for (std::size_t t = 0; t < league.teams.size(); ++t) {
    print_section(league, ranked, gaps, t, out);
  }
  if (league.free_agents != nullptr) print_free_agents(league, out);
  std::fputs("</body>\n</html>\n", out);
}

}  // namespace scorby
