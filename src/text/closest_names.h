// How near two names are, for the findings that suggest what was meant.
#pragma once

#include <cstddef>
#include <string_view>

namespace scorby {

// Names this long or longer may be a letter away from what was meant;
// shorter ones are too often another name.
inline constexpr std::size_t kNearFrom = 5;

// The number of one-character insertions, deletions and replacements that
// turn one text into the other, letters compared without regard to case.
int edit_distance(std::string_view a, std::string_view b);

// Whether one text becomes the other by at most one insertion, deletion
// or replacement, letters compared without regard to case: edit_distance
// at most 1, told in one pass.
bool one_edit_apart(std::string_view a, std::string_view b);

}  // namespace scorby
