/*
 * Ranks teams by points over eight categories and prints the table. The kCategories table drives
 * both halves: award uses its getter and direction to place teams, print_standings its label,
 * width and format. A category's index there is also its index in Standing::half_points.
 * rank_teams must award every category before it sums, and sum before it sorts and numbers the
 * ranks.
 */
#include "league/standings.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace scorby {

namespace {

struct Category {
  const char* label;
  int width;           // of the value column
  const char* format;  // of the value, as the totals line prints it
  bool lower_is_better;
  // Captureless lambdas convert to plain function pointers, which is what lets the table be
  // constexpr.
  double (*value)(const TeamTotals&);
};

// The order fixes the printed columns. The array's size comes from kCategoryCount, so the two
// change together: a missing row would be zero-filled, with null pointers for its label and
// getter.
constexpr std::array<Category, kCategoryCount> kCategories = {{
    {"AVG", 5, "%4.3f", false,
     [](const TeamTotals& t) { return static_cast<double>(t.batting.rates.average); }},
    {"HR", 4, "%.0f", false,
     [](const TeamTotals& t) { return static_cast<double>(t.batting.sums.hr); }},
    {"BI", 4, "%.0f", false,
     [](const TeamTotals& t) { return static_cast<double>(t.batting.sums.bi); }},
    {"SB", 4, "%.0f", false,
     [](const TeamTotals& t) { return static_cast<double>(t.batting.sums.sb); }},
    {"W", 3, "%.0f", false,
     [](const TeamTotals& t) { return static_cast<double>(t.pitching.sums.w); }},
    {"Sv", 3, "%.0f", false,
     [](const TeamTotals& t) { return static_cast<double>(t.pitching.sums.sv); }},
    {"ERA", 5, "%5.2f", true,
     [](const TeamTotals& t) { return static_cast<double>(t.pitching.rates.era); }},
    {"Ratio", 6, "%6.3f", true,
     [](const TeamTotals& t) { return static_cast<double>(t.pitching.rates.ratio); }},
}};

// A team's place in a category: the teams that rank last come after all
// others, and among the rest the larger key is the better.
struct Placing {
  bool last = false;
  double key = 0.0;
  // Ties are exact equality. Teams that rank last all carry key 0.0, so they tie with one another.
  bool operator==(const Placing&) const = default;
  // A strict comparison, as the sort requires: of two equal placings neither is better.
  bool better_than(const Placing& other) const {
    if (last != other.last) return !last;
    return key > other.key;
  }
};

bool no_out_pitched(const TeamTotals& t) {
  // Counts outs: 5 whole innings and 2 thirds are 17. Widening before the multiplication keeps it
  // from overflowing an int.
  return static_cast<std::int64_t>(t.pitching.sums.ip_whole) * 3 + t.pitching.sums.ip_thirds <= 0;
}

// Where lower is better (ERA and Ratio) a team without an out ranks last.
Placing placing(const TeamTotals& t, const Category& category) {
  if (!category.lower_is_better) return {false, category.value(t)};
  if (no_out_pitched(t)) return {true, 0.0};
  // Negated so that the larger key is still the better: an ERA of 3.20 gives -3.20, which beats
  // -4.10.
  return {false, -category.value(t)};
}

std::string value_text(const TeamTotals& t, const Category& category) {
  char text[32];
  std::snprintf(text, sizeof text, category.format, category.value(t));
  return text;
}

// Gives each team its doubled points in one category: the places p to q
// (from 1) of a group of tied teams share n - p + 1 down to n - q + 1.
void award(std::vector<Standing>& standings, std::size_t category) {
  const int n = static_cast<int>(standings.size());
  std::vector<std::size_t> order(standings.size());
  // Sorts indexes rather than the standings, so the points can be written back to each team in
  // place.
  std::iota(order.begin(), order.end(), 0);
  auto place_of = [&](std::size_t i) { return placing(*standings[i].team, kCategories[category]); };
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return place_of(a).better_than(place_of(b));
  });
  for (std::size_t first = 0; first < order.size();) {
    std::size_t end = first + 1;
    while (end < order.size() && place_of(order[end]) == place_of(order[first])) ++end;
    const int p = static_cast<int>(first) + 1;
    // `end` is one past the group counting from 0, which is the place of its last team counting
    // from 1.
    const int q = static_cast<int>(end);
    for (std::size_t i = first; i < end; ++i) {
      // With four teams and a tie for places 2 and 3, the values are 8, 5, 5 and 2, or 4, 2.5, 2.5
      // and 1 points. They add up to 10, the same as 4 + 3 + 2 + 1 without a tie.
      standings[order[i]].half_points[category] = 2 * n - p - q + 2;
    }
    first = end;
  }
}

double points(int half_points) { return half_points / 2.0; }

}  // namespace

std::vector<Standing> rank_teams(const std::vector<TeamTotals>& teams) {
  std::vector<Standing> standings;
  standings.reserve(teams.size());
  // Each standing points into the caller's vector, which must outlive the result and not
  // reallocate.
  for (const TeamTotals& team : teams) standings.push_back({&team, {}, 0, 0});
  for (std::size_t c = 0; c < kCategoryCount; ++c) award(standings, c);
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
    // Totals of 60, 55, 55 and 50 get ranks 1, 2, 2 and 4. The totals are integers, so the
    // comparison is exact.
    const bool tied = i > 0 && standings[i].total_half_points == standings[i - 1].total_half_points;
    standings[i].rank = tied ? standings[i - 1].rank : static_cast<int>(i) + 1;
  }
  return standings;
}

void print_standings(std::FILE* out, const std::vector<Standing>& standings,
                     const std::vector<Unranked>& left_out) {
  // Starts at the length of the heading "Team". Names left out of the ranking count too, so their
  // lines align with the rest.
  int name_width = 4;
  for (const Standing& s : standings) {
    name_width = std::max(name_width, static_cast<int>(s.team->name.size()));
  }
  for (const Unranked& u : left_out) {
    name_width = std::max(name_width, static_cast<int>(u.name.size()));
  }

  std::fputs("Standings\n", out);
  std::fprintf(out, "%4s %-*s", "Rank", name_width, "Team");
  // Adds up the widths in the format strings for the rule below; change them together. With a name
  // column of 4 the rule is 97 dashes.
  int width = 4 + 1 + name_width;
  for (const Category& c : kCategories) {
    std::fprintf(out, " %*s %4s", c.width, c.label, "Pts");
    width += 1 + c.width + 1 + 4;
  }
  std::fprintf(out, " %5s\n", "Total");
  width += 1 + 5;
  for (int i = 0; i < width; ++i) std::fputc('-', out);
  std::fputc('\n', out);

  for (const Standing& s : standings) {
    std::fprintf(out, "%4d %-*s", s.rank, name_width, s.team->name.c_str());
    for (std::size_t c = 0; c < kCategoryCount; ++c) {
      std::fprintf(out, " %*s %4.1f", kCategories[c].width,
                   value_text(*s.team, kCategories[c]).c_str(), points(s.half_points[c]));
    }
    std::fprintf(out, " %5.1f\n", points(s.total_half_points));
  }
  // A dash stands in for the rank, and the reason takes the place of the figures.
  for (const Unranked& u : left_out) {
    std::fprintf(out, "%4s %-*s %s\n", "-", name_width, u.name.c_str(), u.reason.c_str());
  }
}

}  // namespace scorby
