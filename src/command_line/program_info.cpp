/*
 * Finds whether a command line asks for help or the version, and writes the answer.
 * write_info_if_asked drives it: find_info_word walks the option words with the option scanner,
 * and the word it finds picks write_help or write_version. The search has a scanner of its own, so
 * it leaves no position behind for a later reading of the options.
 */
#include "command_line/program_info.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "command_line/option_scanner.h"

#ifndef SCORBY_VERSION
#error "the build names the project's version in SCORBY_VERSION"
#endif

namespace scorby {

namespace {

constexpr OptionHelp kInfoOptions[] = {
    {"--help", "print this help and exit"},
    {"--version", "print the program's name and version and exit"},
};

InfoWord info_word(const char* word) {
  if (std::strcmp(word, "--help") == 0) return InfoWord::kHelp;
  if (std::strcmp(word, "--version") == 0) return InfoWord::kVersion;
  return InfoWord::kNone;
}

}  // namespace

InfoWord find_info_word(int argc, const char* const* argv, const char* letters) {
  OptionScanner scanner;
  // Messages must be off, because next_option is given a null stream below.
  scanner.messages = false;
  while (scanner.index < argc) {
    // The whole word is compared before the scanner sees it, since next_option deals in single
    // letters.
    const InfoWord word = info_word(argv[scanner.index]);
    if (word != InfoWord::kNone) return word;
    const int letter = next_option(scanner, argc, argv, letters, nullptr);
    if (letter == kNoMoreOptions) break;
    // The scanner stays on a wrong word; the words after it may still ask.
    if (letter == kOptionError) scanner.index += 1;
  }
  return InfoWord::kNone;
}

void write_help(std::FILE* out, const ProgramHelp& help) {
  std::vector<OptionHelp> rows(help.options.begin(), help.options.end());
  rows.insert(rows.end(), std::begin(kInfoOptions), std::end(kInfoOptions));
  std::size_t width = 0;
  // The longest option sets the width, --help and --version included: with "-l leaguefile" it is
  // 13, so "-c" gets 11 blanks before the two that part the columns.
  for (const OptionHelp& row : rows) width = std::max(width, std::strlen(row.option));
  std::fprintf(out, "Usage: %s\n       %s --help | --version\n\n", help.synopsis, help.program);
  for (const OptionHelp& row : rows) {
    std::fprintf(out, "  %-*s  %s\n", static_cast<int>(width), row.option, row.does);
  }
  std::fprintf(out, "\nSee %s(1).\n", help.program);
}

void write_version(std::FILE* out, const char* program) {
  std::fprintf(out, "%s %s\n", program, SCORBY_VERSION);
}

bool write_info_if_asked(int argc, const char* const* argv, const char* letters,
                         const ProgramHelp& help, std::FILE* out) {
  switch (find_info_word(argc, argv, letters)) {
    case InfoWord::kHelp:
      write_help(out, help);
      return true;
    case InfoWord::kVersion:
      write_version(out, help.program);
      return true;
    case InfoWord::kNone:
      break;
  }
  return false;
}

}  // namespace scorby
