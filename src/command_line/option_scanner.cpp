#include "command_line/option_scanner.h"

#include <cstring>

namespace scorby {

namespace {

const char* program_name(int argc, const char* const* argv, const char* fallback) {
  return (argc > 0 && argv[0] != nullptr && argv[0][0] != '\0') ? argv[0] : fallback;
}

// The letter's place in `letters`, skipping the ':' marks; nullptr when it
// is not among them. The terminator of a one-character word matches none.
const char* find_letter(const char* letters, char letter) {
  if (letter == '\0' || letter == ':') return nullptr;
  for (const char* p = letters; *p != '\0'; ++p) {
    if (*p == letter) return p;
  }
  return nullptr;
}

}  // namespace

int next_option(OptionScanner& scanner, int argc, const char* const* argv, const char* letters,
                std::FILE* err) {
  if (scanner.index >= argc) return kNoMoreOptions;
  const char* word = argv[scanner.index];
  if (word[0] != '-' && word[0] != '/') return kNoMoreOptions;
  // An absolute path such as /home/me/al.box is the first box file: its
  // second '/' tells it from an option like /a or /bmine.
  if (word[0] == '/' && std::strchr(word + 1, '/') != nullptr) return kNoMoreOptions;

  const char letter = word[1];
  const char* found = find_letter(letters, letter);
  if (found == nullptr) {
    if (scanner.messages) {
      std::fprintf(err, "%s: illegal option -- %c\n", program_name(argc, argv, "TWINE"), letter);
    }
    return kOptionError;
  }
  if (found[1] != ':') {
    scanner.argument = nullptr;
    scanner.index += 1;
    return letter;
  }
  if (word[2] != '\0') {
    scanner.argument = word + 2;
    scanner.index += 1;
    return letter;
  }
  if (scanner.index < argc - 1) {
    scanner.argument = argv[scanner.index + 1];
    scanner.index += 2;
    return letter;
  }
  if (scanner.messages) {
    std::fprintf(err, "%s: option requires an argument -- %c\n",
                 program_name(argc, argv, "<progname>"), letter);
  }
  return kOptionError;
}

}  // namespace scorby
