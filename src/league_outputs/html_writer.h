// Writing an HTML page: the page's own markup as its writers give it, and
// every text from the league's files or the box files escaped: in UTF-8,
// as the CSV writes names, with the characters that HTML reads as markup
// written as character references.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace scorby {

// `text` as the content of an element or of an attribute in quotes.
std::string html_text(std::string_view text);

// `text` escaped, as the content of the element being written.
void print_html_text(std::string_view text, std::FILE* out);

// <TAG ATTRIBUTES>TEXT</TAG>, the text escaped; `attributes` is markup,
// empty or starting with a blank (` class="name"`).
void print_element(std::string_view tag, std::string_view text, std::FILE* out,
                   std::string_view attributes = {});

}  // namespace scorby
