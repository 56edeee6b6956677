#include "league_figures/standings.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <span>
#include <string_view>

#include "league_figures/category_values.h"
#include "league_figures/record_counts.h"
#include "registry/counter_table.h"
#include "reports/rates.h"
#include "text/utf8_text.h"

namespace scorby {

namespace {

constexpr int kBelowMinimumTier = 2;

Placing placing(const TeamTotals& t, const Category& category,
                const std::vector<Minimum>& minimums) {
  if (const Minimum* m = short_of(minimums, category, t)) {
    return {kBelowMinimumTier, static_cast<double>(measured(*m, t))};
  }
  if (ranks_last(category, t)) return {1, 0.0};
  const double value = category.value(t);
  return {0, category.better == Better::kLower ? -value : value};
}

// Without minimums (every date of the race but the last) a place as one
// number, the larger the better: a team that ranks last by the rule of no
// outs stands below every value, as every value is finite.
double plain_key(const TeamTotals& t, const Category& category) {
  if (ranks_last(category, t)) return -std::numeric_limits<double>::infinity();
  const double value = category.value(t);
  return category.better == Better::kLower ? -value : value;
}

bool better(double a, double b) { return a > b; }
bool better(const Placing& a, const Placing& b) { return a.better_than(b); }

// Gives each team its doubled points in one category, from its place
// (`places` by team): the places p to q (from 1) of a group of tied teams
// share n - p + 1 down to n - q + 1. The sort starts from the category's
// order of the ranking before: the race ranks the teams on every date.
template <class Place>
void award(const std::vector<Place>& places, RankingSpace& space, std::size_t column) {
  const std::size_t n = space.teams;
  const std::span<std::size_t> order(space.order.data() + column * n, n);
  // Tied teams share their points whatever their order among themselves.
  // An insertion sort: the order before is nearly right, and a league has
  // a few teams.
  for (std::size_t i = 1; i < n; ++i) {
    const std::size_t team = order[i];
    const Place place = places[team];
    std::size_t j = i;
    for (; j > 0 && better(place, places[order[j - 1]]); --j) order[j] = order[j - 1];
    order[j] = team;
  }
  // Each run of equal places, closed at the first place after it.
  const int teams = static_cast<int>(n);
  const std::size_t stride = space.categories;
  int* half_points = space.half_points.data() + column;
  std::size_t first = 0;
  for (std::size_t end = 1; end <= n; ++end) {
    if (end < n && places[order[end]] == places[order[end - 1]]) continue;
    const int shared = 2 * teams - static_cast<int>(first) - static_cast<int>(end) + 1;
    for (std::size_t i = first; i < end; ++i) half_points[order[i] * stride] = shared;
    first = end;
  }
}

// The teams by total points, ties in name order, then in the league's
// (one order whatever the order before): an insertion sort from the order
// the ranking before left, as nearly right.
void order_by_points(std::span<const TeamTotals> teams, RankingSpace& space) {
  const auto before = [&](std::size_t a, std::size_t b) {
    if (space.totals[a] != space.totals[b]) return space.totals[a] > space.totals[b];
    const int names = teams[a].name.compare(teams[b].name);
    return names != 0 ? names < 0 : a < b;
  };
  std::vector<std::size_t>& order = space.by_points;
  for (std::size_t i = 1; i < order.size(); ++i) {
    const std::size_t team = order[i];
    std::size_t j = i;
    for (; j > 0 && before(team, order[j - 1]); --j) order[j] = order[j - 1];
    order[j] = team;
  }
}

// A fresh space for so many teams and categories, each order the
// league's.
void fit(RankingSpace& space, std::size_t teams, std::size_t categories) {
  if (space.teams == teams && space.categories == categories) return;
  space.teams = teams;
  space.categories = categories;
  space.keys.resize(teams);
  space.places.resize(teams);
  space.half_points.resize(teams * categories);
  space.totals.resize(teams);
  space.order.resize(teams * categories);
  for (std::size_t at = 0; at < space.order.size(); ++at) space.order[at] = at % teams;
  space.by_points.resize(teams);
  std::iota(space.by_points.begin(), space.by_points.end(), 0);
}

double points(int half_points) { return half_points / 2.0; }

// The innings of so many outs as the reports print them: "999.2".
std::string innings_of_outs(std::int64_t outs) {
  Pitcher p;
  set_count(p, kOutsSlot, outs);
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

std::int64_t measured(const Minimum& minimum, const TeamTotals& team) {
  return minimum.measure == Measure::kInnings ? outs_of(team.pitching.sums) : team.batting.sums.ab;
}

std::int64_t needed(const Minimum& minimum) {
  return minimum.measure == Measure::kInnings ? 3 * minimum.amount : minimum.amount;
}

bool below_minimum(const Minimum& minimum, const TeamTotals& team) {
  const std::int64_t has = measured(minimum, team);
  return has < needed(minimum) || (minimum.measure == Measure::kInnings && has <= 0);
}

const Minimum* short_of(const std::vector<Minimum>& minimums, const Category& category,
                        const TeamTotals& team) {
  for (const Minimum& m : minimums) {
    if (governs(m, category) && below_minimum(m, team)) return &m;
  }
  return nullptr;
}

bool governs(const Minimum& minimum, const Category& category) {
  // The categories' table never changes: each is looked up once.
  static const std::array<const Category*, 3> kByInnings = {
      find_category("ERA"), find_category("Ratio"), find_category("K9")};
  static const std::array<const Category*, 3> kByAtBats = {
      find_category("AVG"), find_category("OBP"), find_category("SLG")};
  const auto& governed = minimum.measure == Measure::kInnings ? kByInnings : kByAtBats;
  return std::find(governed.begin(), governed.end(), &category) != governed.end();
}

std::vector<Standing> rank_teams(const std::vector<TeamTotals>& teams, const Categories& categories,
                                 const std::vector<Minimum>& minimums) {
  std::vector<Standing> standings;
  RankingSpace space;
  rank_teams_into(teams, categories, space, standings, minimums);
  return standings;
}

void rank_teams_into(std::span<const TeamTotals> teams, const Categories& categories,
                     RankingSpace& space, std::vector<Standing>& standings,
                     const std::vector<Minimum>& minimums) {
  const std::size_t n = teams.size();
  const std::size_t columns = categories.size();
  fit(space, n, columns);
  for (std::size_t c = 0; c < columns; ++c) {
    const Category& category = *categories[c];
    if (minimums.empty()) {
      for (std::size_t t = 0; t < n; ++t) space.keys[t] = plain_key(teams[t], category);
      award(space.keys, space, c);
    } else {
      for (std::size_t t = 0; t < n; ++t) space.places[t] = placing(teams[t], category, minimums);
      award(space.places, space, c);
    }
  }
  for (std::size_t t = 0; t < n; ++t) {
    const int* half_points = space.half_points.data() + t * columns;
    space.totals[t] = std::accumulate(half_points, half_points + columns, 0);
  }
  order_by_points(teams, space);
  standings.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t t = space.by_points[i];
    Standing& s = standings[i];
    s.team = &teams[t];
    const int* half_points = space.half_points.data() + t * columns;
    s.half_points.assign(half_points, half_points + columns);
    s.total_half_points = space.totals[t];
    const bool tied = i > 0 && s.total_half_points == standings[i - 1].total_half_points;
    s.rank = tied ? standings[i - 1].rank : static_cast<int>(i) + 1;
    s.marked.clear();
    if (!minimums.empty()) {
      for (const Category* c : categories) {
        s.marked.push_back(short_of(minimums, *c, teams[t]) != nullptr);
      }
    }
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
std::size_t write_points_text(int half_points, char* text) {
  // The whole points' digits, last first; a half below 0 is "-0.5".
  const int whole = half_points / 2;
  unsigned magnitude = whole < 0 ? 0U - static_cast<unsigned>(whole) : static_cast<unsigned>(whole);
  char digits[kPointsTextSize];
  std::size_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  std::size_t length = 0;
  if (half_points < 0) text[length++] = '-';
  while (count > 0) text[length++] = digits[--count];
  text[length++] = '.';
  text[length++] = half_points % 2 != 0 ? '5' : '0';
  return length;
}

std::string points_text(int half_points) {
  char text[kPointsTextSize];
  return {text, write_points_text(half_points, text)};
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
      const char* what = m.measure == Measure::kInnings ? " innings" : " at bats";
      lines.push_back(std::string(1, kMinimumMark) + " " + s.team->name +
                      ": below the minimum of " + std::to_string(m.amount) + what + " by " +
                      measure_text(m, std::max<std::int64_t>(needed(m) - has, 0)) + " (" +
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
