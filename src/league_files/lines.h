// The lines of a league file or a moves file, read through the text file
// reader: a byte-order mark at its start dropped, a byte 26 ending the
// data; CR LF, LF and a lone CR each end a line; "#" at a line's start or
// after a blank or tab starts a comment that runs to the line's end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace scorby {

struct LeagueLine {
  long long number = 0;  // counted from 1, every line end counted
  std::string text;      // before its comment, blanks and tabs trimmed
};

// The lines that hold more than a comment: a line of blanks only is kept
// with an empty text, an empty line or a comment alone is left out. False
// when the file cannot be opened or read; `error` is then the platform's
// error number.
bool read_league_lines(const std::string& path, std::vector<LeagueLine>& lines, int& error);

// The same for text already read, a line at a time: what read_league_lines
// keeps of one line, or false when it leaves the line out.
bool league_line_of(std::string_view raw, std::string& text);

// The blanks of a league's lines: what separates words and trims a line.
constexpr bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The words of a line, as the blanks between them separate them.
std::vector<std::string_view> words_of(std::string_view text);

}  // namespace scorby
