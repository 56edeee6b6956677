/*
 * Collects output in temporary files: read_back() empties and closes a stream, and take() then
 * opens a new one, so a pointer from get() is stale after each take.
 */
#include "testing/stream_capture.h"

#include <stdexcept>

namespace scorby_test {

std::string read_back(std::FILE* stream) {
  std::fflush(stream);
  // The position serves as the size, so the stream must still stand at its end.
  const long size = std::ftell(stream);
  std::string text(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
  std::rewind(stream);
  text.resize(std::fread(text.data(), 1, text.size(), stream));
  std::fclose(stream);
  return text;
}

CapturedStream::CapturedStream() : stream_(std::tmpfile()) {
  if (stream_ == nullptr) throw std::runtime_error("no temporary stream");
}

CapturedStream::~CapturedStream() { std::fclose(stream_); }

std::string CapturedStream::take() {
  std::string text = read_back(stream_);
  stream_ = std::tmpfile();
  if (stream_ == nullptr) throw std::runtime_error("no temporary stream");
  return text;
}

}  // namespace scorby_test
