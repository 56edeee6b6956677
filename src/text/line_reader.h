// Text-mode line reading in large blocks, and read_token_line: the one way
// that box files and roster files are read, line by line, into tokens.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string_view>

#include "text/read_ahead.h"
#include "text/token_line.h"

namespace scorby {

// Reads up to n bytes into dst; 0 at the end of the file. On failure
// returns what it got and sets `error` to the platform's error number. A
// seam: tests pass a failing one, or one that hands out a few bytes a call.
using ReadBlockFunction = std::size_t (*)(std::FILE* file, char* dst, std::size_t n, int& error);

std::size_t read_block_from_file(std::FILE* file, char* dst, std::size_t n, int& error);

// The fuzz build makes blocks small, so that inputs of a few hundred bytes
// already refill the block and hold lines longer than a block.
#ifndef SCORBY_READ_BLOCK_SIZE
#define SCORBY_READ_BLOCK_SIZE (std::size_t{1} << 20)
#endif
inline constexpr std::size_t kBlockSize = SCORBY_READ_BLOCK_SIZE;
// A block holds at least a byte-order mark, which is looked at whole.
static_assert(kBlockSize >= 3);
// A reader's block: the data, then the read-ahead of the last line in it.
inline constexpr std::size_t kReaderBlockBytes = kBlockSize + kPlainReadAhead;
// How many characters of an over-long line (longer than a block) are kept.
inline constexpr std::size_t kLongLineKeep = 256;

// Whether a read that gives less than asked is the end of the file.
// Which splitters a line goes through.
enum class Splitters {
  kPlainThenFull,  // the plain splitter, and the full tokenizer for what it leaves
  kFullOnly,       // no AVX2: the plain splitter would be no faster
};

enum class ShortRead {
  kMaybeMore,  // a pipe or a terminal: read again until a read gives 0
  kEndsData,   // a regular file gives less only at its end
};

// Reads a file opened in binary mode as a text file: a UTF-8 byte-order
// mark (EF BB BF) as its first three bytes is dropped, every carriage
// return is dropped, a byte 26 ends the data, lines end at a line feed.
struct LineReader {
  std::FILE* file = nullptr;
  ReadBlockFunction read_block = &read_block_from_file;
  std::unique_ptr<char[]> own_block;  // when no block was lent
  char* block = nullptr;              // kReaderBlockBytes bytes
  std::size_t begin = 0;              // first unread byte in `block`
  std::size_t end = 0;                // one past the last valid byte
  bool data_ended = false;            // end of file, a byte 26 or a read error
  ShortRead short_read = ShortRead::kMaybeMore;
  int read_error = 0;  // errno of a failed read, 0 when none
  // Bytes other than blanks, tabs, line ends and more bytes 26 that stood
  // after the byte 26 that ended the data, in the block it was read with.
  std::size_t text_after_stop = 0;
  bool stop_opens_line = false;    // that byte 26 stands first on its line
  bool last_line_unended = false;  // the data's last line has no line feed
  // Whether the file's first bytes have been looked at for a byte-order
  // mark, which is dropped before anything is read.
  bool mark_checked = false;
  Splitters splitters;  // asked of the processor once, when the reader is made

  // A line longer than a block: its first characters without carriage
  // returns, and its length in characters.
  char long_line[kLongLineKeep] = {};
  std::size_t long_kept = 0;

  // `lent_block`, when given, is a buffer of kReaderBlockBytes that the
  // reader uses instead of allocating its own (one for a whole run).
  explicit LineReader(std::FILE* f, ReadBlockFunction reader = &read_block_from_file,
                      char* lent_block = nullptr);
};

// Reads the next line into `line` and splits it into at most 20 tokens.
// At most 98 characters of a line are kept. Returns the line's length in
// characters (carriage returns not counted, characters past the 98th
// counted) or -1 at the end of the data (the token count is then 0).
long long read_token_line(LineReader& reader, TokenLine& line);

// Splits one line's raw bytes (without its line feed) as read_token_line
// does, for a text read some other way, such as a moves file's name.
// Tokens may refer into `raw`, which must outlive them. For a line longer
// than a block, `long_length` is its full length, otherwise -1.
long long tokenize_line(std::string_view raw, long long long_length, TokenLine& line);

// Reads the next line's bytes without its line feed, carriage returns
// still in them, for files of lines that are no token lines (a league
// file). False at the end of the data. Of a line longer than a block only
// its first kLongLineKeep characters are kept, carriage returns dropped.
bool read_raw_line(LineReader& reader, std::string_view& raw);

}  // namespace scorby
