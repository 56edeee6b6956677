#include "check/lower_case_keywords.h"

#include "text/token_text.h"

namespace scorby {

namespace {

// Keywords are short: no longer token is worth folding.
constexpr std::size_t kLongestKeyword = 4;

}  // namespace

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
  return item_of(notes, std::string_view(upper, token.size()));
}

}  // namespace scorby
