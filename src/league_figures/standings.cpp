#include "league_figures/standings.h"

#include <algorithm>
#include <numeric>
#include <span>
#include <string_view>

#include "league_figures/category_values.h"
#include "reports/rates.h"
#include "text/utf8_text.h"

namespace scorby {

namespace {

constexpr int kBelowMinimumTier = 2;

// What a minimum counts of a team: outs or at bats.
std::int64_t measured(const Minimum& minimum, const TeamTotals& t) {
  return minimum.measure == Measure::kInnings ? outs_of(t.pitching.sums) : t.batting.sums.ab;
}

// The minimum the team is below that governs the category, if any.
const Minimum* short_of(const std::vector<Minimum>& minimums, const Category& category,
                        const TeamTotals& t) {
  for (const Minimum& m : minimums) {
    if (governs(m, category) && below_minimum(m, t)) return &m;
  }
  return nullptr;
}

Placing placing(const TeamTotals& t, const Category& category,
                const std::vector<Minimum>& minimums) {
  if (const Minimum* m = short_of(minimums, category, t)) {
    return {kBelowMinimumTier, static_cast<double>(measured(*m, t))};
  }
  if (ranks_last(category, t)) return {1, 0.0};
  const double value = category.value(t);
  return {0, category.better == Better::kLower ? -value : value};
}

// Gives each team its doubled points in one category: the places p to q
// (from 1) of a group of tied teams share n - p + 1 down to n - q + 1.
// Each team's place is worked out once, in space the caller keeps, and the
// sort starts from the category's order of the ranking before: the race
// ranks the teams on every date.
void award(std::vector<Standing>& standings, const Category& category, std::size_t column,
           const std::vector<Minimum>& minimums, RankingSpace& space) {
  const int n = static_cast<int>(standings.size());
  std::vector<Placing>& places = space.places;
  places.clear();
  for (const Standing& s : standings) places.push_back(placing(*s.team, category, minimums));
  const std::span<std::size_t> order(space.order.data() + column * standings.size(),
                                     standings.size());
  // Tied teams share their points whatever their order among themselves.
  // An insertion sort: the order before is nearly right, and a league has
  // a few teams.
  for (std::size_t i = 1; i < order.size(); ++i) {
    const std::size_t team = order[i];
    const Placing place = places[team];
    std::size_t j = i;
    for (; j > 0 && place.better_than(places[order[j - 1]]); --j) order[j] = order[j - 1];
    order[j] = team;
  }
  for (std::size_t first = 0; first < order.size();) {
    std::size_t end = first + 1;
    while (end < order.size() && places[order[end]] == places[order[first]]) ++end;
    const int p = static_cast<int>(first) + 1;
    const int q = static_cast<int>(end);
    for (std::size_t i = first; i < end; ++i) {
      standings[order[i]].half_points[column] = 2 * n - p - q + 2;
    }
    first = end;
  }
}

// By total points, ties in name order; stable, without the buffer that
// std::stable_sort allocates: a league has a few teams.
void order_by_points(std::vector<Standing>& standings) {
  const auto before = [](const Standing& a, const Standing& b) {
    if (a.total_half_points != b.total_half_points) {
      return a.total_half_points > b.total_half_points;
    }
    return a.team->name < b.team->name;
  };
  for (std::size_t i = 1; i < standings.size(); ++i) {
    for (std::size_t j = i; j > 0 && before(standings[j], standings[j - 1]); --j) {
      std::swap(standings[j], standings[j - 1]);
    }
  }
}

double points(int half_points) { return half_points / 2.0; }

// The innings of so many outs as the reports print them: "999.2".
std::string innings_of_outs(std::int64_t outs) {
  Pitcher p;
  p.ip_whole = static_cast<std::int32_t>(outs / 3);
  p.ip_thirds = static_cast<std::int32_t>(outs % 3);
  return innings_text(p);
}

std::string measure_text(const Minimum& minimum, std::int64_t amount) {
  return minimum.measure == Measure::kInnings ? innings_of_outs(amount) : std::to_string(amount);
}

// Whether any standing marks the category's points.
bool column_marked(const std::vector<Standing>& standings, std::size_t column) {
  return std::any_of(standings.begin(), standings.end(), [&](const Standing& s) {
    return column < s.marked.size() && s.marked[column];
  });
}

}  // namespace

bool below_minimum(const Minimum& minimum, const TeamTotals& team) {
  const std::int64_t has = measured(minimum, team);
  const std::int64_t needs =
      minimum.measure == Measure::kInnings ? 3 * minimum.amount : minimum.amount;
  return has < needs || (minimum.measure == Measure::kInnings && has <= 0);
}

bool governs(const Minimum& minimum, const Category& category) {
  static constexpr std::string_view kByInnings[] = {"ERA", "Ratio", "K9"};
  static constexpr std::string_view kByAtBats[] = {"AVG", "OBP", "SLG"};
  for (const std::string_view name :
       minimum.measure == Measure::kInnings ? std::span(kByInnings) : std::span(kByAtBats)) {
    if (find_category(name) == &category) return true;
  }
  return false;
}

std::vector<Standing> rank_teams(const std::vector<TeamTotals>& teams, const Categories& categories,
                                 const std::vector<Minimum>& minimums) {
  std::vector<Standing> standings;
  RankingSpace space;
  rank_teams_into(teams, categories, space, standings, minimums);
  return standings;
}

void rank_teams_into(const std::vector<TeamTotals>& teams, const Categories& categories,
                     RankingSpace& space, std::vector<Standing>& standings,
                     const std::vector<Minimum>& minimums) {
  standings.resize(teams.size());
  for (std::size_t i = 0; i < teams.size(); ++i) {
    Standing& s = standings[i];
    s.team = &teams[i];
    s.half_points.resize(categories.size());
    s.rank = 0;
    s.marked.clear();
    if (!minimums.empty()) {
      for (const Category* c : categories) {
        s.marked.push_back(short_of(minimums, *c, teams[i]) != nullptr);
      }
    }
  }
  const std::size_t n = teams.size();
  if (space.teams != n || space.order.size() != n * categories.size()) {
    space.teams = n;
    space.order.resize(n * categories.size());
    for (std::size_t at = 0; at < space.order.size(); ++at) space.order[at] = at % n;
  }
  for (std::size_t c = 0; c < categories.size(); ++c) {
    award(standings, *categories[c], c, minimums, space);
  }
  for (Standing& s : standings) {
    s.total_half_points = std::accumulate(s.half_points.begin(), s.half_points.end(), 0);
  }
  order_by_points(standings);
  for (std::size_t i = 0; i < standings.size(); ++i) {
    const bool tied = i > 0 && standings[i].total_half_points == standings[i - 1].total_half_points;
    standings[i].rank = tied ? standings[i - 1].rank : static_cast<int>(i) + 1;
  }
}

bool ranks_above(const Category& category, const TeamTotals& a, const TeamTotals& b,
                 const std::vector<Minimum>& minimums) {
  return placing(a, category, minimums).better_than(placing(b, category, minimums));
}

namespace {

// A team's name in its column, padded by characters: a UTF-8 name fills
// as many columns as it has characters.
std::string name_column(const std::string& name, int width) {
  return padded(name, static_cast<std::size_t>(width), Align::kLeft);
}

}  // namespace

// Without a floating-point conversion: the race writes one for every team
// and date.
std::string points_text(int half_points) {
  const int whole = half_points / 2;
  std::string text = half_points < 0 && whole == 0 ? "-0" : std::to_string(whole);
  return text + (half_points % 2 != 0 ? ".5" : ".0");
}

std::string points_change_text(int half_points) {
  return (half_points > 0 ? "+" : "") + points_text(half_points);
}

std::vector<std::string> minimum_lines(const std::vector<Standing>& standings,
                                       const std::vector<Minimum>& minimums) {
  std::vector<std::string> lines;
  for (const Standing& s : standings) {
    for (const Minimum& m : minimums) {
      if (!below_minimum(m, *s.team)) continue;
      const std::int64_t has = measured(m, *s.team);
      const std::int64_t needs = m.measure == Measure::kInnings ? 3 * m.amount : m.amount;
      const char* what = m.measure == Measure::kInnings ? " innings" : " at bats";
      lines.push_back(std::string(1, kMinimumMark) + " " + s.team->name +
                      ": below the minimum of " + std::to_string(m.amount) + what + " by " +
                      measure_text(m, std::max<std::int64_t>(needs - has, 0)) + " (" +
                      measure_text(m, has) + ")");
    }
  }
  return lines;
}

void print_standings(std::FILE* out, const std::vector<Standing>& standings,
                     const Categories& categories, const std::vector<Unranked>& left_out,
                     std::string_view league_name, const std::vector<std::string>& notes) {
  int name_width = 4;
  for (const Standing& s : standings) {
    name_width = std::max(name_width, static_cast<int>(text_columns(s.team->name)));
  }
  for (const Unranked& u : left_out) {
    name_width = std::max(name_width, static_cast<int>(text_columns(u.name)));
  }

  std::vector<bool> marked_columns;
  for (std::size_t c = 0; c < categories.size(); ++c) {
    marked_columns.push_back(column_marked(standings, c));
  }

  // A heading as written may be wider than the category's values.
  std::vector<int> widths;
  for (std::size_t c = 0; c < categories.size(); ++c) {
    widths.push_back(
        std::max(categories[c]->width, static_cast<int>(categories.heading(c).size())));
  }

  if (!league_name.empty()) {
    std::fprintf(out, "%.*s\n", static_cast<int>(league_name.size()), league_name.data());
  }
  std::fputs("Standings\n", out);
  std::fprintf(out, "%4s %-*s", "Rank", name_width, "Team");
  int width = 4 + 1 + name_width;
  for (std::size_t c = 0; c < categories.size(); ++c) {
    const std::string_view heading = categories.heading(c);
    std::fprintf(out, " %*.*s %4s%s", widths[c], static_cast<int>(heading.size()), heading.data(),
                 "Pts", marked_columns[c] ? " " : "");
    width += 1 + widths[c] + 1 + 4 + (marked_columns[c] ? 1 : 0);
  }
  std::fprintf(out, " %5s\n", "Total");
  width += 1 + 5;
  for (int i = 0; i < width; ++i) std::fputc('-', out);
  std::fputc('\n', out);

  for (const Standing& s : standings) {
    std::fprintf(out, "%4d %s", s.rank, name_column(s.team->name, name_width).c_str());
    for (std::size_t c = 0; c < categories.size(); ++c) {
      std::fprintf(out, " %*s %4.1f", widths[c], category_text(*categories[c], *s.team).c_str(),
                   points(s.half_points[c]));
      if (marked_columns[c]) {
        std::fputc(c < s.marked.size() && s.marked[c] ? kMinimumMark : ' ', out);
      }
    }
    std::fprintf(out, " %5.1f\n", points(s.total_half_points));
  }
  for (const Unranked& u : left_out) {
    std::fprintf(out, "%4s %s %s\n", "-", name_column(u.name, name_width).c_str(),
                 u.reason.c_str());
  }
  for (const std::string& note : notes) std::fprintf(out, "%s\n", note.c_str());
}

}  // namespace scorby
