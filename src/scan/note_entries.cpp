/*
 * Writes the messages about note entries to run.err, each with the line number and path of the
 * cursor it is given.
 */
#include "scan/note_entries.h"

#include <cstdio>

namespace scorby {

void report_unfound(const RunSettings& run, const FileCursor& at, std::string_view first,
                    std::string_view last) {
  // The names are views with no terminator of their own, so each is printed by its length, which
  // printf takes as an int.
  std::fprintf(run.err, "Unable to find: %.*s %.*s on line %lld in %s.\n",
               static_cast<int>(first.size()), first.data(), static_cast<int>(last.size()),
               last.data(), at.line_number, at.path.c_str());
}

void report_open_entry(const RunSettings& run, const FileCursor& at, const char* lead,
                       const char* state_name, int state) {
  std::fprintf(run.err, "%s on line %lld in %s. ", lead, at.line_number, at.path.c_str());
  std::fprintf(run.err, "%s = %c.\n", state_name, state);
}

// The state is written as a number here: an 'A', which report_open_entry shows as a letter, reads
// 65.
void report_unknown_state(const RunSettings& run, const FileCursor& at, const char* state_name,
                          int state) {
  std::fprintf(run.err, "Unknown %s: %d. Line: %lld. File: %s.\n", state_name, state,
               at.line_number, at.path.c_str());
}

}  // namespace scorby
