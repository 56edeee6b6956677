#include "pitching/pitching_lines.h"

#include <cstdio>
#include <initializer_list>

#include "registry/registry.h"
#include "scan/scan_observer.h"
#include "text/token_text.h"

namespace scorby {

namespace {

// Fewest tokens, from the figures' start, that fit a layout: whole
// innings and the six figures.
constexpr int kFewestFigureTokens = 7;

// Pitcher lines hold six or more tokens with the fifth and sixth among the
// innings and figures; headings hold one to three. Anything else, or a
// line ending in a period (a note), is no pitching line: false, and why.
bool leaves_section(const TokenLine& line, LeftPitchingLines& why) {
  if (line.count == 4 || line.count == 5) {
    why = LeftPitchingLines::kFourOrFiveTokens;
    return true;
  }
  if (line.count >= 6 && !(digit_led(line.token(5)) && digit_led(line.token(6)))) {
    why = LeftPitchingLines::kNoFigures;
    return true;
  }
  why = LeftPitchingLines::kEndsInPeriod;
  return ends_with_char(line.token(line.count), '.');
}

// The row of the playing club whose first city word opens the line, or -1.
int heading_row(const GameHeader& game, const TokenLine& line) {
  if (game.teams == nullptr) return -1;
  for (const int row : {game.visiting, game.home}) {
    if (game.teams->holds(row) && equals_folded(line.token(1), game.teams->rows[row].city1)) {
      return row;
    }
  }
  return -1;
}

// The letter after the parenthesis of a decision token. A lone "(" has
// none; its terminator stands in.
char decision_letter(std::string_view token) { return token.size() > 1 ? token[1] : '\0'; }

// Tokens of a decision past its "(" token: it ends at the first token, the
// "(" token itself or one of the two after it, that ends with ")".
constexpr int kDecisionReach = 2;

// Where the innings start, given the decision (or the innings) at token p:
// right after the token that closes the decision. A decision that does not
// close within reach fills the tokens its letter implies: two for a win or
// a loss, whose season record the hyphen splits, one for any other letter.
int innings_at(const TokenLine& line, int p) {
  const std::string_view token = line.token(p);
  if (digit_led(token)) return p;
  for (int i = p; i <= p + kDecisionReach && line.has(i); ++i) {
    if (ends_with_char(line.token(i), ')')) return i + 1;
  }
  const char letter = decision_letter(token);
  return (letter == kWinLetter || letter == kLossLetter) ? p + 2 : p + 1;
}

int figure_tokens_from(const TokenLine& line, int s) { return line.count - s + 1; }

void count_decision(const RunSettings& run, const FileCursor& at, const PitchingFigures& figures,
                    Pitcher& pitcher) {
  if (!figures.has_decision) return;
  switch (figures.decision) {
    case kWinLetter:
      add_to(pitcher.w, 1);
      break;
    case kLossLetter:
      add_to(pitcher.l, 1);
      break;
    case kSaveLetter:
      add_to(pitcher.sv, 1);
      break;
    default:
      std::fprintf(run.err, "Unknown decision %c on line %lld in %s.\n", figures.decision,
                   at.line_number, at.path.c_str());
  }
}

void tell_dropped(const RunSettings& run, const FileCursor& at, const TokenLine& line,
                  DroppedPitcherLine why) {
  if (run.observer != nullptr) run.observer->pitcher_line_dropped(at, line, {why});
}

// The line that ends the pitching lines, and how it would read as a
// pitcher line, for the observer.
void tell_left(const RunSettings& run, const FileCursor& at, const TokenLine& line,
               LeftPitchingLines why) {
  if (run.observer == nullptr) return;
  LeavingLine leaving;
  leaving.why = why;
  leaving.p = first_figure_at(line);
  if (leaving.p > 0) leaving.figures = read_pitching_figures(line, leaving.p);
  run.observer->pitching_lines_left(at, line, leaving);
}

}  // namespace

int first_figure_at(const TokenLine& line) {
  for (int i = 1; i <= line.count; ++i) {
    const std::string_view token = line.token(i);
    if (digit_led(token) || token.starts_with('(')) return i;
  }
  return 0;
}

PitchingFigures read_pitching_figures(const TokenLine& line, int p) {
  PitchingFigures f;
  const int s = innings_at(line, p);
  const int n = figure_tokens_from(line, s);
  f.innings_at = s;
  if (n < kFewestFigureTokens) return f;
  f.fits = true;
  if (const std::string_view token = line.token(p); !digit_led(token)) {
    f.has_decision = true;
    f.decision = decision_letter(token);
  }
  // The layout follows from n alone: 7 is whole innings only, 9 whole
  // innings and a fraction, 8 and more than 9 a fraction only. A fraction
  // is its numerator and the 3 after it.
  int at = s;
  if (n == 7 || n == 9) f.whole = number_value(line.token(at++));
  if (n != 7) {
    f.thirds_read = true;
    f.thirds = number_value(line.token(at));
    at += 2;
  }
  // Named one by one, so that the figures need not be kept in memory.
  f.figures_at = at;
  f.h = number_value(line.token(at));
  f.r = number_value(line.token(at + 1));
  f.er = number_value(line.token(at + 2));
  f.bb = number_value(line.token(at + 3));
  f.so = number_value(line.token(at + 4));
  f.hr = number_value(line.token(at + 5));
  return f;
}

void add_pitching_figures(const RunSettings& run, const FileCursor& at, const PitchingFigures& f,
                          Pitcher& pitcher) {
  if (!f.fits) return;
  count_decision(run, at, f, pitcher);
  add_to(pitcher.ip_whole, f.whole);
  if (f.thirds_read) {
    add_to(pitcher.ip_thirds, f.thirds);
    carry_thirds(pitcher);
  }
  add_to(pitcher.h, f.h);
  add_to(pitcher.r, f.r);
  add_to(pitcher.er, f.er);
  add_to(pitcher.bb, f.bb);
  add_to(pitcher.so, f.so);
  add_to(pitcher.hr, f.hr);
}

LineTaken parse_pitching_line(const RunSettings& run, const FileCursor& at, const GameHeader& game,
                              NotesState& notes, const TokenLine& line, int& section) {
  if (LeftPitchingLines why{}; leaves_section(line, why)) {
    notes.pitching_team = -1;
    section = kPitchingNotes;
    tell_left(run, at, line, why);
    return LineTaken::kHandedOn;
  }
  if (const int row = heading_row(game, line); row >= 0) {
    notes.pitching_team = row;
    if (run.observer != nullptr) run.observer->pitching_heading(at, line, {row});
    return LineTaken::kTaken;
  }
  // A row left from another league's table may lie beyond this one: it
  // names no club here.
  if (game.teams == nullptr || !game.teams->holds(notes.pitching_team)) {
    std::fprintf(run.err, "Still no team for pitchers in %s!\n", at.path.c_str());
    tell_dropped(run, at, line, DroppedPitcherLine::kNoTeam);
    return LineTaken::kTaken;
  }
  const int p = first_figure_at(line);
  if (p <= 1) {
    std::fprintf(run.err, "Couldn't get pitcher's name on line %lld in %s.\n", at.line_number,
                 at.path.c_str());
    tell_dropped(run, at, line, DroppedPitcherLine::kNoName);
    return LineTaken::kTaken;
  }
  // Read before the lookup so that a line that fits no layout creates no
  // record.
  const PitchingFigures figures = read_pitching_figures(line, p);
  if (!figures.fits) {
    std::fprintf(run.err, "Too few pitching figures on line %lld in %s.\n", at.line_number,
                 at.path.c_str());
    tell_dropped(run, at, line, DroppedPitcherLine::kTooFewFigures);
    return LineTaken::kTaken;
  }
  // Of a longer name only the last two words count.
  const std::string_view last = line.token(p - 1);
  const std::string_view first = p >= 3 ? line.token(p - 2) : std::string_view();
  const int row = notes.pitching_team;
  const std::string_view club = game.teams->rows[row].abbreviation;
  Pitcher* pitcher = find_pitcher(*run.registry, first, last, game.league);
  Creation creation = Creation::kFound;
  if (pitcher == nullptr) {
    pitcher = add_pitcher_for_line(run, at, game, first, last, club);
    if (pitcher == nullptr) {
      tell_dropped(run, at, line, DroppedPitcherLine::kNoMemory);
      return LineTaken::kTaken;
    }
    creation = Creation::kCreated;
  }
  count_appearance(*pitcher, game.serial, club);
  add_pitching_figures(run, at, figures, *pitcher);
  if (run.observer != nullptr) {
    run.observer->pitcher_line(at, line, {p, figures, row, pitcher, creation});
  }
  return LineTaken::kTaken;
}

}  // namespace scorby
