// Where the words of a line stand in its raw bytes: the columns that tell
// a lone lineup entry's column, the dash before a line score's runs, and
// the text of a few words as they were written, for messages.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "text/token_line.h"

namespace scorby {

struct RawWord {
  std::size_t begin = 0;  // offsets in the raw line
  std::size_t end = 0;
  int column = 0;            // display column of its first byte, tabs every 8
  bool dash_before = false;  // a '-' stands in the separators before it
};

// The raw words of a line as the tokenizer splits it. False when they need
// not be its tokens (quotes or backslashes, or more words than the line
// keeps), so that no position can be told but the first token's column.
bool raw_words(const TokenLine& line, std::vector<RawWord>& words);

// The first token from `from` on that a dash ('-' among the separators)
// stands before; 0 when there is none, or when the raw words need not be
// the tokens.
int first_after_dash(const TokenLine& line, int from);

// The display column of the line's first token.
int first_column(const TokenLine& line);

// Tokens `from` to `to` as the line wrote them (hyphens and blanks
// between them as written); joined with blanks when the raw words do not
// match the tokens.
std::string written(const TokenLine& line, int from, int to);

}  // namespace scorby
