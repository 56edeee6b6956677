/*
 * Gives the fuzz targets a scratch directory, read blocks and an output sink, each made at first
 * use and kept in a function-local static. Files are written whole and input is cut into views.
 * What cannot be opened or written ends in fail(), which aborts.
 */
#include "fuzz_support.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "text/line_reader.h"

namespace scorby_fuzz {

namespace {

std::string& made_scratch_dir() {
  static std::string dir;
  return dir;
}

void remove_scratch_dir() {
  std::error_code ignored;
  std::filesystem::remove_all(made_scratch_dir(), ignored);
}

}  // namespace

const std::string& scratch_dir() {
  std::string& dir = made_scratch_dir();
  if (!dir.empty()) return dir;
  const char* base = std::getenv("TMPDIR");
  std::string templ =
      std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/scorby-fuzz-XXXXXX";
  if (mkdtemp(templ.data()) == nullptr) fail("cannot make a scratch directory");
  dir = templ;
  // Registered after the static string was built, so at exit the directory is removed before the
  // string holding its path is destroyed.
  std::atexit(&remove_scratch_dir);
  return dir;
}

char* lent_block(std::size_t n) {
  // Growing the vector moves the pointers, not the blocks, so a block lent earlier stays valid.
  static std::vector<std::unique_ptr<char[]>> blocks;
  while (blocks.size() <= n) blocks.emplace_back(new char[scorby::kReaderBlockBytes]);
  return blocks[n].get();
}

void write_bytes(const std::string& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) fail("cannot write a scratch file");
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  if (std::fclose(file) != 0 || !written) fail("cannot write a scratch file");
}

std::FILE* null_stream() {
  static std::FILE* const sink = std::fopen("/dev/null", "w");
  if (sink == nullptr) fail("cannot open /dev/null");
  return sink;
}

// The pieces are views into the caller's bytes. Empty input gives one empty piece, so element 0
// exists. An empty separator would never end the loop.
std::vector<std::string_view> split_at(std::string_view bytes, std::string_view separator) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const std::size_t cut = bytes.find(separator);
    if (cut == std::string_view::npos) break;
    pieces.push_back(bytes.substr(0, cut));
    bytes.remove_prefix(cut + separator.size());
  }
  pieces.push_back(bytes);
  return pieces;
}

void fail(const char* what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

}  // namespace scorby_fuzz
