// The scan of one box file and the context that its handlers share.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "scan/line_reader.h"
#include "scan/team_tables.h"
#include "scan/token_line.h"

namespace scorby {

struct Registry;

// Section states of a box file, in the order a game passes them.
enum Section : int {
  kLeagueHeading = 0,
  kBattingLines = 1,
  kBattingNotes = 2,
  kPitchingLines = 3,
  kPitchingNotes = 4,
  kLineScore = 5,
  kTeamLine = 6,
};

// Run-wide values shared by the scan and its handlers. Only the path and
// the line number are reset for each box file.
struct ScanContext {
  Registry* registry = nullptr;
  std::FILE* err = stderr;
  ReadBlockFunction read_block = &read_block_from_file;
  std::unique_ptr<char[]> read_buffer;  // one block for every box file

  std::string path;
  long long line_number = 0;
  std::uint8_t league = kNoLeague;
  const TeamTable* teams = nullptr;
  int visiting = 0;
  int home = 0;
  int pitching_team = -1;
  int sp_state = -1;
  int saved_sp_state = 0;
  int ex_state = -1;
};

using SectionHandler = void (*)(ScanContext& ctx, const TokenLine& line, int& section);

// Scans one box file. Returns 1 when it was read (to its end, or to a read
// error, which is reported), 0 when it could not be opened (reported).
// `known_regular`: a directory listing has just shown it to be a regular
// file, so it need not be asked again.
int parse_data(ScanContext& ctx, const std::string& path, bool known_regular = false);

// The part of a path that the progress display shows.
std::string_view progress_name(std::string_view path);

}  // namespace scorby
