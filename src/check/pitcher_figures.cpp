/*
 * Turns the innings and figures read from a pitcher line into text, and looks for the first thing
 * wrong with them as written. The search runs in a fixed order (surplus words, words that are no
 * numbers, odd thirds, earned runs above runs) and stops at the first hit, so the later tests
 * compare figures already known to be numbers. Its messages quote the innings through the same
 * formatter, with thirds carried.
 */
#include "check/pitcher_figures.h"

#include "check/box_figures.h"
#include "check/findings.h"
#include "check/line_layout.h"
#include "text/token_text.h"

namespace scorby {

std::string figures_read(const PitchingFigures& f) {
  // Going through outs carries surplus thirds: 5 innings and 4 thirds are 19 outs, written 6.1.
  const long long outs = 3LL * f.whole + f.thirds;
  return format_text("%lld.%lld innings, H %d, R %d, ER %d, BB %d, SO %d, HR %d", outs / 3,
                     outs % 3, f.h, f.r, f.er, f.bb, f.so, f.hr);
}

std::string figures_fault(const TokenLine& line, const PitchingFigures& f,
                          const PitcherIdentity& pitcher) {
  // The texts are made for a finding only.
  const auto name = [&pitcher] { return full_name(pitcher.first, pitcher.last); };
  const int s = f.innings_at;
  if (runs_past_layout(line, f)) {
    return format_text(
        "the line of %s holds more words after its decision than innings and six "
        "figures: scorby reads %s",
        name().c_str(), figures_read(f).c_str());
  }
  static const char* const kNames[kPitchingFigures] = {"H", "R", "ER", "BB", "SO", "HR"};
  // One token before the figures is whole innings alone, three are whole innings with a fraction;
  // otherwise the scan starts two tokens before the figures, at the fraction.
  const bool whole = f.figures_at - s == 1 || f.figures_at - s == 3;
  for (int i = whole ? s : f.figures_at - 2; i < f.figures_at + kPitchingFigures; ++i) {
    const std::string_view token = line.token(i);
    if (all_digits(token)) continue;
    const char* figure = i >= f.figures_at ? kNames[i - f.figures_at] : "innings";
    return format_text("the %s figure \"%.*s\" of %s is no number: scorby counts it as %d", figure,
                       static_cast<int>(token.size()), token.data(), name().c_str(),
                       number_value(token));
  }
  const std::string_view denominator = line.token(f.figures_at - 1);
  if (f.thirds_read && (f.thirds > 2 || denominator.size() != 1 || denominator[0] != '3')) {
    const std::string innings = written(line, s, f.figures_at - 1);
    return f.thirds > 2
               ? format_text("the innings \"%s\" of %s hold %d thirds: scorby counts %s",
                             innings.c_str(), name().c_str(), f.thirds, figures_read(f).c_str())
               : format_text("the innings \"%s\" of %s are no thirds: scorby counts %s",
                             innings.c_str(), name().c_str(), figures_read(f).c_str());
  }
  // Tested last, since a word that is no number would make this comparison meaningless.
  if (f.er > f.r) {
    return format_text("%s has ER %d, more than his R %d: scorby counts both", name().c_str(), f.er,
                       f.r);
  }
  return {};
}

}  // namespace scorby
