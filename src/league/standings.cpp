#include "league/standings.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace scorby {

namespace {

struct Category {
  const char* label;
  int width;  // of the value column
};

constexpr std::array<Category, kCategoryCount> kCategories = {{
    {"AVG", 5},
    {"HR", 4},
    {"BI", 4},
    {"SB", 4},
    {"W", 3},
    {"Sv", 3},
    {"ERA", 5},
    {"Ratio", 6},
}};
constexpr std::size_t kEra = 6;
constexpr std::size_t kRatio = 7;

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

bool no_out_pitched(const TeamTotals& t) {
  return static_cast<std::int64_t>(t.pitching.sums.ip_whole) * 3 + t.pitching.sums.ip_thirds <= 0;
}

Placing placing(const TeamTotals& t, std::size_t category) {
  switch (category) {
    case 0:
      return {false, t.batting.average};
    case 1:
      return {false, static_cast<double>(t.batting.sums.hr)};
    case 2:
      return {false, static_cast<double>(t.batting.sums.bi)};
    case 3:
      return {false, static_cast<double>(t.batting.sums.sb)};
    case 4:
      return {false, static_cast<double>(t.pitching.sums.w)};
    case 5:
      return {false, static_cast<double>(t.pitching.sums.sv)};
    case kEra:
      if (no_out_pitched(t)) return {true, 0.0};
      return {false, -static_cast<double>(t.pitching.rates.era)};
    default:
      if (no_out_pitched(t)) return {true, 0.0};
      return {false, -static_cast<double>(t.pitching.rates.ratio)};
  }
}

// The value as the totals line prints it.
std::string value_text(const TeamTotals& t, std::size_t category) {
  char text[32];
  switch (category) {
    case 0:
      std::snprintf(text, sizeof text, "%4.3f", static_cast<double>(t.batting.average));
      break;
    case 1:
      std::snprintf(text, sizeof text, "%d", t.batting.sums.hr);
      break;
    case 2:
      std::snprintf(text, sizeof text, "%d", t.batting.sums.bi);
      break;
    case 3:
      std::snprintf(text, sizeof text, "%d", t.batting.sums.sb);
      break;
    case 4:
      std::snprintf(text, sizeof text, "%d", t.pitching.sums.w);
      break;
    case 5:
      std::snprintf(text, sizeof text, "%d", t.pitching.sums.sv);
      break;
    case kEra:
      std::snprintf(text, sizeof text, "%5.2f", static_cast<double>(t.pitching.rates.era));
      break;
    default:
      std::snprintf(text, sizeof text, "%6.3f", static_cast<double>(t.pitching.rates.ratio));
      break;
  }
  return text;
}

// Gives each team its doubled points in one category: the places p to q
// (from 1) of a group of tied teams share n - p + 1 down to n - q + 1.
void award(std::vector<Standing>& standings, std::size_t category) {
  const int n = static_cast<int>(standings.size());
  std::vector<std::size_t> order(standings.size());
  std::iota(order.begin(), order.end(), 0);
  auto place_of = [&](std::size_t i) { return placing(*standings[i].team, category); };
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return place_of(a).better_than(place_of(b));
  });
  for (std::size_t first = 0; first < order.size();) {
    std::size_t end = first + 1;
    while (end < order.size() && place_of(order[end]) == place_of(order[first])) ++end;
    const int p = static_cast<int>(first) + 1;
    const int q = static_cast<int>(end);
    for (std::size_t i = first; i < end; ++i) {
      standings[order[i]].half_points[category] = 2 * n - p - q + 2;
    }
    first = end;
  }
}

double points(int half_points) { return half_points / 2.0; }

}  // namespace

std::vector<Standing> rank_teams(const std::vector<TeamTotals>& teams) {
  std::vector<Standing> standings;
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
    const bool tied = i > 0 && standings[i].total_half_points == standings[i - 1].total_half_points;
    standings[i].rank = tied ? standings[i - 1].rank : static_cast<int>(i) + 1;
  }
  return standings;
}

void print_standings(std::FILE* out, const std::vector<Standing>& standings,
                     const std::vector<Unranked>& left_out) {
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
      std::fprintf(out, " %*s %4.1f", kCategories[c].width, value_text(*s.team, c).c_str(),
                   points(s.half_points[c]));
    }
    std::fprintf(out, " %5.1f\n", points(s.total_half_points));
  }
  for (const Unranked& u : left_out) {
    std::fprintf(out, "%4s %-*s %s\n", "-", name_width, u.name.c_str(), u.reason.c_str());
  }
}

}  // namespace scorby
