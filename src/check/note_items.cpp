/*
 * Maps tokens of the batting and pitching notes to item states, and states back to keywords and
 * words for findings. Each lookup goes by the kind of notes first, then to the batting or pitching
 * side.
 */
#include "check/note_items.h"

#include "batting/batting_notes.h"
#include "pitching/pitching_notes.h"
#include "scan/note_entries.h"
#include "text/token_text.h"

namespace scorby {

namespace {

// Keywords are short: no longer token is worth folding.
constexpr std::size_t kLongestKeyword = 4;

}  // namespace

int item_of(Notes notes, std::string_view token) {
  return notes == Notes::kBatting ? batting_item_of(token) : pitching_item_of(token);
}

std::string_view item_keyword(Notes notes, int state) {
  return notes == Notes::kBatting ? batting_keyword(state) : pitching_keyword(state);
}

// The same state can mean different things in the two notes: 'B' is a stolen base in batting, a
// walk in pitching. An unlisted state gives "figure", so the result is never null.
const char* credit_word(Notes notes, int state) {
  if (notes == Notes::kBatting) {
    switch (state) {
      case 'E':
        return "error";
      case '2':
        return "double";
      case '3':
        return "triple";
      case 'H':
        return "home run";
      case 'S':
        return "sacrifice";
      case 'B':
        return "stolen base";
      case 'C':
        return "caught stealing";
      case 'F':
        return "sacrifice fly";
      default:
        return "figure";
    }
  }
  switch (state) {
    case 'K':
      return "strikeout";
    case 'B':
      return "walk";
    case 'P':
      return "passed ball";
    case 'W':
      return "wild pitch";
    case 'A':
      return "balk";
    default:
      return "figure";
  }
}

// The length test also keeps the copy within `upper`. "hr" becomes "HR" and is looked up, while
// "HR" itself gives kBetweenItems, being a keyword as written.
int lower_case_item(Notes notes, std::string_view token) {
  if (token.empty() || token.size() > kLongestKeyword) return kBetweenItems;
  char upper[kLongestKeyword];
  bool lower = false;
  for (std::size_t i = 0; i < token.size(); ++i) {
    upper[i] = fold_letter(token[i]);
    lower = lower || upper[i] != token[i];
  }
  // Keywords are capitals: a token without a small letter is one as written, or none.
  if (!lower) return kBetweenItems;
  // `upper` has no terminating zero, so the token's length goes with it.
  return item_of(notes, std::string_view(upper, token.size()));
}

}  // namespace scorby
