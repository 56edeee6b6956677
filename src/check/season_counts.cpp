#include "check/season_counts.h"

#include <cstdint>

#include "check/closest_names.h"
#include "command_line/file_date.h"
#include "registry/counters.h"
#include "scan/scan_observer.h"

namespace scorby {

namespace {

constexpr const char* kBreakCause =
    " (a game missing, read twice or out of order between the two?): scorby adds up the games "
    "as it is given them";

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

// "line 22" in the file being read, "a.box:22" in another.
std::string place(const SeasonCounts& counts, const SeasonCounts::Tally& tally) {
  if (tally.file == static_cast<int>(counts.files.size()) - 1) {
    return format_text("line %d", tally.line);
  }
  return format_text("%s:%d", counts.files[static_cast<std::size_t>(tally.file)].c_str(),
                     tally.line);
}

std::string plural(long long n, const char* one, const char* many) {
  return format_text("%lld %s", n, n == 1 ? one : many);
}

std::string pair_text(long long a, long long b) { return format_text("%lld-%lld", a, b); }

// A count written on `line` that breaks from the tally: "Fisk's season HR
// count 5 should be 4, after 3 on a.box:22 and 1 HR since (...)".
struct Break {
  std::string who;
  std::string what;     // "HR count"
  std::string written;  // as the line writes it: "5", "4-3"
  std::string expected;
  std::string earlier;
  std::string since;  // "1 HR"
};

std::string break_message(const SeasonCounts& counts, const SeasonCounts::Tally& tally,
                          const Break& b) {
  return format_text("%s's season %s %s should be %s, after %s on %s and %s since%s", b.who.c_str(),
                     b.what.c_str(), b.written.c_str(), b.expected.c_str(), b.earlier.c_str(),
                     place(counts, tally).c_str(), b.since.c_str(), kBreakCause);
}

using Pair = std::array<std::int32_t, 2>;

// The count that a tally says the line should write.
long long expected(const SeasonCounts::Tally& tally, std::size_t i) {
  return static_cast<long long>(tally.written[i]) + tally.since[i];
}

// This game adds `added` to a player's count of `kind` (a record: wins and
// losses), and line `line` may write the count. Returns the tally as it
// stood when what is written does not follow from it. What is written is
// the count to follow from then on, so that one break is one finding.
std::optional<SeasonCounts::Tally> follow(SeasonCounts& counts, const void* record, int kind,
                                          Pair added, std::optional<Pair> written, long long line) {
  SeasonCounts::Season& season = *counts.season;
  SeasonCounts::Tally* tally = nullptr;
  if (written) {
    tally = &season[{record, kind}];
  } else if (const auto found = season.find({record, kind}); found != season.end()) {
    tally = &found->second;
  }
  if (tally == nullptr) return std::nullopt;  // nothing written to follow yet
  add_to(tally->since[0], added[0]);
  add_to(tally->since[1], added[1]);
  if (!written) return std::nullopt;
  std::optional<SeasonCounts::Tally> broken;
  // The first count written sets the base.
  if (tally->file >= 0 &&
      ((*written)[0] != expected(*tally, 0) || (*written)[1] != expected(*tally, 1))) {
    broken = *tally;
  }
  tally->written = *written;
  tally->since = {};
  tally->file = static_cast<int>(counts.files.size()) - 1;
  tally->line = static_cast<std::int32_t>(line);
  return broken;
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

void count_noted(SeasonCounts& counts, const Batter& batter, std::string_view item, int state,
                 std::int32_t count, std::optional<std::int32_t> written, long long line,
                 FindingLog& log) {
  const auto kind = static_cast<std::size_t>(state);
  // Until a count of the kind is written, no name has one to advance.
  if (!written && !counts.written_kinds[kind]) return;
  if (written) counts.written_kinds.set(kind);
  const std::optional<SeasonCounts::Tally> broken =
      follow(counts, &batter, state, {count, 0},
             written ? std::optional<Pair>(Pair{*written, 0}) : std::nullopt, line);
  if (!broken) return;
  const std::string keyword(item);
  add_finding(log, line,
              break_message(counts, *broken,
                            {full_name(batter.first, batter.last), keyword + " count",
                             std::to_string(*written), std::to_string(expected(*broken, 0)),
                             std::to_string(broken->written[0]),
                             std::to_string(broken->since[0]) + " " + keyword}));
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
    const std::optional<SeasonCounts::Tally> broken =
        follow(counts, &pitcher, kSavesKind, {1, 0},
               decision.saves ? std::optional<Pair>(Pair{*decision.saves, 0}) : std::nullopt, line);
    if (!broken) return;
    add_finding(
        log, line,
        break_message(
            counts, *broken,
            {full_name(pitcher.first, pitcher.last), "saves", std::to_string(*decision.saves),
             std::to_string(expected(*broken, 0)), std::to_string(broken->written[0]),
             plural(broken->since[0], "save", "saves")}));
    return;
  }
  const bool win = decision.letter == kWinLetter;
  const std::optional<SeasonCounts::Tally> broken =
      follow(counts, &pitcher, kRecordKind, {win ? 1 : 0, win ? 0 : 1}, decision.record, line);
  if (!broken) return;
  std::string since;
  if (broken->since[0] != 0) since = plural(broken->since[0], "win", "wins");
  if (broken->since[0] != 0 && broken->since[1] != 0) since += " and ";
  if (broken->since[1] != 0) since += plural(broken->since[1], "loss", "losses");
  const Pair& record = *decision.record;
  add_finding(log, line,
              break_message(counts, *broken,
                            {full_name(pitcher.first, pitcher.last), "record",
                             pair_text(record[0], record[1]),
                             pair_text(expected(*broken, 0), expected(*broken, 1)),
                             pair_text(broken->written[0], broken->written[1]), since}));
}

}  // namespace scorby
