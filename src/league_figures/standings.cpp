#include "league_figures/standings.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <numeric>

#include "league_figures/category_values.h"

namespace scorby {

namespace {

// The key a team ranks by in a category, the larger the better: a team
// that ranks last below every value (the values are finite).
double rank_key(const Category& category, const TeamTotals& team) {
  if (ranks_last(category, team)) return -std::numeric_limits<double>::infinity();
  const double value = category.value(team);
  return category.better == Better::kLower ? -value : value;
}

// Gives each team its doubled points in one category: the places p to q
// (from 1) of a group of tied teams share n - p + 1 down to n - q + 1.
// Tied teams share their points whatever their order among themselves.
// Each team's key is worked out once, and the sort starts from the order
// of the call before: the race ranks on every date, and from one date to
// the next the order changes little.
void award(const std::vector<const TeamTotals*>& teams, const Category& category,
           std::size_t column, CategoryPoints& points) {
  const std::size_t n = teams.size();
  const int size = static_cast<int>(n);
  double* keys = points.keys.data();
  for (std::size_t t = 0; t < n; ++t) keys[t] = rank_key(category, *teams[t]);
  int* half_points = points.half_points.data() + column;
  const std::size_t stride = points.categories;
  std::size_t* order = points.order.data() + column * n;
  std::sort(order, order + n, [&](std::size_t a, std::size_t b) { return keys[a] > keys[b]; });
  for (std::size_t first = 0; first < n;) {
    std::size_t end = first + 1;
    while (end < n && keys[order[end]] == keys[order[first]]) ++end;
    const int p = static_cast<int>(first) + 1;
    const int q = static_cast<int>(end);
    for (std::size_t i = first; i < end; ++i) {
      half_points[order[i] * stride] = 2 * size - p - q + 2;
    }
    first = end;
  }
}

double points(int half_points) { return half_points / 2.0; }

}  // namespace

void award_points(const std::vector<const TeamTotals*>& teams, const Categories& categories,
                  CategoryPoints& points) {
  const std::size_t n = teams.size();
  points.categories = categories.size();
  points.half_points.resize(n * categories.size());
  points.keys.resize(n);
  if (points.teams != n || points.order.size() != n * categories.size()) {
    points.teams = n;
    points.order.resize(n * categories.size());
    for (std::size_t c = 0; c < categories.size(); ++c) {
      std::iota(points.order.begin() + static_cast<std::ptrdiff_t>(c * n),
                points.order.begin() + static_cast<std::ptrdiff_t>((c + 1) * n), 0);
    }
  }
  for (std::size_t c = 0; c < categories.size(); ++c) award(teams, *categories[c], c, points);
  points.total_half_points.assign(n, 0);
  for (std::size_t t = 0; t < n; ++t) {
    const int* row = points.half_points.data() + t * categories.size();
    points.total_half_points[t] = std::accumulate(row, row + categories.size(), 0);
  }
}

std::vector<Standing> rank_teams(const std::vector<TeamTotals>& teams,
                                 const Categories& categories) {
  std::vector<const TeamTotals*> of_teams;
  of_teams.reserve(teams.size());
  for (const TeamTotals& team : teams) of_teams.push_back(&team);
  CategoryPoints points;
  award_points(of_teams, categories, points);
  std::vector<Standing> standings;
  standings.reserve(teams.size());
  for (std::size_t t = 0; t < teams.size(); ++t) {
    const auto row = points.half_points.begin() +
                     static_cast<std::ptrdiff_t>(t * categories.size());
    standings.push_back({&teams[t], std::vector<int>(row, row + static_cast<std::ptrdiff_t>(
                                                                   categories.size())),
                         points.total_half_points[t], 0});
  }
  std::stable_sort(standings.begin(), standings.end(), [](const Standing& a, const Standing& b) {
    return stands_above(a.total_half_points, a.team->name, b.total_half_points, b.team->name);
  });
  for (std::size_t i = 0; i < standings.size(); ++i) {
    const bool tied = i > 0 && standings[i].total_half_points == standings[i - 1].total_half_points;
    standings[i].rank = tied ? standings[i - 1].rank : static_cast<int>(i) + 1;
  }
  return standings;
}

// Without a floating-point conversion or a string of its own: the race
// writes one for every team and date.
void append_points_text(std::string& text, int half_points) {
  if (half_points < 0) text += '-';
  char digits[16];
  char* end = std::to_chars(digits, digits + sizeof digits, std::abs(half_points / 2)).ptr;
  text.append(digits, static_cast<std::size_t>(end - digits));
  text += half_points % 2 != 0 ? ".5" : ".0";
}

std::string points_text(int half_points) {
  std::string text;
  append_points_text(text, half_points);
  return text;
}

std::string points_change_text(int half_points) {
  return (half_points > 0 ? "+" : "") + points_text(half_points);
}

void print_standings(std::FILE* out, const std::vector<Standing>& standings,
                     const Categories& categories, const std::vector<Unranked>& left_out) {
  int name_width = 4;
  for (const Standing& s : standings) {
    name_width = std::max(name_width, static_cast<int>(s.team->name.size()));
  }
  for (const Unranked& u : left_out) {
    name_width = std::max(name_width, static_cast<int>(u.name.size()));
  }

  std::fputs("Standings\n", out);
  std::fprintf(out, "%4s %-*s", "Rank", name_width, "Team");
  int width = 4 + 1 + name_width;
  for (const Category* c : categories) {
    std::fprintf(out, " %*.*s %4s", c->width, static_cast<int>(c->name.size()), c->name.data(),
                 "Pts");
    width += 1 + c->width + 1 + 4;
  }
  std::fprintf(out, " %5s\n", "Total");
  width += 1 + 5;
  for (int i = 0; i < width; ++i) std::fputc('-', out);
  std::fputc('\n', out);

  for (const Standing& s : standings) {
    std::fprintf(out, "%4d %-*s", s.rank, name_width, s.team->name.c_str());
    for (std::size_t c = 0; c < categories.size(); ++c) {
      std::fprintf(out, " %*s %4.1f", categories[c]->width,
                   category_text(*categories[c], *s.team).c_str(), points(s.half_points[c]));
    }
    std::fprintf(out, " %5.1f\n", points(s.total_half_points));
  }
  for (const Unranked& u : left_out) {
    std::fprintf(out, "%4s %-*s %s\n", "-", name_width, u.name.c_str(), u.reason.c_str());
  }
}

}  // namespace scorby
