// The option scanner: takes options from the front of the command line,
// one word at a time; only a word's second character is its letter.
#pragma once

#include <cstdio>

namespace scorby {

struct OptionScanner {
  int index = 1;                   // next argument word to examine
  const char* argument = nullptr;  // argument of the option just returned
  bool messages = true;            // report option errors on the stream
};

inline constexpr int kNoMoreOptions = -1;
inline constexpr int kOptionError = '?';

// Returns the next option letter, kNoMoreOptions, or kOptionError (after
// writing its message when messages are on). `letters` lists the option
// letters; a letter followed by ':' takes an argument.
int next_option(OptionScanner& scanner, int argc, const char* const* argv, const char* letters,
                std::FILE* err);

}  // namespace scorby
