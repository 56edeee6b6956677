#include "check/season_counts.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "registry/counters.h"
#include "scan/note_items.h"
#include "scan/scan_observer.h"
#include "text/closest_names.h"

namespace scorby {

namespace {

// What a break says when no misreading explains it.
constexpr const char* kBreakGuess =
    " (a game missing, read twice or out of order between the two?)";
// And a first count that his games do not explain.
constexpr const char* kFirstCountGuess =
    " (an item naming him lost, or a game missing or out of order between the two?)";

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads the digits at `at` on; none when there are none or too many.
std::optional<std::int32_t> number_at(std::string_view text, std::size_t& at) {
  const std::size_t start = at;
  std::int32_t value = 0;
  for (; at < text.size() && is_digit(text[at]); ++at) {
    if (at - start >= 9) return std::nullopt;
    value = value * 10 + (text[at] - '0');
  }
  if (at == start) return std::nullopt;
  return value;
}

SeasonCounts::Place here(const SeasonCounts& counts, long long line) {
  return {static_cast<int>(counts.files.size()) - 1, static_cast<std::int32_t>(line)};
}

// "line 22" in the file being read, "a.box:22" in another.
std::string place_text(const SeasonCounts& counts, SeasonCounts::Place at) {
  if (at.file == static_cast<int>(counts.files.size()) - 1) return format_text("line %d", at.line);
  return format_text("%s:%d", counts.files[static_cast<std::size_t>(at.file)].c_str(), at.line);
}

std::string plural(long long n, const char* one, const char* many) {
  return format_text("%lld %s", n, n == 1 ? one : many);
}

std::string pair_text(long long a, long long b) { return format_text("%lld-%lld", a, b); }

using Pair = std::array<std::int32_t, 2>;

// The count that a tally says the line should write.
long long expected(const SeasonCounts::Tally& tally, std::size_t i) {
  return static_cast<long long>(tally.written[i]) + tally.since[i];
}

// A count that breaks from its tally: the tally as it stood, and the line
// of a misreading since, which explains the break.
struct Broken {
  SeasonCounts::Tally tally;
  SeasonCounts::Place cause;
  bool first_count = false;  // the tally is of his games since his first
};

// A word of a lost name that is the player's last name but for a slip:
// one edit in four letters.
bool nearly(std::string_view word, std::string_view last) {
  const int slips = std::max(1, static_cast<int>(last.size()) / 4);
  return !word.empty() && !last.empty() && edit_distance(cut_name(word), last) <= slips;
}

// Whether a word of `words` is nearly `last`.
bool names_nearly(std::string_view words, std::string_view last) {
  for (std::size_t at = 0; at <= words.size();) {
    const std::size_t end = std::min(words.find(' ', at), words.size());
    if (nearly(words.substr(at, end - at), last)) return true;
    at = end + 1;
  }
  return false;
}

// The latest misreading after `after` that may have cost the player of
// `record` a figure: one of his own, or a name that scorby credited to no
// player and that is nearly his. None when there is none.
SeasonCounts::Place cause_after(const SeasonCounts::Season& season, const void* record,
                                std::string_view last, SeasonCounts::Place after) {
  SeasonCounts::Place cause;
  if (const auto misread = season.misread.find(record);
      misread != season.misread.end() && misread->second > after) {
    cause = misread->second;
  }
  // The latest first: the lost names are in reading order.
  for (auto lost = season.lost.rbegin();
       lost != season.lost.rend() && lost->at > after && lost->at > cause; ++lost) {
    if (names_nearly(lost->words, last)) return lost->at;
  }
  return cause;
}

// This game adds `added` to a player's count of `kind` (a record: wins and
// losses), and line `line` may write the count. What is written is the
// count to follow from then on, so that one break is one finding.
std::optional<Broken> follow(SeasonCounts& counts, const void* record, const char* last, int kind,
                             Pair added, std::optional<Pair> written, long long line) {
  SeasonCounts::Season& season = *counts.season;
  // A name of the notes advances his count before any is written too.
  const bool noted = kind < kRecordKind;
  SeasonCounts::Tally* tally =
      written || noted ? &season.tallies.get(record, kind) : season.tallies.find(record, kind);
  if (tally == nullptr) return std::nullopt;  // nothing written to follow yet
  add_to(tally->since[0], added[0]);
  add_to(tally->since[1], added[1]);
  if (!written) return std::nullopt;
  std::optional<Broken> broken;
  if (tally->at.file >= 0) {
    if ((*written)[0] != expected(*tally, 0) || (*written)[1] != expected(*tally, 1)) {
      broken = Broken{*tally, cause_after(season, record, last, tally->at)};
    }
  } else if (noted && (*written)[0] != tally->since[0]) {
    // The first count written sets the base, but in a season read from
    // its start for a player seen before.
    const auto first = season.first_game.find(record);
    if (first == season.first_game.end()) {
      season.from_start = season.from_start && (*written)[0] < tally->since[0];
    } else if (season.from_start) {
      SeasonCounts::Tally since_first = *tally;
      since_first.at = first->second;
      broken = Broken{since_first, cause_after(season, record, last, first->second), true};
    }
  }
  tally->written = *written;
  tally->since = {};
  tally->at = here(counts, line);
  return broken;
}

// "Fisk's season HR count 5 should be 4, after 3 on a.box:22 and 1 HR
// since (...)", the parts as the caller words them.
struct BreakWords {
  std::string who;
  std::string what;     // "HR count"
  std::string written;  // as the line writes it: "5", "4-3"
  std::string expected;
  std::string earlier;
  std::string since;  // "1 HR"
};

void report_break(const SeasonCounts& counts, const Broken& broken, const BreakWords& w,
                  long long line, FindingLog& log) {
  const bool explained = broken.cause.file >= 0;
  std::string message = format_text(
      "%s's season %s %s should be %s, after %s on %s and %s since%s: scorby adds up the games as "
      "it is given them",
      w.who.c_str(), w.what.c_str(), w.written.c_str(), w.expected.c_str(), w.earlier.c_str(),
      place_text(counts, broken.tally.at).c_str(), w.since.c_str(),
      explained            ? ""
      : broken.first_count ? kFirstCountGuess
                           : kBreakGuess);
  // A cause in this file is named as the log names causes; one in another
  // file, here.
  const bool in_this_file = broken.cause.file == here(counts, line).file;
  if (explained && !in_this_file) {
    message += " (follows from " + place_text(counts, broken.cause) + ")";
  }
  add_finding(log, FindingKind::kSeasonCount, line, std::move(message),
              explained && in_this_file ? broken.cause.line : 0);
}

void follow_noted(SeasonCounts& counts, const BatterIdentity& batter, int state, std::int32_t count,
                  std::optional<std::int32_t> written, long long line, FindingLog& log) {
  if (written) counts.written_kinds.set(static_cast<std::size_t>(state));
  const std::optional<Broken> broken =
      follow(counts, &batter, batter.last, state, {count, 0},
             written ? std::optional<Pair>(Pair{*written, 0}) : std::nullopt, line);
  if (!broken) return;
  const std::string keyword(item_keyword(Notes::kBatting, state));
  const SeasonCounts::Tally& was = broken->tally;
  report_break(counts, *broken,
               {full_name(batter.first, batter.last), keyword + " count", std::to_string(*written),
                std::to_string(expected(was, 0)),
                broken->first_count ? "0 in his first game" : std::to_string(was.written[0]),
                std::to_string(was.since[0]) + " " + keyword},
               line, log);
}

// A count that a decision advances by one: saves, holds, blown saves.
struct CountedDecision {
  char letter;
  std::string_view opens;  // its first token's start
  int kind;
  const char* what;
  const char* one;
};

constexpr CountedDecision kCountedDecisions[] = {
    {kSaveLetter, "(S", kSavesKind, "saves", "save"},
    {kHoldLetter, "(H", kHoldsKind, "holds", "hold"},
    {kBlownSaveLetter, "(BS", kBlownSavesKind, "blown saves", "blown save"},
};

const CountedDecision* counted_decision(char letter) {
  for (const CountedDecision& counted : kCountedDecisions) {
    if (counted.letter == letter) return &counted;
  }
  return nullptr;
}

void follow_decision(SeasonCounts& counts, const PitcherIdentity& pitcher,
                     const DecisionCount& decision, long long line, FindingLog& log) {
  if (const CountedDecision* counted = counted_decision(decision.letter)) {
    // A hold or blown save not written out may be any notation.
    if (decision.letter != kSaveLetter && !decision.count) return;
    const std::optional<Broken> broken =
        follow(counts, &pitcher, pitcher.last, counted->kind, {1, 0},
               decision.count ? std::optional<Pair>(Pair{*decision.count, 0}) : std::nullopt, line);
    if (!broken) return;
    const SeasonCounts::Tally& was = broken->tally;
    report_break(
        counts, *broken,
        {full_name(pitcher.first, pitcher.last), counted->what, std::to_string(*decision.count),
         std::to_string(expected(was, 0)), std::to_string(was.written[0]),
         plural(was.since[0], counted->one, counted->what)},
        line, log);
    return;
  }
  const bool win = decision.letter == kWinLetter;
  const std::optional<Broken> broken = follow(counts, &pitcher, pitcher.last, kRecordKind,
                                              {win ? 1 : 0, win ? 0 : 1}, decision.record, line);
  if (!broken) return;
  const SeasonCounts::Tally& was = broken->tally;
  std::string since;
  if (was.since[0] != 0) since = plural(was.since[0], "win", "wins");
  if (was.since[0] != 0 && was.since[1] != 0) since += " and ";
  if (was.since[1] != 0) since += plural(was.since[1], "loss", "losses");
  const Pair& record = *decision.record;
  report_break(counts, *broken,
               {full_name(pitcher.first, pitcher.last), "record", pair_text(record[0], record[1]),
                pair_text(expected(was, 0), expected(was, 1)),
                pair_text(was.written[0], was.written[1]), since},
               line, log);
}

// A name whose count the season follows.
[[gnu::noinline]] void tell_noted(SeasonCounts& counts, const BatterIdentity& batter, int state,
                                  std::int32_t count, std::optional<std::int32_t> written,
                                  long long line) {
  SeasonCounts::Told told;
  told.batter = &batter;
  told.state = state;
  told.count = count;
  told.written = written;
  told.line = line;
  counts.game.push_back(told);
}

}  // namespace

std::size_t SeasonCounts::Tallies::slot_of(const void* record, int kind) const {
  const std::size_t mask = slots_.size() - 1;
  const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(record));
  std::size_t i = ((bits >> 3) ^ static_cast<std::uint64_t>(kind)) * 0x9E3779B97F4A7C15ULL >> 40;
  for (i &= mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.record == nullptr || (slot.record == record && slot.kind == kind)) return i;
  }
}

