// A read seam for the scan: it hands out a file's first bytes and then
// fails, as a bad disk would.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdio>

namespace scorby_test {

template <std::size_t kBytes>
std::size_t read_then_fail(std::FILE* file, char* dst, std::size_t n, int& error) {
  const std::size_t got = std::fread(dst, 1, n < kBytes ? n : kBytes, file);
  error = EIO;
  return got;
}

}  // namespace scorby_test
