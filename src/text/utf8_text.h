// Text of old files as UTF-8: names in box files and rosters may hold
// Latin-1 bytes, which the outputs for other programs must not pass on
// raw.
#pragma once

#include <string>
#include <string_view>

namespace scorby {

// `text` with each byte that is no part of a UTF-8 character written as
// the Latin-1 character it would be; well-formed UTF-8 stays as it is.
std::string utf8_text(std::string_view text);

}  // namespace scorby
