// The innings and figures of a pitcher line as scorby read them, and what
// is wrong with them as written.
#pragma once

#include <string>

#include "registry/records.h"
#include "scan/scan_observer.h"
#include "text/token_line.h"

namespace scorby {

// Six figures after the innings; with whole innings and a fraction, nine
// tokens.
inline constexpr int kPitchingFigures = 6;
inline constexpr int kLayoutTokens = 9;

// A decision scorby counts in the records: a win, a loss or a save.
constexpr bool records_decision(char letter) {
  return letter == kWinLetter || letter == kLossLetter || letter == kSaveLetter;
}

// The letter after the "(" of a hold, (H,3), and of a blown save, (BS,1):
// notations of later box scores, which scorby counts in no record.
inline constexpr char kHoldLetter = 'H';
inline constexpr char kBlownSaveLetter = 'B';

// Whether a pitcher line holds words past its innings and six figures,
// such as the next line's run on into it.
inline bool runs_past_layout(const TokenLine& line, const PitchingFigures& f) {
  return line.count - f.innings_at + 1 > kLayoutTokens;
}

// "5.2 innings, H 5, R 3, ER 3, BB 1, SO 4, HR 1", thirds carried.
std::string figures_read(const PitchingFigures& f);

// The first thing wrong with the innings and six figures of `pitcher`'s
// line, as "the ER figure \"x\" of Gura is no number: scorby counts it as
// 0": a figure that is no number, thirds of 3 or more or a fraction not
// in thirds, earned runs above the runs, words after the home runs;
// empty when nothing is.
std::string figures_fault(const TokenLine& line, const PitchingFigures& f,
                          const PitcherIdentity& pitcher);

}  // namespace scorby
