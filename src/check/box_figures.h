// The figures that a box score gives twice and scorby reads once: the team
// line's scores, the TOTALS line and the line score, read for the check.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "scan/team_tables.h"
#include "text/token_line.h"

namespace scorby {

// At bats, runs, hits and runs batted in.
using LineupFigures = std::array<long long, 4>;

// A token of digits only, at least one. Inline: every pitcher line's
// figures are looked at with it.
inline bool all_digits(std::string_view token) {
  if (token.size() == 1) return static_cast<unsigned char>(token[0] - '0') <= 9;
  if (token.empty()) return false;
  for (const char c : token) {
    if (static_cast<unsigned char>(c - '0') > 9) return false;
  }
  return true;
}

// A figure as written: a token that begins with a digit, by its digits.
std::optional<long long> figure_of(std::string_view token);

// The TOTALS line: four figures after "TOTALS" for the visiting club, then
// four after a second "TOTALS" (or straight after the first four) for the
// home club. A side whose four figures are not all there is not read.
std::array<std::optional<LineupFigures>, 2> read_totals(const TokenLine& line);

// The two scores of a team line that scorby has read, its clubs found at
// rows `visiting` and `home` of `table`: the tokens after their cities.
std::array<std::optional<long long>, 2> read_scores(const TokenLine& line, const TeamTable& table,
                                                    int visiting, int home);

// One club's line of the line score, its city read up to token `city_end`:
// the innings (an "x" counts none; "(10)" is an inning of ten runs), then
// the runs after the dash (the last figure when there is no dash), and
// the hits and errors after the runs where the line prints them.
struct LineScore {
  std::optional<long long> innings;  // their sum
  std::optional<long long> runs;
  std::optional<long long> hits;
  std::optional<long long> errors;
  int innings_written = 0;       // "x" included
  bool last_not_batted = false;  // the last inning is an "x"
  std::string innings_text;      // "010000100": the innings, blanks aside
};
LineScore read_line_score(const TokenLine& line, int city_end);

}  // namespace scorby
