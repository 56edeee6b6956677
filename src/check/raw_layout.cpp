/*
 * Walks a line's raw bytes by the tokenizer's rules to tell where its words stood, in which column
 * and after which separators. raw_words lists the positions, and written cuts the original text
 * out with them or falls back to the tokens. The other two scans build no list.
 */
#include "check/raw_layout.h"

#include "text/full_tokenizer.h"

namespace scorby {

namespace {

// A tab moves to the next multiple of 8: from column 2 to 8, and from 8 to 16.
int next_column(int column, char c) { return c == '\t' ? (column / 8 + 1) * 8 : column + 1; }

}  // namespace

bool raw_words(const TokenLine& line, std::vector<RawWord>& words) {
  words.clear();
  int column = 0;
  int kept = 0;  // characters the tokenizer keeps, carriage returns left out
  bool dash = false;
  bool in_word = false;
  bool plain = true;
  const std::string_view raw = line.raw;
  // The limit counts kept characters, so carriage returns use up none of it.
  for (std::size_t i = 0; i < raw.size() && kept < kLineKeep; ++i) {
    const char c = raw[i];
    if (c == '\r') continue;  // dropped wherever it stands
    if (c == '\0') break;     // the tokenizer's text ends there
    ++kept;
    if (kBoxClasses.is_delimiter(c)) {
      // The dash is remembered over the blanks that follow until the next word takes it.
      dash = dash || c == '-';
      in_word = false;
    } else {
      // An escape, or a quote that opens a word, makes tokens of other bytes.
      if (c == '\\' || (!in_word && (c == '"' || c == '\''))) plain = false;
      if (!in_word) {
        words.push_back({i, i + 1, column, dash});
        dash = false;
        in_word = true;
      }
      words.back().end = i + 1;
    }
    column = next_column(column, c);
  }
  // With unequal counts the words cannot be paired with the tokens by number.
  return plain && static_cast<int>(words.size()) == line.count;
}

int first_after_dash(const TokenLine& line, int from) {
  int word = 0;
  int kept = 0;
  bool dash = false;
  bool in_word = false;
  for (const char c : line.raw) {
    if (c == '\r') continue;
    if (c == '\0' || ++kept > kLineKeep) break;
    if (kBoxClasses.is_delimiter(c)) {
      dash = dash || c == '-';
      in_word = false;
      continue;
    }
    if (c == '\\' || (!in_word && (c == '"' || c == '\''))) return 0;
    if (in_word) continue;
    in_word = true;
    if (++word > line.count) break;
    // Dashes before words ahead of `from` are forgotten as each word starts.
    if (word >= from && dash) return word;
    dash = false;
  }
  return 0;
}

int first_column(const TokenLine& line) {
  int column = 0;
  for (const char c : line.raw) {
    if (c == '\r') continue;
    if (!kBoxClasses.is_delimiter(c)) break;
    column = next_column(column, c);
  }
  return column;
}

std::string written(const TokenLine& line, int from, int to) {
  std::vector<RawWord> words;
  if (from >= 1 && to <= line.count && from <= to && raw_words(line, words)) {
    const std::size_t begin = words[static_cast<std::size_t>(from - 1)].begin;
    std::string text(line.raw.substr(begin, words[static_cast<std::size_t>(to - 1)].end - begin));
    // The raw slice can still contain carriage returns, which the tokens do not.
    std::erase(text, '\r');
    return text;
  }
  std::string text;
  for (int i = from; i <= to && i <= line.count; ++i) {
    if (!text.empty()) text += ' ';
    text += line.token(i);
  }
  return text;
}

}  // namespace scorby
