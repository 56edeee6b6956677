// Where the words of a line stand on the page, from where the reader says
// each token stands in the raw line: the columns that tell a lone lineup
// entry's column, the dash before a line score's runs, and words as they
// were written, for messages.
#pragma once

#include <string>
#include <string_view>

#include "text/token_line.h"

namespace scorby {

// The display column of token i's first byte: tabs stop every 8 columns,
// carriage returns take none.
int token_column(const TokenLine& line, int i);

// The first token from `from` on that a dash ('-' among the separators
// before it) stands before; 0 when there is none.
int first_after_dash(const TokenLine& line, int from);

// Tokens `from` to `to` as the line wrote them, with what stands between
// them (carriage returns left out); empty when they are no tokens of it.
std::string written(const TokenLine& line, int from, int to);

}  // namespace scorby
