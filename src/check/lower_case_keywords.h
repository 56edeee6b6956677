// Keywords of the notes written in lower case, which scorby does not read
// as keywords.
#pragma once

#include <string_view>

#include "scan/note_items.h"

namespace scorby {

// The item state that a token would open if written in capitals; -1 when
// it is a keyword as written, or no keyword in any case.
int lower_case_item(Notes notes, std::string_view token);

}  // namespace scorby
