#include "text/line_reader.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "text/byte_classes.h"
#include "text/full_tokenizer.h"
#include "text/line_reader_internal.h"
#include "text/plain_splitter.h"

namespace scorby {

namespace {

constexpr char kEndOfText = 26;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Drops a byte-order mark at the very start of the data once enough of it
// is there to tell. A part of the mark holds no line feed, so no line can
// have been handed out before.
void drop_byte_order_mark(LineReader& r) {
  if (r.mark_checked || (r.end < kByteOrderMark.size() && !r.data_ended)) return;
  r.mark_checked = true;
  if (std::string_view(r.block, r.end).starts_with(kByteOrderMark)) r.begin = kByteOrderMark.size();
}

// Copies the characters of `raw`, carriage returns dropped, into dest up to
// `keep` of them; returns how many characters the line holds.
long long store_text(std::string_view raw, char* dest, std::size_t keep, std::size_t& kept) {
  long long length = 0;
  kept = 0;
  for (char c : raw) {
    if (c == '\r') continue;
    if (kept < keep) dest[kept++] = c;
    ++length;
  }
  return length;
}

// The text that a byte 26 at r.end leaves unread, up to `read_end`: a
// byte 26 after the last line of a DOS file leaves none. Inside a long
// line the block holds none of the line's start.
void count_text_after_stop(LineReader& r, std::size_t read_end, bool mid_line) {
  r.stop_opens_line = !mid_line && (r.end == 0 || r.block[r.end - 1] == '\n');
  for (std::size_t i = r.end + 1; i < read_end; ++i) {
    const char c = r.block[i];
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != kEndOfText) ++r.text_after_stop;
  }
}

// Moves the unread bytes to the front of the block and reads more, in the
// middle of a line that began in an earlier block when `mid_line`.
// Returns false when nothing more can be read.
bool refill(LineReader& r, bool mid_line = false) {
  if (r.data_ended) return false;
  if (r.begin > 0) {
    std::memmove(r.block, r.block + r.begin, r.end - r.begin);
    r.end -= r.begin;
    r.begin = 0;
  }
  if (r.end == kBlockSize) return true;  // full: caller handles a long line
  int error = 0;
  const std::size_t wanted = kBlockSize - r.end;
  const std::size_t got = r.read_block(r.file, r.block + r.end, wanted, error);
  if (got == 0) {
    r.data_ended = true;
    r.read_error = error;
    return false;
  }
  if (void* stop = std::memchr(r.block + r.end, kEndOfText, got)) {
    const std::size_t read_end = r.end + got;
    r.end = static_cast<std::size_t>(static_cast<char*>(stop) - r.block);
    r.data_ended = true;
    count_text_after_stop(r, read_end, mid_line);
  } else {
    r.end += got;
    if (error != 0) {
      r.data_ended = true;
      r.read_error = error;
    } else if (r.short_read == ShortRead::kEndsData && got < wanted) {
      r.data_ended = true;  // a regular file gives less only at its end
    }
  }
  drop_byte_order_mark(r);
  return true;
}

// Reads on past a line that does not fit in a block, keeping its start.
long long read_long_line(LineReader& r) {
  std::size_t kept = 0;
  long long length = 0;
  for (;;) {
    const char* data = r.block + r.begin;
    const std::size_t avail = r.end - r.begin;
    const void* nl = std::memchr(data, '\n', avail);
    const std::size_t take =
        nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - data) : avail;
    std::size_t part_kept = 0;
    length += store_text(std::string_view(data, take), r.long_line + kept, kLongLineKeep - kept,
                         part_kept);
    kept += part_kept;
    r.begin += take;
    if (nl) {
      ++r.begin;  // the line feed
      break;
    }
    r.begin = r.end = 0;
    if (!refill(r, true)) {
      r.last_line_unended = true;
      break;
    }
  }
  r.long_kept = kept;
  return length;
}

}  // namespace

std::size_t read_block_from_file(std::FILE* file, char* dst, std::size_t n, int& error) {
  // One system call per block: the stream is unbuffered and read() may
  // return less than asked, which the reader handles.
  for (;;) {
    const ssize_t got = ::read(fileno(file), dst, n);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) {
      error = errno != 0 ? errno : EIO;
      return 0;
    }
  }
}

LineReader::LineReader(std::FILE* f, ReadBlockFunction reader, char* lent_block)
    : file(f),
      read_block(reader),
      splitters(avx2_available() ? Splitters::kPlainThenFull : Splitters::kFullOnly) {
  if (lent_block == nullptr) {
    own_block.reset(new char[kReaderBlockBytes]);
    lent_block = own_block.get();
  }
  block = lent_block;
  // Lines are split straight from the block, reading a little past them.
  std::memset(block + kBlockSize, 0, kReaderBlockBytes - kBlockSize);
}

bool next_raw_line(LineReader& r, std::string_view& raw, long long& long_length) {
  long_length = -1;
  for (;;) {
    const char* data = r.block + r.begin;
    const std::size_t avail = r.end - r.begin;
    if (const void* nl = std::memchr(data, '\n', avail)) {
      const std::size_t n = static_cast<std::size_t>(static_cast<const char*>(nl) - data);
      raw = std::string_view(data, n);
      r.begin += n + 1;
      return true;
    }
    if (r.begin == 0 && r.end == kBlockSize) {
      long_length = read_long_line(r);
      raw = std::string_view(r.long_line, r.long_kept);
      return true;
    }
    if (!refill(r)) {
      drop_byte_order_mark(r);  // data that ended before three bytes came
      // The last line may lack its line feed.
      if (r.begin == r.end) return false;
      raw = std::string_view(r.block + r.begin, r.end - r.begin);
      r.begin = r.end;
      r.last_line_unended = true;
      return true;
    }
  }
}

