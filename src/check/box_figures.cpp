#include "check/box_figures.h"

#include "check/line_layout.h"
#include "text/token_text.h"

namespace scorby {

namespace {

// Four figures from token `at` on.
std::optional<LineupFigures> four_figures(const TokenLine& line, int at) {
  LineupFigures figures{};
  for (int i = 0; i < 4; ++i) {
    const std::optional<long long> figure = figure_of(line.token(at + i));
    if (!figure) return std::nullopt;
    figures[static_cast<std::size_t>(i)] = *figure;
  }
  return figures;
}

// The innings written in one token, such as "010", "01x" or "0(10)0":
// their runs and their number added to the line's, the token to its text.
bool read_innings(std::string_view token, long long& runs, LineScore& score) {
  score.innings_text.append(token);
  for (std::size_t i = 0; i < token.size(); ++i) {
    const char c = token[i];
    score.last_not_batted = c == 'x' || c == 'X';
    ++score.innings_written;
    if (c >= '0' && c <= '9') {
      runs += c - '0';
    } else if (c == '(') {
      const std::size_t close = token.find(')', i);
      if (close == std::string_view::npos) return false;
      const std::string_view inside = token.substr(i + 1, close - i - 1);
      if (!all_digits(inside)) return false;
      runs += number_value(inside);
      i = close;
    } else if (!score.last_not_batted) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<long long> figure_of(std::string_view token) {
  if (!digit_led(token)) return std::nullopt;
  return number_value(token);
}

std::array<std::optional<LineupFigures>, 2> read_totals(const TokenLine& line) {
  std::array<std::optional<LineupFigures>, 2> totals;
  totals[0] = four_figures(line, 2);
  const int home_at = equals_folded(line.token(6), "TOTALS") ? 7 : 6;
  if (totals[0]) totals[1] = four_figures(line, home_at);
  return totals;
}

std::array<std::optional<long long>, 2> read_scores(const TokenLine& line, const TeamTable& table,
                                                    int visiting, int home) {
  // Where scorby found the cities: the visiting one first, the home one
  // after its score and "at".
  const auto words = [&table](int row) { return table.rows[row].city2.empty() ? 1 : 2; };
  const int visiting_last = words(visiting);
  const int home_last = visiting_last + 2 + words(home);
  return {figure_of(line.token(visiting_last + 1)), figure_of(line.token(home_last + 1))};
}

LineScore read_line_score(const TokenLine& line, int city_end) {
  // The runs follow the dash; without one, they are the last figure.
  const int after_dash = first_after_dash(line, city_end + 1);
  const int runs_at = after_dash > 0 ? after_dash : line.count;
  LineScore score;
  if (runs_at <= city_end) return score;
  score.runs = figure_of(line.token(runs_at));
  if (after_dash > 0 && line.count >= runs_at + 2) {
    score.hits = figure_of(line.token(runs_at + 1));
    score.errors = figure_of(line.token(runs_at + 2));
  }
  long long innings = 0;
  for (int i = city_end + 1; i < runs_at; ++i) {
    if (!read_innings(line.token(i), innings, score)) {
      score.innings_written = 0;  // no innings that can be told
      score.innings_text.clear();
      return score;
    }
  }
  if (runs_at > city_end + 1) score.innings = innings;
  return score;
}

}  // namespace scorby
