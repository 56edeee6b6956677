// What the name of a lineup entry or a pitcher line holds that no player's
// name holds: scorby makes up a player from it.
#pragma once

#include <string>

#include "text/token_line.h"

namespace scorby {

// For the name words `from` to `to`: "holds the position \"ph\"" (two
// positions written "ph-1b"), "begins with the footnote \"a\"" ("a-Smith"),
// "holds \":\"" (a colon, a backslash or another sign no name holds, a
// byte 0xFF, a control byte); empty when the words are names.
std::string name_fault(const TokenLine& line, int from, int to);

}  // namespace scorby