long long fetch_line(LineReader& reader, char* dest, int capacity) {
  std::string_view raw;
  long long long_length = -1;
  if (!next_raw_line(reader, raw, long_length)) {
    dest[0] = '\0';
    return -1;
  }
  std::size_t kept = 0;
  const long long length = store_text(raw, dest, static_cast<std::size_t>(capacity - 1), kept);
  dest[kept] = '\0';
  if (long_length >= 0) return long_length;
  // A line of carriage returns only still counts as a line of length 0.
  return length;
}

namespace {

// Whether the bytes of a raw line may be read kPlainReadAhead bytes past
// its start, as the plain splitter reads them.
enum class BytesAhead { kReadable, kNotReadable };

long long split_line(std::string_view raw, long long long_length, TokenLine& line, BytesAhead ahead,
                     Splitters splitters) {
  line.raw = raw;
  if (long_length < 0 && splitters == Splitters::kPlainThenFull) {
    std::string_view body = raw;
    if (!body.empty() && body.back() == '\r') body.remove_suffix(1);
    if (body.size() <= static_cast<std::size_t>(kLineKeep)) {
      if (ahead == BytesAhead::kNotReadable) {
        // Split a copy held in the line's own storage instead.
        std::memcpy(line.text, body.data(), body.size());
        body = std::string_view(line.text, body.size());
      }
      if (split_plain(body, line, Classifier::kAvx2)) {
        if (body.data() != raw.data()) line.bytes = TokenBytes::kRawCopy;
        line.raw = raw;
        return static_cast<long long>(body.size());
      }
    }
  }
  // The full tokenizer, on the line's first 98 characters held in storage
  // from its second character on; tokens are written from the first.
  std::size_t kept = 0;
  long long length = store_text(raw, line.text + 1, kLineKeep, kept);
  line.text[1 + kept] = '\0';
  if (long_length >= 0) length = long_length;
  std::array<std::string_view, kMaxTokens> slots;
  line.count = split_tokens(line.text + 1, line.text, slots.data(), kMaxTokens, kBoxClasses);
  for (std::size_t i = 0; i < static_cast<std::size_t>(line.count); ++i) {
    line.places[i] = {static_cast<std::uint8_t>(slots[i].data() - line.text),
                      static_cast<std::uint8_t>(slots[i].size())};
  }
  line.bytes = TokenBytes::kWrittenAnew;
  line.base = line.text;
  return length;
}

}  // namespace

long long tokenize_line(std::string_view raw, long long long_length, TokenLine& line) {
  const Splitters splitters = avx2_available() ? Splitters::kPlainThenFull : Splitters::kFullOnly;
  return split_line(raw, long_length, line, BytesAhead::kNotReadable, splitters);
}

long long read_token_line(LineReader& reader, TokenLine& line) {
  // Most lines: found and split in one look at the block.
  if (reader.end > reader.begin && reader.splitters == Splitters::kPlainThenFull) {
    const char* p = reader.block + reader.begin;
    std::size_t raw_length = 0;
    if (split_plain_line(p, reader.end - reader.begin, line, raw_length, Classifier::kAvx2)) {
      reader.begin += raw_length + 1;
      const bool carriage_return = raw_length > 0 && p[raw_length - 1] == '\r';
      return static_cast<long long>(raw_length - (carriage_return ? 1 : 0));
    }
  }
  std::string_view raw;
  long long long_length = -1;
  if (!next_raw_line(reader, raw, long_length)) {
    line.count = 0;
    line.text[0] = '\0';
    line.raw = std::string_view();
    return -1;
  }
  // A line from the block is readable ahead; the start of an over-long
  // line, kept in the reader, is not.
  return split_line(raw, long_length, line,
                    long_length < 0 ? BytesAhead::kReadable : BytesAhead::kNotReadable,
                    reader.splitters);
}

}  // namespace scorby

namespace scorby {

TokenSpan full_tokenizer_span(std::string_view raw, int i) {
  // The kept characters as the full tokenizer is given them, each with its
  // offset in the raw bytes, where carriage returns still stand.
  std::array<char, kLineKeep + 2> text{};
  std::array<std::size_t, kLineKeep + 1> raw_at{};
  std::size_t kept = 0;
  for (std::size_t at = 0; at < raw.size() && kept < static_cast<std::size_t>(kLineKeep); ++at) {
    if (raw[at] == '\r') continue;
    raw_at[kept] = at;
    text[1 + kept++] = raw[at];
  }
  raw_at[kept] = kept > 0 ? raw_at[kept - 1] + 1 : 0;
  std::array<std::string_view, kMaxTokens> slots;
  std::array<WrittenSpan, kMaxTokens> written;
  const int count = split_tokens(text.data() + 1, text.data(), slots.data(), kMaxTokens,
                                 kBoxClasses, written.data());
  if (i < 1 || i > count) return {};
  const WrittenSpan w = written[static_cast<std::size_t>(i - 1)];
  // The end is the offset after the token's last character.
  return {raw_at[w.begin], w.end > w.begin ? raw_at[w.end - 1] + 1 : raw_at[w.begin]};
}

bool read_raw_line(LineReader& reader, std::string_view& raw) {
  long long long_length = -1;
  return next_raw_line(reader, raw, long_length);
}

}  // namespace scorby