SeasonCounts::Tally* SeasonCounts::Tallies::find(const void* record, int kind) {
  Slot& slot = slots_[slot_of(record, kind)];
  return slot.record != nullptr ? &slot.tally : nullptr;
}

SeasonCounts::Tally& SeasonCounts::Tallies::get(const void* record, int kind) {
  if (Tally* tally = find(record, kind)) return *tally;
  // Three quarters full at most: a season of many players in little room.
  if ((used_ + 1) * 4 > slots_.size() * 3) {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const Slot& slot : old) {
      if (slot.record != nullptr) slots_[slot_of(slot.record, slot.kind)] = slot;
    }
  }
  ++used_;
  Slot& slot = slots_[slot_of(record, kind)];
  slot.record = record;
  slot.kind = kind;
  return slot.tally;
}

void begin_season_file(SeasonCounts& counts, const std::string& path, std::optional<int> date) {
  counts.files.push_back(path);
  counts.season = &counts.seasons[date ? *date / 10000 : 0];
}

std::optional<std::int32_t> remark_count(std::string_view token) {
  if (!token.starts_with('(')) return std::nullopt;
  std::size_t at = 1;
  const std::optional<std::int32_t> count = number_at(token, at);
  if (!count || (at < token.size() && token[at] != ')')) return std::nullopt;
  return count;
}

