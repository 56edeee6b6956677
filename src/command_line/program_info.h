// --help and --version of scorby-league and scorby-check: the only options
// that are whole words; every other option is a letter.
#pragma once

#include <cstdio>
#include <span>

namespace scorby {

// One line of --help: the option as the synopsis writes it, and what it does.
struct OptionHelp {
  const char* option;
  const char* does;
};

// What --help says of a program.
struct ProgramHelp {
  const char* program;
  const char* synopsis;  // the usage text's form of the command
  std::span<const OptionHelp> options;
};

enum class InfoWord {
  kNone,
  kHelp,
  kVersion,
};

// The first of --help and --version among the option words, read as
// next_option reads them with `letters`, so that an option's argument is
// never one. It wins over every other option, wrong ones included; after
// the first box file it is a box file.
InfoWord find_info_word(int argc, const char* const* argv, const char* letters);

// The synopsis, the form with --help and --version, then each option with
// what it does, --help and --version last, one line each.
void write_help(std::FILE* out, const ProgramHelp& help);

// "PROGRAM VERSION", the version being the project's.
void write_version(std::FILE* out, const char* program);

// Writes what the command line's --help or --version asks for, if it asks;
// false when it asks for neither.
bool write_info_if_asked(int argc, const char* const* argv, const char* letters,
                         const ProgramHelp& help, std::FILE* out);

}  // namespace scorby
