// Keywords of the notes and of the sections written in lower case, which
// scorby does not read as keywords.
#pragma once

#include <string_view>

#include "scan/note_items.h"
#include "text/token_line.h"

namespace scorby {

// The item state that a token would open if written in capitals; -1 when
// it is a keyword as written, or no keyword in any case.
int lower_case_item(Notes notes, std::string_view token);

// The section keyword that a line read in `section` writes in other than
// capitals where scorby looks for it: "TOTALS" for "Totals" opening a
// lineup line, "AB" in a lineup heading, "IP" opening a batting notes
// line, "UMPIRES" opening a line of the pitching lines or notes; empty
// when there is none.
std::string_view lower_case_section_keyword(const TokenLine& line, int section);

}  // namespace scorby
