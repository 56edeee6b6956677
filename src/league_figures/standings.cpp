#include "league_figures/standings.h"

#include <algorithm>
#include <numeric>

#include "league_figures/category_values.h"
#include "text/utf8_text.h"

namespace scorby {

namespace {

// A team's place in a category: the teams that rank last come after all
// others, and among the rest the larger key is the better.
struct Placing {
  bool last = false;
  double key = 0.0;
  bool operator==(const Placing&) const = default;
  bool better_than(const Placing& other) const {
    if (last != other.last) return !last;
    return key > other.key;
  }
};

Placing placing(const TeamTotals& t, const Category& category) {
  if (ranks_last(category, t)) return {true, 0.0};
  const double value = category.value(t);
  return {false, category.better == Better::kLower ? -value : value};
}

// Gives each team its doubled points in one category: the places p to q
// (from 1) of a group of tied teams share n - p + 1 down to n - q + 1.
// Each team's place is worked out once: the race ranks the teams on every
// date.
void award(std::vector<Standing>& standings, const Category& category, std::size_t column) {
  const int n = static_cast<int>(standings.size());
  std::vector<Placing> places;
  places.reserve(standings.size());
  for (const Standing& s : standings) places.push_back(placing(*s.team, category));
  std::vector<std::size_t> order(standings.size());
  std::iota(order.begin(), order.end(), 0);
  // Tied teams share their points whatever their order among themselves.
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return places[a].better_than(places[b]); });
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

double points(int half_points) { return half_points / 2.0; }

}  // namespace

std::vector<Standing> rank_teams(const std::vector<TeamTotals>& teams,
                                 const Categories& categories) {
  std::vector<Standing> standings;
  standings.reserve(teams.size());
  for (const TeamTotals& team : teams) {
    standings.push_back({&team, std::vector<int>(categories.size()), 0, 0});
  }
  for (std::size_t c = 0; c < categories.size(); ++c) award(standings, *categories[c], c);
  for (Standing& s : standings) {
    s.total_half_points = std::accumulate(s.half_points.begin(), s.half_points.end(), 0);
  }
  std::stable_sort(standings.begin(), standings.end(), [](const Standing& a, const Standing& b) {
    if (a.total_half_points != b.total_half_points) {
      return a.total_half_points > b.total_half_points;
    }
    return a.team->name < b.team->name;
  });
  for (std::size_t i = 0; i < standings.size(); ++i) {
    const bool tied = i > 0 && standings[i].total_half_points == standings[i - 1].total_half_points;
    standings[i].rank = tied ? standings[i - 1].rank : static_cast<int>(i) + 1;
  }
  return standings;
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

void print_standings(std::FILE* out, const std::vector<Standing>& standings,
                     const Categories& categories, const std::vector<Unranked>& left_out,
                     std::string_view league_name) {
  int name_width = 4;
  for (const Standing& s : standings) {
    name_width = std::max(name_width, static_cast<int>(text_columns(s.team->name)));
  }
  for (const Unranked& u : left_out) {
    name_width = std::max(name_width, static_cast<int>(text_columns(u.name)));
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
    std::fprintf(out, " %*.*s %4s", widths[c], static_cast<int>(heading.size()), heading.data(),
                 "Pts");
    width += 1 + widths[c] + 1 + 4;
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
    }
    std::fprintf(out, " %5.1f\n", points(s.total_half_points));
  }
  for (const Unranked& u : left_out) {
    std::fprintf(out, "%4s %s %s\n", "-", name_column(u.name, name_width).c_str(),
                 u.reason.c_str());
  }
}

}  // namespace scorby
