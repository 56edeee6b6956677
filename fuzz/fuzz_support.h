// Helpers shared by the fuzz targets: scratch files and output sinks.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace scorby_fuzz {

// A fresh directory under the temporary directory; aborts when it fails.
std::string make_scratch_dir();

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
