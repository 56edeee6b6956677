#include "check/lower_case_keywords.h"

#include "scan/scan_context.h"
#include "text/token_text.h"

namespace scorby {

namespace {

// Keywords are short: no longer token is worth folding.
constexpr std::size_t kLongestKeyword = 4;

// `token` is `keyword` in other letter case.
bool folded_only(std::string_view token, std::string_view keyword) {
  return token.size() == keyword.size() && fold_letter(token[0]) == keyword[0] &&
         token != keyword && equals_folded(token, keyword);
}

}  // namespace

int lower_case_item(Notes notes, std::string_view token) {
  if (token.empty() || token.size() > kLongestKeyword) return kBetweenItems;
  // A keyword begins with a letter, or with the 2 or 3 of 2B and 3B.
  const char first = fold_letter(token[0]);
  if (!(first >= 'A' && first <= 'Z') && first != '2' && first != '3') return kBetweenItems;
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

std::string_view lower_case_section_keyword(const TokenLine& line, int section) {
  const std::string_view first = line.token(1);
  switch (section) {
    case kBattingLines: {
      if (folded_only(first, "TOTALS")) return "TOTALS";
      const std::string_view second = line.token(2);
      const std::string_view third = line.token(3);
      const bool heading = folded_only(second, "AB") || folded_only(third, "AB");
      return heading && second != "AB" && third != "AB" ? "AB" : std::string_view();
    }
    case kBattingNotes:
      return folded_only(first, "IP") ? "IP" : std::string_view();
    case kPitchingLines:
    case kPitchingNotes:
      return folded_only(first, "UMPIRES") ? "UMPIRES" : std::string_view();
    default:
      return {};
  }
}

}  // namespace scorby
