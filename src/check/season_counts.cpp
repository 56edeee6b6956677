#include "check/season_counts.h"

#include <cstdint>

#include "check/closest_names.h"
#include "command_line/file_date.h"
#include "registry/counters.h"
#include "scan/scan_observer.h"

namespace scorby {

namespace {

// What a break says when no misreading explains it.
constexpr const char* kBreakGuess =
    " (a game missing, read twice or out of order between the two?)";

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

void skip_blanks(std::string_view text, std::size_t& at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
}

bool take(std::string_view text, std::size_t& at, char c) {
  skip_blanks(text, at);
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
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
};

// This game adds `added` to a player's count of `kind` (a record: wins and
// losses), and line `line` may write the count. What is written is the
// count to follow from then on, so that one break is one finding.
std::optional<Broken> follow(SeasonCounts& counts, const void* record, int kind, Pair added,
                             std::optional<Pair> written, long long line) {
  SeasonCounts::Season& season = *counts.season;
  SeasonCounts::Tally* tally = nullptr;
  if (written) {
    tally = &season.tallies[{record, kind}];
  } else if (const auto found = season.tallies.find({record, kind});
             found != season.tallies.end()) {
    tally = &found->second;
  }
  if (tally == nullptr) return std::nullopt;  // nothing written to follow yet
  add_to(tally->since[0], added[0]);
  add_to(tally->since[1], added[1]);
  if (!written) return std::nullopt;
  std::optional<Broken> broken;
  // The first count written sets the base.
  if (tally->at.file >= 0 &&
      ((*written)[0] != expected(*tally, 0) || (*written)[1] != expected(*tally, 1))) {
    broken = Broken{*tally, {}};
    if (const auto misread = season.misread.find(record);
        misread != season.misread.end() && misread->second > tally->at) {
      broken->cause = misread->second;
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
      place_text(counts, broken.tally.at).c_str(), w.since.c_str(), explained ? "" : kBreakGuess);
  if (explained) message += " (follows from " + place_text(counts, broken.cause) + ")";
  add_finding(log, line, std::move(message));
}

}  // namespace

std::size_t SeasonCounts::KeyHash::operator()(const Key& key) const {
  const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key.record));
  const std::uint64_t mixed = (bits >> 3) ^ (static_cast<std::uint64_t>(key.kind) << 52);
  return static_cast<std::size_t>(mixed * 0x9E3779B97F4A7C15ULL >> 16);
}

void begin_season_file(SeasonCounts& counts, const std::string& path) {
  counts.files.push_back(path);
  const std::optional<int> date = file_date(path);
  counts.season = &counts.seasons[date ? *date / 10000 : 0];
}

std::optional<std::int32_t> remark_count(std::string_view token) {
  if (!token.starts_with('(')) return std::nullopt;
  std::size_t at = 1;
  const std::optional<std::int32_t> count = number_at(token, at);
  if (!count || (at < token.size() && token[at] != ')')) return std::nullopt;
  return count;
}

void note_misread(SeasonCounts& counts, const void* record, long long line) {
  counts.season->misread[record] = here(counts, line);
}

void count_noted(SeasonCounts& counts, const Batter& batter, std::string_view item, int state,
                 std::int32_t count, std::optional<std::int32_t> written, long long line,
                 FindingLog& log) {
  const auto kind = static_cast<std::size_t>(state);
  // Until a count of the kind is written, no name has one to advance.
  if (!written && !counts.written_kinds[kind]) return;
  if (written) counts.written_kinds.set(kind);
  const std::optional<Broken> broken =
      follow(counts, &batter, state, {count, 0},
             written ? std::optional<Pair>(Pair{*written, 0}) : std::nullopt, line);
  if (!broken) return;
  const std::string keyword(item);
  const SeasonCounts::Tally& was = broken->tally;
  report_break(counts, *broken,
               {full_name(batter.first, batter.last), keyword + " count", std::to_string(*written),
                std::to_string(expected(was, 0)), std::to_string(was.written[0]),
                std::to_string(was.since[0]) + " " + keyword},
               line, log);
}

DecisionCount decision_count(std::string_view written, char letter) {
  DecisionCount decision;
  decision.letter = letter;
  std::size_t at = 0;
  if (!take(written, at, '(') || !take(written, at, letter)) return decision;
  take(written, at, ',');
  skip_blanks(written, at);
  const std::optional<std::int32_t> first = number_at(written, at);
  if (!first) return decision;
  if (letter == kSaveLetter) {
    if (take(written, at, ')')) decision.saves = first;
    return decision;
  }
  if (!take(written, at, '-')) return decision;
  skip_blanks(written, at);
  const std::optional<std::int32_t> second = number_at(written, at);
  if (second && take(written, at, ')')) decision.record = std::array{*first, *second};
  return decision;
}

void count_decision(SeasonCounts& counts, const Pitcher& pitcher, const DecisionCount& decision,
                    long long line, FindingLog& log) {
  if (decision.letter == kSaveLetter) {
    const std::optional<Broken> broken =
        follow(counts, &pitcher, kSavesKind, {1, 0},
               decision.saves ? std::optional<Pair>(Pair{*decision.saves, 0}) : std::nullopt, line);
    if (!broken) return;
    const SeasonCounts::Tally& was = broken->tally;
    report_break(counts, *broken,
                 {full_name(pitcher.first, pitcher.last), "saves", std::to_string(*decision.saves),
                  std::to_string(expected(was, 0)), std::to_string(was.written[0]),
                  plural(was.since[0], "save", "saves")},
                 line, log);
    return;
  }
  const bool win = decision.letter == kWinLetter;
  const std::optional<Broken> broken =
      follow(counts, &pitcher, kRecordKind, {win ? 1 : 0, win ? 0 : 1}, decision.record, line);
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

}  // namespace scorby
