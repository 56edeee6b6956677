// Text-mode line reading in large blocks, and the token line reader that
// every box file and roster file goes through.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string_view>

#include "scan/token_line.h"

namespace scorby {

// Reads up to n bytes into dst; 0 at the end of the file. On failure
// returns what it got and sets `error` to the platform's error number. A
// seam: tests pass a failing one.
using ReadBlockFunction = std::size_t (*)(std::FILE* file, char* dst, std::size_t n, int& error);

std::size_t read_block_from_file(std::FILE* file, char* dst, std::size_t n, int& error);

inline constexpr std::size_t kBlockSize = std::size_t{1} << 20;
inline constexpr std::size_t kReaderBlockBytes = kBlockSize + kPlainReadAhead;
// How many characters of an over-long line (longer than a block) are kept.
inline constexpr std::size_t kLongLineKeep = 256;

// Reads a file opened in binary mode as a text file: every carriage return
// is dropped, a byte 26 ends the data, lines end at a line feed.
struct LineReader {
  std::FILE* file = nullptr;
  ReadBlockFunction read_block = &read_block_from_file;
  std::unique_ptr<char[]> own_block;  // when no block was lent
  char* block = nullptr;              // kBlockSize + kPlainReadAhead bytes
  std::size_t begin = 0;  // first unread byte in `block`
  std::size_t end = 0;    // one past the last valid byte
  bool data_ended = false;  // end of file, a byte 26 or a read error
  // Set for a regular file: a read that gives less than asked reached the
  // end, so no further read is needed to see it.
  bool short_read_ends_data = false;
  int read_error = 0;       // errno of a failed read, 0 when none

  // A line longer than a block: its first characters without carriage
  // returns, and its length in characters.
  char long_line[kLongLineKeep] = {};
  std::size_t long_kept = 0;

  // `lent_block`, when given, is a buffer of kReaderBlockBytes that the
  // reader uses instead of allocating its own (one for a whole run).
  explicit LineReader(std::FILE* f, ReadBlockFunction reader = &read_block_from_file,
                      char* lent_block = nullptr);
};

// The next line's raw bytes without its line feed (carriage returns still
// in it), or false at the end of the data. A line longer than a block is
// returned as its first kLongLineKeep characters with carriage returns
// already dropped; `long_length` then holds its full length in characters,
// otherwise -1.
bool next_raw_line(LineReader& reader, std::string_view& raw, long long& long_length);

// Reads the next line into dest (at most capacity - 1 characters and a
// terminator). Returns the line's length, counting characters that did not
// fit, or -1 at the end of the data.
long long fetch_line(LineReader& reader, char* dest, int capacity);

// Splits one line's raw bytes (without its line feed) as read_token_line
// does. Tokens may refer into `raw`, which must outlive them. For a line
// longer than a block, `long_length` is its full length, otherwise -1.
long long tokenize_line(std::string_view raw, long long long_length, TokenLine& line);

// Reads the next line into `line` and splits it into at most 20 tokens.
// At most 98 characters of a line are kept. Returns the line's length or
// -1 at the end of the data (the token count is then 0).
long long read_token_line(LineReader& reader, TokenLine& line);

}  // namespace scorby
