// What the bytes of a line hold that scorby reads otherwise than a reader
// of the page does: characters pasted from other text (dashes and blanks
// beyond ASCII, a byte-order mark), carriage returns that end no line, and
// text past the part of a line that scorby reads.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text/token_line.h"

namespace scorby {

// Whether a line's bytes are plain ASCII without a carriage return (but
// for one that ends it): what nearly every line is, told a word at a time.
bool plain_bytes(std::string_view raw);

// One fault of a line's bytes: what it is and what scorby reads instead.
// `cuts_line` is set for carriage returns that end no line, after which
// scorby reads the rest of the file out of place.
struct ByteFault {
  std::string message;
  bool cuts_line = false;
};

// The pasted characters and the carriage returns of a line that is not
// plain_bytes, each kind once a line.
std::vector<ByteFault> byte_faults(const TokenLine& line);

// The text of a line that scorby does not read, past its 98th character
// or its 20th word; empty when there is none but blanks.
std::string unread_text_fault(const TokenLine& line);

}  // namespace scorby
