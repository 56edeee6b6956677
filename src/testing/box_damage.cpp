/*
 * Turns a box score text into a damaged copy. A kind of damage typically collects the offsets
 * where it fits, at_one_of draws one of them, and `replaced` edits a copy and records the start of
 * the damaged line; a kind that finds no place returns nullopt. The kinds sit in one table, which
 * damage_kinds hands out and from which the last kind, `several`, draws up to three in a row. All
 * choices come from the DamageRandom passed in, so the number and order of draws decide what the
 * same sequence yields. line_at turns a recorded offset into a line number.
 */
#include "testing/box_damage.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string_view>

namespace scorby_test {

namespace {

using Places = std::vector<std::size_t>;
// Stands for "not found" in searches and, as the `at` of a Damage, for damage that has no one line
// to point at.
constexpr std::size_t kNone = std::string::npos;

bool digit(char c) { return c >= '0' && c <= '9'; }
bool upper(char c) { return c >= 'A' && c <= 'Z'; }
bool lower(char c) { return c >= 'a' && c <= 'z'; }
bool letter(char c) { return upper(c) || lower(c); }

bool all_digits(std::string_view word) {
  return !word.empty() && std::all_of(word.begin(), word.end(), digit);
}

// The offsets of `box` where `here` holds.
Places places_where(const std::string& box, const std::function<bool(std::size_t)>& here) {
  Places places;
  for (std::size_t at = 0; at < box.size(); ++at) {
    if (here(at)) places.push_back(at);
  }
  return places;
}

// Only lines that exist are given: after a final line feed no empty line is added, so "a\nb\n"
// gives 0 and 2.
Places line_starts(const std::string& box) {
  Places starts;
  for (std::size_t at = 0; at < box.size(); at = box.find('\n', at) + 1) {
    starts.push_back(at);
    // Without this break, npos + 1 would wrap to 0 in the loop's step and the search would start
    // over without end.
    if (box.find('\n', at) == kNone) break;
  }
  return starts;
}

std::string_view line_from(const std::string& box, std::size_t start) {
  const std::size_t end = box.find('\n', start);
  return std::string_view(box).substr(start, end == kNone ? kNone : end - start);
}

// The search begins one byte before `at`, so a line feed belongs to the line it ends: in "ab\ncd"
// offset 2 gives 0 and offset 3 gives 3.
std::size_t start_of_line(const std::string& box, std::size_t at) {
  const std::size_t before = at == 0 ? kNone : box.rfind('\n', at - 1);
  return before == kNone ? 0 : before + 1;
}

// The line that follows the one starting at `start` (the end when none).
std::size_t next_line(const std::string& box, std::size_t start) {
  const std::size_t end = box.find('\n', start);
  return end == kNone ? box.size() : end + 1;
}

// The words are views into the line's own bytes, and earned_runs and entry_figure subtract
// line.data() from them to find offsets, so copies would not do. No word is empty, which lets
// callers read its first byte unchecked.
std::vector<std::string_view> words_of(std::string_view line) {
  std::vector<std::string_view> words;
  for (std::size_t at = 0; at < line.size();) {
    at = line.find_first_not_of(" \t\r", at);
    if (at == std::string_view::npos) break;
    const std::size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
    words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

bool is_position(std::string_view word) {
  static const char* const kPositions[] = {"c",  "1b", "2b", "3b", "ss", "lf",
                                           "cf", "rf", "dh", "p",  "ph", "pr"};
  return std::any_of(std::begin(kPositions), std::end(kPositions),
                     [word](const char* p) { return word == p; });
}

// Name (and decision), innings, then six figures.
bool is_pitcher_line(std::string_view line) {
  const std::vector<std::string_view> words = words_of(line);
  // Seven words at least keep the last six apart from the name. The figures are counted from the
  // end because a decision or thirds may stand before them.
  if (words.size() < 7 || !upper(words[0][0]) || words[0] == "TOTALS") return false;
  for (std::size_t i = words.size() - 6; i < words.size(); ++i) {
    if (!all_digits(words[i])) return false;
  }
  return words.size() <= 12;
}

// A lineup entry begins the line: a name, its position, a figure.
bool is_lineup_line(std::string_view line) {
  const std::vector<std::string_view> words = words_of(line);
  // The position may be the second or third word, for names of one or two words. As the first byte
  // must be a capital, an indented line is turned down and an entry begins at the line's start.
  for (std::size_t i = 1; i < 3 && i + 1 < words.size(); ++i) {
    if (is_position(words[i]) && all_digits(words[i + 1])) return upper(line[0]);
  }
  return false;
}

// The starts of the lines for which `keep` holds.
Places lines_where(const std::string& box, const std::function<bool(std::string_view)>& keep) {
  Places places;
  for (const std::size_t start : line_starts(box)) {
    if (keep(line_from(box, start))) places.push_back(start);
  }
  return places;
}

// With `length` 0 this inserts in front of `at`. The line start is looked up in the new bytes,
// with `at` held to the last byte: dropping the line feed of "ab\n" asks at offset 2 of "ab", so
// offset 1 is used and gives 0. The result always holds a value, so callers may write through it
// unchecked.
std::optional<Damage> replaced(const std::string& box, std::size_t at, std::size_t length,
                               const std::string& with) {
  std::string bytes = box;
  bytes.replace(at, length, with);
  return Damage{bytes, start_of_line(bytes, std::min(at, bytes.empty() ? 0 : bytes.size() - 1))};
}

// A draw is made only when there is a place, and one place is tried: if `damage` turns it down,
// the kind gives nothing.
std::optional<Damage> at_one_of(DamageRandom& random, const Places& places,
                                const std::function<std::optional<Damage>(std::size_t)>& damage) {
  if (places.empty()) return std::nullopt;
  return damage(places[random.below(places.size())]);
}

// "--" after a keyword of the notes: the keyword's first byte.
Places keywords(const std::string& box) {
  Places places;
  // Steps back from each "--" over capitals and digits and takes the run only at the start of the
  // text or after a blank or line feed, so "LOB--" and "2B--" count but "x2B--" does not.
  for (std::size_t at = box.find("--"); at != kNone; at = box.find("--", at + 2)) {
    std::size_t start = at;
    while (start > 0 && (upper(box[start - 1]) || digit(box[start - 1]))) --start;
    if (start < at && (start == 0 || box[start - 1] == ' ' || box[start - 1] == '\n')) {
      places.push_back(start);
    }
  }
  return places;
}

// The end of the first name of a note entry at `at`: ", Name" or "--Name".
std::size_t name_end(const std::string& box, std::size_t at) {
  std::size_t end = at;
  while (end < box.size() && (letter(box[end]) || box[end] == '\'')) ++end;
  return end;
}

std::optional<Damage> byte_dropped(DamageRandom& random, const std::string& box) {
  if (box.empty()) return std::nullopt;
  return replaced(box, random.below(box.size()), 1, "");
}

std::optional<Damage> byte_replaced(DamageRandom& random, const std::string& box) {
  // The zero byte is added as a char, since a string made from a literal ends at the first zero in
  // it. The draw may hit the byte already there, so the result can equal the input.
  static const std::string kJunk =
      std::string(" \t-:,.()'\"\\0123456789xWLSEHRBKOTALSUMPIRESIPab\r\x1a\xff") + '\0';
  if (box.empty()) return std::nullopt;
  // One draw after the other, so that every compiler damages alike.
  const char junk = kJunk[random.below(kJunk.size())];
  const std::size_t at = random.below(box.size());
  return replaced(box, at, 1, std::string(1, junk));
}

std::optional<Damage> byte_doubled(DamageRandom& random, const std::string& box) {
  if (box.empty()) return std::nullopt;
  const std::size_t at = random.below(box.size());
  return replaced(box, at, 0, std::string(1, box[at]));
}

std::optional<Damage> digit_changed(DamageRandom& random, const std::string& box) {
  return at_one_of(random, places_where(box, [&box](std::size_t at) { return digit(box[at]); }),
                   [&](std::size_t at) {
                     return replaced(box, at, 1,
                                     std::string(1, static_cast<char>('0' + random.below(10))));
                   });
}

std::optional<Damage> line_deleted(DamageRandom& random, const std::string& box) {
  return at_one_of(random, line_starts(box), [&box](std::size_t start) {
    std::optional<Damage> d = replaced(box, start, next_line(box, start) - start, "");
    // The line is gone, and the place that `replaced` worked out would name its neighbour.
    d->at = kNone;
    return d;
  });
}

std::optional<Damage> line_doubled(DamageRandom& random, const std::string& box) {
  return at_one_of(random, line_starts(box), [&box](std::size_t start) {
    const std::string line(box.substr(start, next_line(box, start) - start));
    // A last line without a line feed needs one in front of its copy, or the two would run
    // together into one line.
    std::optional<Damage> d =
        replaced(box, start + line.size(), 0, line.back() == '\n' ? line : "\n" + line);
    return d;
  });
}

std::optional<Damage> lines_swapped(DamageRandom& random, const std::string& box) {
  Places starts = line_starts(box);
  if (starts.size() < 3) return std::nullopt;
  starts.pop_back();
  return at_one_of(random, starts, [&box](std::size_t start) {
    const std::size_t second = next_line(box, start);
    const std::size_t end = next_line(box, second);
    const std::string one = box.substr(start, second - start);
    std::string two = box.substr(second, end - second);
    // A second line that ends the text without a line feed would be glued to the first after the
    // swap, so this place is given up.
    if (two.empty() || two.back() != '\n') return std::optional<Damage>();
    std::optional<Damage> d = replaced(box, start, end - start, two + one);
    d->at = start;
    return d;
  });
}

std::optional<Damage> lines_joined(DamageRandom& random, const std::string& box) {
  return at_one_of(random,
                   places_where(box,
                                [&box](std::size_t at) {
                                  return box[at] == '\n' && at > 0 && box[at - 1] != '\n' &&
                                         at + 1 < box.size() && box[at + 1] != '\n';
                                }),
                   [&box](std::size_t at) { return replaced(box, at, 1, " "); });
}

std::optional<Damage> cut_short(DamageRandom& random, const std::string& box) {
  if (box.size() < 2) return std::nullopt;
  // Between 1 and size - 1 bytes stay, so the result is neither empty nor whole.
  const std::size_t at = 1 + random.below(box.size() - 1);
  return Damage{box.substr(0, at), start_of_line(box, at - 1)};
}

// "(12)," and "(12)." of the notes' remarks: the offset of the comma or period.
Places remark_ends(const std::string& box, char end) {
  return places_where(box, [&box, end](std::size_t at) {
    // A period counts only with a blank behind it, so one that ends a line is passed over; a comma
    // needs nothing behind it.
    return box[at] == end && at > 1 && box[at - 1] == ')' && digit(box[at - 2]) &&
           (end == ',' || (at + 1 < box.size() && box[at + 1] == ' '));
  });
}

std::optional<Damage> remark_without_comma(DamageRandom& random, const std::string& box) {
  return at_one_of(random, remark_ends(box, ','),
                   [&box](std::size_t at) { return replaced(box, at, 1, ""); });
}

std::optional<Damage> remark_without_period(DamageRandom& random, const std::string& box) {
  return at_one_of(random, remark_ends(box, '.'),
                   [&box](std::size_t at) { return replaced(box, at, 1, ""); });
}

// The period that ends the item before a keyword.
std::optional<Damage> item_without_period(DamageRandom& random, const std::string& box) {
  Places periods;
  for (const std::size_t start : keywords(box)) {
    // Walks back over blanks and line feeds, so the period may end the line above. In "E--Smith.
    // LOB--" the keyword at 10 leads to the period at 8. A period after ")" is not taken.
    std::size_t at = start;
    while (at > 0 && (box[at - 1] == ' ' || box[at - 1] == '\n')) --at;
    if (at > 1 && box[at - 1] == '.' && (letter(box[at - 2]) || digit(box[at - 2]))) {
      periods.push_back(at - 1);
    }
  }
  return at_one_of(random, periods, [&box](std::size_t at) { return replaced(box, at, 1, ""); });
}

std::optional<Damage> club_item_without_period(DamageRandom& random, const std::string& box) {
  Places periods;
  for (const std::size_t start : keywords(box)) {
    if (box.compare(start, 5, "LOB--") != 0 && box.compare(start, 4, "DP--") != 0) continue;
    const std::size_t period = box.find('.', start);
    // Only the first period after the keyword is looked at, and it must follow a digit: in
    // "LOB--St. Louis 5." it follows a letter, so that item is passed over.
    if (period != kNone && digit(box[period - 1])) periods.push_back(period);
  }
  return at_one_of(random, periods, [&box](std::size_t at) { return replaced(box, at, 1, ""); });
}

// Takes the comma out between two names, "Smith, Jones" to "Smith Jones". The letter asked for
// before the comma leaves out entries that end in a count or a remark, such as "Smith 2, Jones".
std::optional<Damage> comma_lost(DamageRandom& random, const std::string& box) {
  return at_one_of(random,
                   places_where(box,
                                [&box](std::size_t at) {
                                  return box.compare(at, 2, ", ") == 0 && at > 0 &&
                                         letter(box[at - 1]) && at + 3 < box.size() &&
                                         upper(box[at + 2]) && lower(box[at + 3]);
                                }),
                   [&box](std::size_t at) { return replaced(box, at, 2, " "); });
}

std::optional<Damage> notes_line_doubled(DamageRandom& random, const std::string& box) {
  const Places notes = lines_where(box, [](std::string_view line) {
    const std::vector<std::string_view> words = words_of(line);
    if (words.empty() || line.starts_with("UMPIRES")) return false;
    const char last = words.back().back();
    // A line that carries on an item may have no "--" of its own, so a comma or period at its end
    // marks it too.
    return line.find("--") != std::string_view::npos || last == ',' || last == '.';
  });
  return at_one_of(random, notes, [&box](std::size_t start) {
    const std::string line(box.substr(start, next_line(box, start) - start));
    std::optional<Damage> d = replaced(box, start + line.size(), 0, line);
    return d;
  });
}

std::optional<Damage> count_too_big(DamageRandom& random, const std::string& box) {
  // "Name 2," or "Name 2." in the notes.
  const Places counts = places_where(box, [&box](std::size_t at) {
    return at > 1 && at + 1 < box.size() && box[at - 1] == ' ' && letter(box[at - 2]) &&
           digit(box[at]) && (box[at + 1] == ',' || box[at + 1] == '.');
  });
  return at_one_of(random, counts, [&box](std::size_t at) {
    // The digit is kept inside the new number, so "Smith 2," becomes "Smith 92999,".
    return replaced(box, at, 1, "9" + std::string(1, box[at]) + "999");
  });
}

// A decision "(W,1-0)" and the like: the offset of its "(".
Places decisions(const std::string& box, const char* letters) {
  return places_where(box, [&box, letters](std::size_t at) {
    return box[at] == '(' && at + 3 < box.size() &&
           std::string_view(letters).find(box[at + 1]) != std::string_view::npos &&
           box[at + 2] == ',' && digit(box[at + 3]);
  });
}

std::optional<Damage> decision_unclosed(DamageRandom& random, const std::string& box) {
  return at_one_of(random, decisions(box, "WL"), [&box](std::size_t at) {
    const std::size_t close = box.find(')', at);
    std::string decision = box.substr(at, close - at);
    // Index 2 is the comma, which `decisions` has checked, so "(W,1-0)" becomes "(W 1-0".
    decision[2] = ' ';
    return replaced(box, at, close + 1 - at, decision);
  });
}

std::optional<Damage> decision_without_parenthesis(DamageRandom& random, const std::string& box) {
  return at_one_of(random, decisions(box, "WLS"), [&box](std::size_t at) {
    const std::size_t close = box.find(')', at);
    return replaced(box, at, close + 1 - at,
                    std::string(1, box[at + 1]) + " " + box.substr(at + 3, close - at - 3));
  });
}

std::optional<Damage> thirds_too_many(DamageRandom& random, const std::string& box) {
  const Places thirds = places_where(box, [&box](std::size_t at) {
    return box.compare(at, 2, "-3") == 0 && at > 0 && (box[at - 1] == '1' || box[at - 1] == '2');
  });
  return at_one_of(random, thirds, [&](std::size_t at) {
    // The digit before "-3" becomes one of 3 to 8, which gives "3-3" up to "8-3".
    return replaced(box, at - 1, 1, std::string(1, static_cast<char>('3' + random.below(6))));
  });
}

// The whole innings of a pitcher line, dropped or given twice.
std::optional<Damage> innings_token(DamageRandom& random, const std::string& box) {
  const bool drop = random.below(2) == 0;
  return at_one_of(random, lines_where(box, is_pitcher_line), [&box, drop](std::size_t start) {
    const std::string_view line = line_from(box, start);
    std::size_t at = line.find_first_of("0123456789(");
    // A decision holds digits of its own, so the search goes on behind its parenthesis: in "Smith
    // (W,1-0) 9 5" it finds the 9 and not the 1.
    if (line[at] == '(') at = line.find_first_of("0123456789", line.find(')', at));
    const std::size_t end = line.find(' ', at);
    const std::string innings(line.substr(at, end - at));
    return replaced(box, start + at, end - at, drop ? "" : innings + " " + innings);
  });
}

std::optional<Damage> pitcher_line_deleted(DamageRandom& random, const std::string& box) {
  return at_one_of(random, lines_where(box, is_pitcher_line), [&box](std::size_t start) {
    std::optional<Damage> d = replaced(box, start, next_line(box, start) - start, "");
    d->at = kNone;
    return d;
  });
}

std::optional<Damage> pitcher_lines_joined(DamageRandom& random, const std::string& box) {
  Places pairs;
  for (const std::size_t start : lines_where(box, is_pitcher_line)) {
    const std::size_t next = next_line(box, start);
    if (next < box.size() && is_pitcher_line(line_from(box, next))) pairs.push_back(next - 1);
  }
  return at_one_of(random, pairs, [&box](std::size_t at) { return replaced(box, at, 1, " "); });
}

// The earned runs of a pitcher line: no number, or more than his runs.
std::optional<Damage> earned_runs(DamageRandom& random, const std::string& box) {
  // Both draws are made whether or not `more` is used, so the place drawn next does not depend on
  // the outcome.
  const bool letter_x = random.below(3) == 0;
  const std::size_t more = 1 + random.below(3);
  return at_one_of(random, lines_where(box, is_pitcher_line), [&](std::size_t start) {
    const std::string_view line = line_from(box, start);
    const std::vector<std::string_view> words = words_of(line);
    // Counted from the end, since a decision or thirds change the number of words in front. In
    // "Smith 9 5 2 2 1 8 101" the runs are the first 2 and the earned runs the second, which
    // becomes 3 to 5 or x.
    const std::string_view er = words[words.size() - 4];
    const int runs = std::stoi(std::string(words[words.size() - 5]));
    const std::size_t at = static_cast<std::size_t>(er.data() - line.data());
    return replaced(box, start + at, er.size(),
                    letter_x ? "x" : std::to_string(runs + static_cast<int>(more)));
  });
}

// A lineup entry at the start of a line: its name's end and its position.
struct EntryStart {
  std::size_t name_end;
  std::size_t position;
};

std::optional<EntryStart> entry_start(const std::string& box, std::size_t start) {
  const std::string_view line = line_from(box, start);
  const std::size_t end = line.find(' ');
  if (end == std::string_view::npos || !is_lineup_line(line)) return std::nullopt;
  const std::size_t position = line.find_first_not_of(' ', end);
  // A two-word name passes is_lineup_line but is turned down here, as the word after its first
  // blank is not the position.
  if (!is_position(words_of(line.substr(position))[0])) return std::nullopt;
  return EntryStart{start + end, start + position};
}

// The blanks between name and position give way to " ph-", so "Smith   2b 4" becomes "Smith ph-2b
// 4".
std::optional<Damage> position_in_name(DamageRandom& random, const std::string& box) {
  return at_one_of(random, lines_where(box, is_lineup_line), [&box](std::size_t start) {
    const std::optional<EntryStart> entry = entry_start(box, start);
    if (!entry) return std::optional<Damage>();
    return replaced(box, entry->name_end, entry->position - entry->name_end, " ph-");
  });
}

std::optional<Damage> footnote_in_name(DamageRandom& random, const std::string& box) {
  return at_one_of(random, lines_where(box, is_lineup_line), [&box](std::size_t start) {
    const std::optional<EntryStart> entry = entry_start(box, start);
    // Three blanks are needed because two are taken out and one must still part name and position.
    if (!entry || entry->position - entry->name_end < 3) return std::optional<Damage>();
    std::string bytes = box;
    // Two bytes out and two in keep the later columns where they were. Erasing comes first, since
    // the insertion in front would shift name_end.
    bytes.erase(entry->name_end, 2);
    bytes.insert(start, "a-");
    return std::optional<Damage>(Damage{bytes, start});
  });
}

std::optional<Damage> byte_in_name(DamageRandom& random, const std::string& box) {
  // The tokenizer takes a byte after a backslash as it is, so the second entry puts a colon into a
  // token that a bare colon would end.
  static const char* const kBytes[] = {"\xff", "\\:", "#"};
  const char* byte = kBytes[random.below(3)];
  return at_one_of(random, lines_where(box, is_lineup_line), [&box, byte](std::size_t start) {
    const std::optional<EntryStart> entry = entry_start(box, start);
    // With three bytes at least, offset 2 lies inside the name: "Smith" becomes "Sm#ith".
    if (!entry || entry->name_end - start < 3) return std::optional<Damage>();
    return replaced(box, start + 2, 0, byte);
  });
}

// The line reader takes byte 26 as the end of its data, so all that follows the chosen offset goes
// unread.
std::optional<Damage> end_of_text(DamageRandom& random, const std::string& box) {
  if (box.empty()) return std::nullopt;
  return replaced(box, random.below(box.size()), 0, "\x1a");
}

// The line whose first word is `first`, taken out.
std::optional<Damage> line_deleted_starting(DamageRandom& random, const std::string& box,
                                            std::string_view first) {
  return at_one_of(random,
                   lines_where(box,
                               [first](std::string_view line) {
                                 const std::vector<std::string_view> words = words_of(line);
                                 return !words.empty() && words[0].starts_with(first);
                               }),
                   [&box](std::size_t start) {
                     std::optional<Damage> d =
                         replaced(box, start, next_line(box, start) - start, "");
                     d->at = kNone;
                     return d;
                   });
}

std::optional<Damage> ip_line_deleted(DamageRandom& random, const std::string& box) {
  return line_deleted_starting(random, box, "IP");
}

std::optional<Damage> umpires_line_deleted(DamageRandom& random, const std::string& box) {
  return line_deleted_starting(random, box, "UMPIRES");
}

// Does not look at the text, so it applies to an empty one too, and every result points at its
// first line.
std::optional<Damage> no_game(DamageRandom& random, const std::string&) {
  switch (random.below(3)) {
    case 0:
      return Damage{"", 0};
    case 1:
      return Damage{"<html><body><p>Box scores</p></body></html>\n", 0};
    default: {
      std::string bytes(300, '\0');
      for (char& c : bytes) c = static_cast<char>(random.below(256));
      return Damage{bytes, 0};
    }
  }
}

// Carriage returns already there are dropped, so CR LF becomes one CR and not two. No line feed is
// left, so the whole text counts as one line and `at` is 0.
std::optional<Damage> carriage_return_ends(DamageRandom&, const std::string& box) {
  std::string bytes;
  for (const char c : box) {
    if (c != '\r') bytes += c == '\n' ? '\r' : c;
  }
  return Damage{bytes, 0};
}

// The three bytes of a UTF-8 en dash are no delimiters as the hyphens were, so a keyword and the
// name behind it run together into one token.
std::optional<Damage> en_dash(DamageRandom& random, const std::string& box) {
  return at_one_of(random, keywords(box), [&box](std::size_t at) {
    return replaced(box, box.find("--", at), 2, "\xE2\x80\x93");
  });
}

std::optional<Damage> non_breaking_space(DamageRandom& random, const std::string& box) {
  return at_one_of(random,
                   places_where(box,
                                [&box](std::size_t at) {
                                  return box[at] == ' ' && at > 0 &&
                                         (letter(box[at - 1]) || box[at - 1] == ',') &&
                                         at + 1 < box.size() &&
                                         (letter(box[at + 1]) || digit(box[at + 1]));
                                }),
                   [&box](std::size_t at) { return replaced(box, at, 1, "\xC2\xA0"); });
}

std::optional<Damage> byte_order_mark(DamageRandom& random, const std::string& box) {
  return at_one_of(
      random,
      lines_where(box, [](std::string_view line) { return !line.empty() && upper(line[0]); }),
      [&box](std::size_t start) { return replaced(box, start, 0, "\xEF\xBB\xBF"); });
}

std::optional<Damage> keyword_case(DamageRandom& random, const std::string& box) {
  const bool all_lower = random.below(2) == 0;
  return at_one_of(
      random,
      lines_where(box,
                  [](std::string_view line) {
                    const std::vector<std::string_view> words = words_of(line);
                    return !words.empty() && (words[0] == "IP" || words[0] == "TOTALS" ||
                                              words[0].starts_with("UMPIRES--"));
                  }),
      [&box, all_lower](std::size_t start) {
        const std::size_t at = box.find_first_not_of(' ', start);
        std::size_t end = at;
        while (end < box.size() && upper(box[end])) ++end;
        std::string word = box.substr(at, end - at);
        // "TOTALS" becomes "totals", or "Totals" where the loop starts at 1.
        for (std::size_t i = all_lower ? 0 : 1; i < word.size(); ++i) {
          word[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(word[i])));
        }
        return replaced(box, at, end - at, word);
      });
}

// The home club's line of a line score: the second line with tokens after
// a TOTALS line; a letter of its city dropped.
std::optional<Damage> line_score_city(DamageRandom& random, const std::string& box) {
  Places home;
  for (const std::size_t start : line_starts(box)) {
    if (!line_from(box, start).starts_with("TOTALS")) continue;
    std::size_t line = start;
    // Empty lines are stepped over without being counted. At the text's end next_line stays there,
    // and the bound on `line` ends the loop with nothing kept.
    for (int seen = 0; seen < 2 && line < box.size();) {
      line = next_line(box, line);
      if (!words_of(line_from(box, line)).empty()) ++seen;
    }
    if (line < box.size()) home.push_back(line);
  }
  return at_one_of(random, home, [&](std::size_t start) {
    const std::size_t city_end = name_end(box, start);
    if (city_end - start < 3) return std::optional<Damage>();
    // The first letter is never taken: with "Boston" the offset is 1 to 5.
    return replaced(box, start + 1 + random.below(city_end - start - 1), 1, "");
  });
}

// One game of the file given again after itself.
std::optional<Damage> game_twice(DamageRandom& random, const std::string& box) {
  const Places teams = lines_where(box, [](std::string_view line) {
    const std::vector<std::string_view> words = words_of(line);
    return words.size() >= 5 && std::find(words.begin(), words.end(), "at") != words.end() &&
           all_digits(words.back());
  });
  if (teams.empty()) return std::nullopt;
  const std::size_t k = random.below(teams.size());
  const std::size_t end = k + 1 < teams.size() ? teams[k + 1] : box.size();
  std::string game = box.substr(teams[k], end - teams[k]);
  // Only the last game can lack its line feed; the two added here end its line and leave an empty
  // one before the copy, and `at` below skips the same two.
  if (game.back() != '\n') game = "\n\n" + game;
  std::optional<Damage> d = replaced(box, end, 0, game);
  d->at = end + (box[end - 1] == '\n' ? 0 : 2);
  return d;
}

std::optional<Damage> entry_figure(DamageRandom& random, const std::string& box) {
  return at_one_of(random, lines_where(box, is_lineup_line), [&](std::size_t start) {
    const std::string_view line = line_from(box, start);
    Places figures;
    const std::vector<std::string_view> words = words_of(line);
    for (const std::string_view word : words) {
      if (all_digits(word)) figures.push_back(static_cast<std::size_t>(word.data() - line.data()));
    }
    const std::size_t at = figures[random.below(figures.size())];
    // The shift is 1 to 8, so the digit always changes: 4 becomes 5 to 9 or 0 to 2, and 9 with a
    // draw of 0 becomes 0.
    return replaced(
        box, start + at, 1,
        std::string(1, static_cast<char>('0' + (line[at] - '0' + 1 + random.below(8)) % 10)));
  });
}

std::optional<Damage> decision_of_other_side(DamageRandom& random, const std::string& box) {
  return at_one_of(random, decisions(box, "WL"), [&box](std::size_t at) {
    return replaced(box, at + 1, 1, box[at + 1] == 'W' ? "L" : "W");
  });
}

// Writes a count behind the first name only: "2B--Smith, Jones" becomes "2B--Smith 5, Jones".
std::optional<Damage> extra_bases_counted(DamageRandom& random, const std::string& box) {
  Places items;
  for (const std::size_t start : keywords(box)) {
    if (box.compare(start, 4, "2B--") == 0 || box.compare(start, 4, "3B--") == 0) {
      items.push_back(name_end(box, start + 4));
    }
  }
  return at_one_of(random, items, [&box](std::size_t at) { return replaced(box, at, 0, " 5"); });
}

std::optional<Damage> several(DamageRandom& random, const std::string& box);

// `several` must stay last, since it leaves itself out by drawing below size() - 1. The order also
// decides which kind a given draw picks, so a kind put in the middle changes what the same random
// sequence yields.
const std::vector<DamageKind> kKinds = {
    {"byte dropped", byte_dropped},
    {"byte replaced", byte_replaced},
    {"byte doubled", byte_doubled},
    {"digit changed", digit_changed},
    {"line deleted", line_deleted},
    {"line doubled", line_doubled},
    {"lines swapped", lines_swapped},
    {"lines joined", lines_joined},
    {"file cut short", cut_short},
    {"remark without its comma", remark_without_comma},
    {"remark without its period", remark_without_period},
    {"item without its period", item_without_period},
    {"LOB or DP without its period", club_item_without_period},
    {"comma lost between names", comma_lost},
    {"notes line doubled", notes_line_doubled},
    {"count no game holds", count_too_big},
    {"decision not closed", decision_unclosed},
    {"decision without parenthesis", decision_without_parenthesis},
    {"thirds of 3 or more", thirds_too_many},
    {"innings lost or doubled", innings_token},
    {"pitcher line deleted", pitcher_line_deleted},
    {"pitcher lines joined", pitcher_lines_joined},
    {"earned runs", earned_runs},
    {"position in a name", position_in_name},
    {"footnote in a name", footnote_in_name},
    {"byte no name holds", byte_in_name},
    {"byte 26", end_of_text},
    {"IP line deleted", ip_line_deleted},
    {"UMPIRES line deleted", umpires_line_deleted},
    {"no game", no_game},
    {"CR line ends", carriage_return_ends},
    {"en dash", en_dash},
    {"non-breaking space", non_breaking_space},
    {"byte-order mark", byte_order_mark},
    {"section keyword case", keyword_case},
    {"line score city", line_score_city},
    {"game given twice", game_twice},
    {"lineup figure", entry_figure},
    {"decision of the other side", decision_of_other_side},
    {"extra-base hits", extra_bases_counted},
    {"three of these", several},
};

std::optional<Damage> several(DamageRandom& random, const std::string& box) {
  std::string bytes = box;
  // A kind that finds no place costs a try but does not count as done; the limit of 20 ends the
  // loop for a text that few kinds fit, with fewer than three applied.
  for (int done = 0, tries = 0; done < 3 && tries < 20; ++tries) {
    // Any kind but this one.
    const DamageKind& kind = kKinds[random.below(kKinds.size() - 1)];
    if (const std::optional<Damage> d = kind.apply(random, bytes)) {
      // The next kind works on this text, so offsets from earlier rounds may no longer hold and
      // the result names no line.
      bytes = d->bytes;
      ++done;
    }
  }
  return Damage{bytes, kNone};
}

}  // namespace

const std::vector<DamageKind>& damage_kinds() { return kKinds; }

// Lines count from 1, and a line feed at `at` itself is not counted, as it belongs to the line it
// ends. An offset past the text, kNone too, counts all line feeds: "a\nb\n" gives 3.
long long line_at(const std::string& bytes, std::size_t at) {
  return 1 + std::count(bytes.begin(),
                        bytes.begin() + static_cast<std::ptrdiff_t>(std::min(at, bytes.size())),
                        '\n');
}

}  // namespace scorby_test
