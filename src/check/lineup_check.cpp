#include "check/lineup_check.h"

#include <algorithm>
#include <utility>

#include "check/findings.h"
#include "check/line_layout.h"
#include "check/name_words.h"
#include "registry/records.h"
#include "text/closest_names.h"
#include "text/token_text.h"

namespace scorby {

namespace {

// The figures of an entry, after its name and position.
constexpr int kEntryTokens = 4;

}  // namespace

bool holds_figures(const TokenLine& line) {
  for (int i = 1; i <= line.count; ++i) {
    if (digit_led(line.token(i))) return true;
  }
  return false;
}

int home_column_of_heading(const TokenLine& heading) {
  for (int i = 1; i < heading.count; ++i) {
    if (heading.token(i) == "BI") {
      return (token_column(heading, 1) + token_column(heading, i + 1) + 1) / 2;
    }
  }
  return -1;
}

namespace {

// The four figures that scorby added for an entry.
LineupFigures added_figures(const LineupEntry& entry) {
  return {entry.added[0], entry.added[1], entry.added[2], entry.added[3]};
}

}  // namespace

namespace {

// read_entry for an entry that the first bytes of its tokens do not clear.
[[gnu::noinline]] EntryReading read_doubtful_entry(const TokenLine& line,
                                                   const LineupEntry& entry) {
  // Token i, one that the line holds, begins with a digit.
  const auto digit_at = [&line](int i) { return digit_led(line.token(i)); };
  // The handler read the position and its next token, the first figure.
  const int position_at = entry.figures - 1;
  // A name word that is a number, or a position of two digits: the name
  // form was told by a later one-digit token. (A one-digit position, as in
  // "Smith 6 4 0 1 0", is read as written.)
  const std::string_view position = line.token(position_at);
  if (position.size() >= 2 && digit_at(position_at) && all_digits(position)) {
    return {EntryReading::kTwoDigitAtBats, 0};
  }
  for (int i = entry.start; i < position_at; ++i) {
    if (digit_at(i)) return {EntryReading::kNumberInName, 0};
  }
  // The figures the line holds come first; those it lacks, after them.
  const int end = entry.figures + kEntryTokens;
  const int held_end = std::min(end, line.count + 1);
  for (int at = entry.figures; at < held_end; ++at) {
    if (!digit_at(at)) return {EntryReading::kNoFigure, at};
  }
  if (held_end < end) return {EntryReading::kFiguresMissing, end - held_end};
  return {};
}

}  // namespace

EntryReading read_entry(const TokenLine& line, const LineupEntry& entry) {
  // Nearly every entry is one to three name words without a digit, a
  // position that is no number of two digits ("1b" begins with one) and
  // four figures: told at once, without a loop, from the first bytes of
  // its tokens and the last of its position.
  const int position_at = entry.figures - 1;
  const int names = position_at - entry.start;
  if (names > 3 || entry.figures + kEntryTokens - 1 > line.count) {
    return read_doubtful_entry(line, entry);
  }
  // The first byte of a token the line holds can always be read: an empty
  // one (a quoted "") is the NUL that ends it.
  const auto digit_at = [&line](int i) -> unsigned {
    const char first = *line.token(i).data();
    return static_cast<unsigned char>(first - '0') < 10;
  };
  // The name's second and third tokens are on the line whatever it holds.
  const unsigned name_digit = digit_at(entry.start) |
                              (digit_at(entry.start + 1) & unsigned{names > 1}) |
                              (digit_at(entry.start + 2) & unsigned{names > 2});
  const std::string_view position = line.token(position_at);
  const char position_end = position.empty() ? 'x' : position.back();
  const unsigned number_position = digit_at(position_at) & unsigned{position.size() >= 2} &
                                   unsigned{static_cast<unsigned char>(position_end - '0') < 10};
  const int f = entry.figures;
  const unsigned figures = digit_at(f) & digit_at(f + 1) & digit_at(f + 2) & digit_at(f + 3);
  if ((name_digit | number_position | (figures ^ 1u)) == 0) return {};
  return read_doubtful_entry(line, entry);
}

std::string entry_fault(const TokenLine& line, const LineupEntry& entry,
                        const EntryReading& reading) {
  const int last = std::min(entry.figures + kEntryTokens - 1, line.count);
  // The entry as written and the name scorby read, for the messages only.
  const auto text = [&] { return written(line, entry.start, last); };
  const auto name = [&] { return full_name(entry.batter->first, entry.batter->last); };
  switch (reading.fault) {
    case EntryReading::kNone:
      return {};
    case EntryReading::kTwoDigitAtBats:
    case EntryReading::kNumberInName: {
      const LineupFigures f = added_figures(entry);
      const std::string_view position = line.token(entry.figures - 1);
      const char* why = reading.fault == EntryReading::kTwoDigitAtBats
                            ? "has at bats of two digits"
                            : "has a number among its name words";
      return format_text(
          "\"%s\" %s: scorby makes it a player \"%s\" at position \"%.*s\" and "
          "credits him %lld AB, %lld R, %lld H, %lld BI",
          text().c_str(), why, name().c_str(), static_cast<int>(position.size()), position.data(),
          f[0], f[1], f[2], f[3]);
    }
    case EntryReading::kNoFigure: {
      const std::string_view figure = line.token(reading.at);
      const bool more = entry.start == 1 && line.count > entry.figures + kEntryTokens - 1;
      return format_text(
          "\"%s\" has \"%.*s\" where a figure of %s belongs (one missing?): "
          "scorby counts it as 0%s",
          text().c_str(), static_cast<int>(figure.size()), figure.data(), name().c_str(),
          more ? " and reads the rest of the line out of place" : "");
    }
    case EntryReading::kFiguresMissing:
      return format_text("\"%s\" lacks %d of the four figures: scorby counts %s as 0",
                         text().c_str(), reading.at, reading.at == 1 ? "it" : "them");
  }
  return {};
}

namespace {

// Findings for the words of a lineup line that scorby credits to nobody;
// false when the line holds no entry at all.
bool report_lost_words(const TokenLine& line, const LineupLine& read, long long number,
                       GameFaults& faults, FindingLog& log) {
  if (read.count == 0 && read.rest_at == 0) {
    if (line.count < 6 && holds_figures(line)) {
      note_fault(faults, number, kBothSides, kEntryFigures);
      note_lost_words(faults, number, line, 1, line.count, LostPlayers::kBatters);
      add_finding(log, FindingKind::kLineupLine, number,
                  format_text("\"%s\" is a lineup line of fewer than six words: scorby passes "
                              "over its figures",
                              written(line, 1, line.count).c_str()));
    }
    return false;
  }
  if (read.rest_at == 0 || read.rest == LineupRest::kPastSecondEntry) return true;
  const std::string rest = written(line, read.rest_at, line.count);
  note_fault(faults, number, read.rest_at == 1 ? kBothSides : kHome, kEntryFigures);
  note_lost_words(faults, number, line, read.rest_at, line.count, LostPlayers::kBatters);
  if (read.rest == LineupRest::kTooShort) {
    add_finding(log, FindingKind::kLineupLine, number,
                format_text("\"%s\" after the first entry is too short for an entry: scorby drops "
                            "it",
                            rest.c_str()));
  } else {
    add_finding(log, FindingKind::kLineupLine, number,
                format_text("scorby cannot tell the name in \"%s\", since none of its third to "
                            "fifth words is a one-digit at bats figure: it drops the rest of "
                            "the line",
                            rest.c_str()));
  }
  return true;
}

// A name that holds what no name holds makes up a player.
void check_name(const TokenLine& line, const LineupEntry& entry, long long number, OddNames& odd,
                GameFaults& faults, FindingLog& log) {
  const int last = entry.figures - 2;
  const std::string fault =
      record_name_fault(odd, entry.batter, entry.creation, line, entry.start, last);
  if (fault.empty()) return;
  note_lost_words(faults, number, line, entry.start, last, LostPlayers::kBatters);
  add_finding(log, FindingKind::kMadeUpName, number,
              format_text("the name \"%s\" %s: scorby credits the entry to a player \"%s\"",
                          written(line, entry.start, last).c_str(), fault.c_str(),
                          full_name(entry.batter->first, entry.batter->last).c_str()));
}

// An entry's figures to its side's sums, its batter to the game's players.
void count_entry(const TokenLine& line, const LineupEntry& entry, ClubSide side, long long number,
                 GameCast& cast, LineupSums& lineups) {
  const LineupFigures figures = added_figures(entry);
  for (std::size_t f = 0; f < figures.size(); ++f) lineups.entries[side][f] += figures[f];
  PlayerSides::Added added = PlayerSides::Added::kHeld;
  cast.batters.add(entry.batter, side, &added).hits += figures[2];
  if (added != PlayerSides::Added::kNew) return;
  const int last = entry.figures - 2;
  cast.lineup.push_back({entry.batter, number, entry.creation,
                         last - entry.start == 2 ? std::string(line.token(entry.start)) : ""});
}

}  // namespace

void check_lineup_line(const TokenLine& line, const LineupLine& read, int home_column,
                       long long number, GameCheck& check) {
  GameCast& cast = check.cast;
  LineupSums& lineups = check.game.lineups;
  OddNames& odd = check.odd;
  GameFaults& faults = check.game.faults;
  FindingLog& log = check.log;
  if (!report_lost_words(line, read, number, faults, log)) return;
  // A lone entry counts for the column it stands in.
  const bool lone = read.count == 1 && read.rest_at == 0;
  const int home_from = home_column >= 0 ? home_column : kDefaultHomeColumn;
  const ClubSide lone_side = lone && token_column(line, 1) >= home_from ? kHome : kVisiting;
  bool misread = false;  // a later entry of a misread line is misread with it
  for (int i = 0; i < read.count; ++i) {
    const LineupEntry& entry = read.entries[static_cast<std::size_t>(i)];
    const ClubSide side = lone ? lone_side : i == 0 ? kVisiting : kHome;
    count_entry(line, entry, side, number, cast, lineups);
    const EntryReading reading = misread ? EntryReading{} : read_entry(line, entry);
    if (reading.fault != EntryReading::kNone) {
      note_fault(faults, number, i == 0 ? kBothSides : side, kEntryFigures);
      note_lost_words(faults, number, line, entry.start, line.count, LostPlayers::kBatters);
      add_finding(log, FindingKind::kLineupFigures, number, entry_fault(line, entry, reading));
      misread = true;
    }
    if (!misread) check_name(line, entry, number, odd, faults, log);
    if (lone && side == kHome && entry.creation == Creation::kCreated) {
      add_finding(log, FindingKind::kLoneHomeEntry, number,
                  format_text("%s stands alone on his line in the home column: scorby counts "
                              "every lone entry for the visiting club, so it stores %s as his "
                              "club",
                              full_name(entry.batter->first, entry.batter->last).c_str(),
                              entry.batter->team));
    }
  }
}

}  // namespace scorby
