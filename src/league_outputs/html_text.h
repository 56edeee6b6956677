// Text for an HTML page: in UTF-8, as the CSV writes names, with the
// characters that HTML reads as markup written as character references.
#pragma once

#include <string>
#include <string_view>

namespace scorby {

// `text` as the content of an element or of an attribute in quotes.
std::string html_text(std::string_view text);

}  // namespace scorby
