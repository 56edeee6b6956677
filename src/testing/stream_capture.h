// Streams that a test hands to the code under test and reads back.
#pragma once

#include <cstdio>
#include <string>

namespace scorby_test {

// Everything written to a stream that was opened for update (a tmpfile);
// closes it.
std::string read_back(std::FILE* stream);

// A temporary stream whose text can be taken, and taken again later.
class CapturedStream {
 public:
  CapturedStream();
  ~CapturedStream();
  CapturedStream(const CapturedStream&) = delete;
  CapturedStream& operator=(const CapturedStream&) = delete;

  std::FILE* get() const { return stream_; }
  // Everything written since the last take; the stream starts afresh.
  std::string take();

 private:
  std::FILE* stream_;
};

}  // namespace scorby_test
