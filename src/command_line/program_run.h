// What the runs of scorby's programs share: exit statuses, the usage text,
// the scan of the box files with its progress line, and the check that the
// output was written.
#pragma once

#include <cstdio>

#include "command_line/box_file_words.h"
#include "command_line/watched_output.h"
#include "registry/registry.h"
#include "scan/scan_context.h"

namespace scorby {

enum ExitStatus : int {
  kExitSuccess = 0,
  kExitFailure = 1,
};

// The three lines of the usage text, `usage` (the command's form) the
// second.
void write_usage_text(std::FILE* err, const char* usage);

// On a terminal the progress must show at once; written elsewhere it is
// gathered into blocks, and the runs flush the stream wherever the order
// of the two streams could show.
void gather_progress_unless_terminal(std::FILE* err);

// When the progress line is written.
enum class Progress {
  kAlways,
  kOnTerminal,  // a log fills with it
};

// Reads the box files of words `first` to `argc - 1` into the registry
// with these handlers, the progress on `err`: "Reading ", each file's name,
// then two line ends. False when a file named without wildcards could not
// be opened, which ends the run. The observer, when given, is told of the
// reading; a file that `take` refuses is not opened.
bool scan_box_files(Registry& registry, const SectionHandlers& handlers, int argc,
                    const char* const* argv, int first, std::FILE* err, Progress progress,
                    ScanObserver* observer = nullptr, const FileFilter& take = {});

// Flushes the output. When a write to it failed anywhere, says so with the
// reason of the first failure ("PROGRAM: cannot write the output: REASON")
// and gives kExitFailure.
int finish_output(WatchedOutput& out, std::FILE* err, const char* program);

}  // namespace scorby
