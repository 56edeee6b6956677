// Arbitrary bytes as one file's lines, read by each step of the line
// reader. Every line is split twice, by tokenize_line (the plain splitter
// where it takes the line, else the full tokenizer) and by the full
// tokenizer alone on the line's stored text, and the two must agree token
// for token; read_token_line and fetch_line must agree with them as well.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "text/full_tokenizer.h"
#include "text/line_reader.h"
#include "text/line_reader_internal.h"
#include "text/token_line.h"

namespace {

using scorby::kLineStorage;
using scorby::kMaxTokens;
using scorby::TokenLine;

// The full tokenizer's reading of one line: its first 98 characters
// (carriage returns dropped) stored from the storage's second character,
// then split in place with the tokens written from the first.
struct FullTokenizerLine {
  char storage[kLineStorage] = {};
  std::string_view slots[kMaxTokens];
  int count = 0;
  long long length = 0;
  std::string kept_text;  // the stored characters, before the split
};

void split_with_full_tokenizer(std::string_view raw, long long long_length,
                               FullTokenizerLine& line) {
  std::size_t kept = 0;
  long long length = 0;
  for (char c : raw) {
    if (c == '\r') continue;
    if (kept < kLineStorage - 2) line.storage[1 + kept++] = c;
    ++length;
  }
  line.storage[1 + kept] = '\0';
  line.kept_text.assign(line.storage + 1, kept);
  line.length = long_length >= 0 ? long_length : length;
  line.count = scorby::split_tokens(line.storage + 1, line.storage, line.slots, kMaxTokens,
                                    scorby::kBoxClasses);
}

void expect_same_tokens(const TokenLine& tokens, const FullTokenizerLine& full, const char* what) {
  if (tokens.count != full.count) scorby_fuzz::fail(what);
  for (int i = 0; i < full.count; ++i) {
    if (tokens.token(i + 1) != full.slots[i]) scorby_fuzz::fail(what);
  }
}

// The reader reads through the file's descriptor, so the bytes go to a
// real file, opened once for each reader.
const std::string& input_path() {
  static const std::string path = scorby_fuzz::scratch_dir() + "/input";
  return path;
}

std::FILE* open_input() {
  std::FILE* file = std::fopen(input_path().c_str(), "rb");
  if (file == nullptr) scorby_fuzz::fail("cannot open the input file");
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = scorby_fuzz::as_text(data, size);
  scorby_fuzz::write_bytes(input_path(), bytes);

  std::FILE* raw_file = open_input();
  std::FILE* token_file = open_input();
  std::FILE* fetch_file = open_input();
  scorby::LineReader raw_reader(raw_file, &scorby::read_block_from_file,
                                scorby_fuzz::lent_block(0));
  scorby::LineReader token_reader(token_file, &scorby::read_block_from_file,
                                  scorby_fuzz::lent_block(1));
  scorby::LineReader fetch_reader(fetch_file, &scorby::read_block_from_file,
                                  scorby_fuzz::lent_block(2));

  // Data that does not begin with a byte 26, once a byte-order mark before
  // it is dropped, holds at least one line: a reader that sees none is
  // broken (or cannot read the file at all).
  std::string_view text = bytes;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  const bool holds_a_line = !text.empty() && text[0] != '\x1a';
  bool seen_a_line = false;
  for (;;) {
    std::string_view raw;
    long long long_length = -1;
    const bool more = scorby::next_raw_line(raw_reader, raw, long_length);

    TokenLine read;
    const long long read_length = scorby::read_token_line(token_reader, read);
    char fetched[kLineStorage - 1];
    const long long fetch_length = scorby::fetch_line(fetch_reader, fetched, kLineStorage - 1);

    if (!more) {
      if (!seen_a_line && holds_a_line) scorby_fuzz::fail("no line read");
      if (read_length != -1 || read.count != 0) scorby_fuzz::fail("read_token_line past the end");
      if (fetch_length != -1) scorby_fuzz::fail("fetch_line past the end");
      break;
    }
    seen_a_line = true;
    FullTokenizerLine full;
    split_with_full_tokenizer(raw, long_length, full);

    TokenLine tokenized;
    const long long tokenized_length = scorby::tokenize_line(raw, long_length, tokenized);
    if (tokenized_length != full.length) scorby_fuzz::fail("tokenize_line length");
    expect_same_tokens(tokenized, full, "tokenize_line tokens differ from split_tokens");

    if (read_length != full.length) scorby_fuzz::fail("read_token_line length");
    expect_same_tokens(read, full, "read_token_line tokens differ from split_tokens");

    if (fetch_length != full.length) scorby_fuzz::fail("fetch_line length");
    // fetch_line keeps the same 98 characters that the full tokenizer split.
    const std::string& kept = full.kept_text;
    if (std::memcmp(fetched, kept.data(), kept.size()) != 0 || fetched[kept.size()] != '\0') {
      scorby_fuzz::fail("fetch_line text");
    }
  }
  std::fclose(raw_file);
  std::fclose(token_file);
  std::fclose(fetch_file);
  return 0;
}
