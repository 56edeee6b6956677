#include "text/closest_names.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "text/token_text.h"

namespace scorby {

int edit_distance(std::string_view a, std::string_view b) {
  // One row of the table of distances between prefixes at a time.
  std::vector<int> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    int diagonal = row[0];
    row[0] = static_cast<int>(i);
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const int above = row[j];
      const bool same = fold_letter(a[i - 1]) == fold_letter(b[j - 1]);
      row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

bool one_edit_apart(std::string_view a, std::string_view b) {
  if (a.size() < b.size()) std::swap(a, b);  // a is the longer
  if (a.size() - b.size() > 1) return false;
  std::size_t i = 0;
  while (i < b.size() && fold_letter(a[i]) == fold_letter(b[i])) ++i;
  if (i == b.size()) return true;  // the same, or one byte more at the end
  // Past the first difference: a replacement skips a byte of each, a
  // deletion one of the longer.
  return equals_folded(a.substr(i + 1), b.substr(a.size() == b.size() ? i + 1 : i));
}

}  // namespace scorby
