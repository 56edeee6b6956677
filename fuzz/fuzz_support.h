// Helpers shared by the fuzz targets: scratch files, read blocks and output
// sinks.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace scorby_fuzz {

// The run's directory under the temporary directory, made at the first
// call and removed with all in it when the run exits; aborts when it
// cannot be made.
const std::string& scratch_dir();

// A reader's block, made once for the whole run as the scan makes one for
// all its files: block `n` is lent to every reader that asks for it, so
// readers that read side by side ask for different numbers.
char* lent_block(std::size_t n);

// Writes the bytes to the file, replacing it; aborts when it fails.
void write_bytes(const std::string& path, std::string_view bytes);

// A stream that swallows what is written to it, kept for the whole run.
std::FILE* null_stream();

// The fuzzer's input as text.
inline std::string_view as_text(const std::uint8_t* data, std::size_t size) {
  return std::string_view(reinterpret_cast<const char*>(data), size);
}

// Cuts `bytes` at every occurrence of `separator`: n separators give n + 1
// pieces, some of them perhaps empty.
std::vector<std::string_view> split_at(std::string_view bytes, std::string_view separator);

// Prints what differed and aborts, so that libFuzzer keeps the input.
[[noreturn]] void fail(const char* what);

}  // namespace scorby_fuzz
