/*
 * Turns the bytes of a league or moves file into numbered, trimmed lines. read_league_lines takes
 * one raw line at a time from the reader, splits it again at carriage returns and passes each
 * piece to league_line_of, which cuts the comment and decides whether the piece is kept. Left-out
 * pieces are counted too, so a number points at the line's place in the file.
 */
#include "league_files/lines.h"

#include <string_view>

#include "text/line_reader.h"
#include "text/text_file.h"

namespace scorby {

bool league_line_of(std::string_view raw, std::string& text) {
  if (raw.empty()) return false;
  // Without a comment, end runs to raw.size() and the whole line is kept; "Team#1" is one such, as
  // its # follows a letter.
  std::size_t end = 0;
  while (end < raw.size() && !(raw[end] == '#' && (end == 0 || is_blank(raw[end - 1])))) ++end;
  std::string_view kept = raw.substr(0, end);
  while (!kept.empty() && is_blank(kept.front())) kept.remove_prefix(1);
  while (!kept.empty() && is_blank(kept.back())) kept.remove_suffix(1);
  if (kept.empty() && end < raw.size()) return false;  // a comment alone
  text.assign(kept);
  return true;
}

bool read_league_lines(const std::string& path, std::vector<LeagueLine>& lines, int& error) {
  bool regular = false;
  std::FILE* file = open_text_file(path, error, regular);
  if (file == nullptr) return false;
  LineReader reader(file);
  reader.short_read = regular ? ShortRead::kEndsData : ShortRead::kMaybeMore;
  long long number = 0;
  std::string text;
  std::string_view raw;
  while (read_raw_line(reader, raw)) {
    // The line feed ended this line; a carriage return before it belongs
    // to that end, any other ends a line of its own.
    if (raw.ends_with('\r')) raw.remove_suffix(1);
    // The body runs at least once, so an empty line still takes a number; "Bats\rCubs" takes two.
    for (;;) {
      const std::size_t cr = raw.find('\r');
      ++number;
      if (league_line_of(raw.substr(0, cr), text)) lines.push_back({number, text});
      if (cr == std::string_view::npos) break;
      raw.remove_prefix(cr + 1);
    }
  }
  error = reader.read_error;
  std::fclose(file);
  return error == 0;
}

std::vector<std::string_view> words_of(std::string_view text) {
  std::vector<std::string_view> words;
  for (std::size_t at = 0; at < text.size();) {
    if (is_blank(text[at])) {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < text.size() && !is_blank(text[end])) ++end;
    words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

}  // namespace scorby
