// The items of the two kinds of notes as findings name them.
#pragma once

#include <string_view>

#include "scan/scan_observer.h"

namespace scorby {

// The item state that a token starts in these notes, -1 for none.
int item_of(Notes notes, std::string_view token);

// The keyword of an item state: "HR".
std::string_view item_keyword(Notes notes, int state);

// What one name of the item counts, in words: "home run".
const char* credit_word(Notes notes, int state);

// The item state that a token would start if written in capitals; -1 when
// it is a keyword as written, or no keyword in any case.
int lower_case_item(Notes notes, std::string_view token);

}  // namespace scorby