// A misread or lost name comes with a finding: out of the common path.
[[gnu::cold, gnu::noinline]] void note_misread(SeasonCounts& counts, const BatterIdentity* batter,
                                               const PitcherIdentity* pitcher, long long line) {
  SeasonCounts::Told told;
  told.kind = SeasonCounts::Told::kMisread;
  told.batter = batter;
  told.pitcher = pitcher;
  told.line = line;
  counts.game.push_back(told);
}

[[gnu::cold, gnu::noinline]] void note_lost_name(SeasonCounts& counts, std::string words,
                                                 long long line) {
  SeasonCounts::Told told;
  told.kind = SeasonCounts::Told::kLost;
  told.lost = counts.game_lost.size();
  told.line = line;
  counts.game_lost.push_back(std::move(words));
  counts.game.push_back(told);
}

void count_noted(SeasonCounts& counts, const BatterIdentity& batter, int state, std::int32_t count,
                 std::optional<std::int32_t> written, long long line) {
  // Until a count of the kind is written, no name has one to advance.
  if (!written && !counts.written_kinds[static_cast<std::size_t>(state)]) return;
  tell_noted(counts, batter, state, count, written, line);
}

void count_decision(SeasonCounts& counts, const PitcherIdentity& pitcher,
                    const DecisionCount& decision, long long line) {
  SeasonCounts::Told told;
  told.kind = SeasonCounts::Told::kDecision;
  told.pitcher = &pitcher;
  told.decision = decision;
  told.line = line;
  counts.game.push_back(told);
}

