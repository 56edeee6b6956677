#include "check/closest_names.h"

#include <algorithm>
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

}  // namespace scorby
