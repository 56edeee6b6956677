/*
 * Keeps two lists for a game, its faults by side and scope and the words whose record was lost,
 * and finds in them the line that explains a later finding. Noting only appends; a query scans its
 * whole list for the smallest line, so the order of noting does not matter. A fault must be noted
 * before the query it is to answer.
 */
#include "check/game_faults.h"

#include "registry/records.h"
#include "text/closest_names.h"
#include "text/token_text.h"

namespace scorby {

namespace {

// The same name, or one a byte away from it (a lost word that a fault also
// garbled): long names only, so that short ones do not match by chance.
bool near_name(std::string_view lost, std::string_view name) {
  if (equals_folded(lost, name)) return true;
  return lost.size() >= kNearFrom && name.size() >= kNearFrom && edit_distance(lost, name) <= 1;
}

}  // namespace

void note_fault(GameFaults& faults, long long line, int side, unsigned scope) {
  faults.faults.push_back({line, side, scope});
}

void note_lost_words(GameFaults& faults, long long line, const TokenLine& tokens, int from, int to,
                     LostPlayers whose) {
  for (int i = from; i <= to && tokens.has(i); ++i) {
    std::string_view word = tokens.token(i);
    while (!word.empty() && (word.back() == ',' || word.back() == '.')) word.remove_suffix(1);
    // A token of only commas and dots ends up empty here; stored, it would match every name in
    // cause_of_name.
    if (word.empty() || digit_led(word) || word.front() == '(') continue;
    faults.lost.push_back({line, std::string(cut_name(word)), whose});
  }
}

void note_derailment(GameFaults& faults, long long line, unsigned scope) {
  note_fault(faults, line, kBothSides, scope);
  faults.lost.push_back({line, std::string(), LostPlayers::kBatters});
  faults.lost.push_back({line, std::string(), LostPlayers::kPitchers});
}

long long earlier_cause(long long a, long long b) {
  // 0 is below every line number, so a plain minimum would let "none" win.
  if (a == 0) return b;
  if (b == 0) return a;
  return a < b ? a : b;
}

long long cause_of(const GameFaults& faults, int side, unsigned scope) {
  long long cause = 0;
  for (const GameFaults::Fault& f : faults.faults) {
    const bool sides = side == kBothSides || f.side == kBothSides || f.side == side;
    if (sides && (f.scope & scope) != 0) cause = earlier_cause(cause, f.line);
  }
  return cause;
}

long long cause_of_name(const GameFaults& faults, std::string_view last, LostPlayers whose) {
  long long cause = 0;
  // Stored words were cut when noted, so the name is cut alike.
  const std::string_view cut = cut_name(last);
  for (const GameFaults::LostWord& w : faults.lost) {
    if (w.whose == whose && (w.word.empty() || near_name(w.word, cut))) {
      cause = earlier_cause(cause, w.line);
    }
  }
  return cause;
}

}  // namespace scorby