void count_lineup_batter(SeasonCounts& counts, const BatterIdentity& batter, long long line) {
  counts.season->first_game.try_emplace(&batter, here(counts, line));
}

void end_season_game(SeasonCounts& counts, GameRead read, FindingLog& log) {
  if (read == GameRead::kFirstTime) {
    for (const SeasonCounts::Told& told : counts.game) {
      switch (told.kind) {
        case SeasonCounts::Told::kNoted:
          follow_noted(counts, *told.batter, told.state, told.count, told.written, told.line, log);
          break;
        case SeasonCounts::Told::kDecision:
          follow_decision(counts, *told.pitcher, told.decision, told.line, log);
          break;
        case SeasonCounts::Told::kMisread:
          counts.season->misread[told.batter != nullptr ? static_cast<const void*>(told.batter)
                                                        : told.pitcher] = here(counts, told.line);
          break;
        case SeasonCounts::Told::kLost:
          counts.season->lost.push_back(
              {std::move(counts.game_lost[told.lost]), here(counts, told.line)});
          break;
      }
    }
  }
  counts.game.clear();
  counts.game_lost.clear();
}

DecisionCount decision_count(std::span<const std::string_view> tokens, char letter) {
  DecisionCount decision;
  decision.letter = letter;
  const CountedDecision* counted = counted_decision(letter);
  const std::string_view opens = counted != nullptr ? counted->opens : std::string_view();
  if (tokens.empty() || !tokens.back().ends_with(')') ||
      (counted != nullptr ? !tokens.front().starts_with(opens)
                          : tokens.front().size() < 2 || tokens.front()[0] != '(' ||
                                tokens.front()[1] != letter)) {
    return decision;
  }
  // The words after the letters: a comma after them, then numbers, the
  // last closed by ")"; the "-" of a record separates words.
  std::array<std::int32_t, 3> numbers{};
  std::size_t count = 0;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    std::string_view word = tokens[i];
    if (i == 0) {
      word.remove_prefix(counted != nullptr ? opens.size() : 2);
      if (word.starts_with(',')) word.remove_prefix(1);
    }
    if (i + 1 == tokens.size()) word.remove_suffix(1);
    if (word.empty()) continue;
    std::size_t at = 0;
    const std::optional<std::int32_t> number = number_at(word, at);
    if (!number || at != word.size() || count == numbers.size()) return decision;
    numbers[count++] = *number;
  }
  if (counted != nullptr && count == 1) decision.count = numbers[0];
  if (counted == nullptr && count == 2) decision.record = std::array{numbers[0], numbers[1]};
  return decision;
}

}  // namespace scorby
