// How a program ends its standard output.
#pragma once

#include <cstdio>

namespace scorby {

// Flushes the stream; false when that or any write before it failed, with
// the platform's error number (EIO when none was told).
bool flush_output(std::FILE* out, int& error);

}  // namespace scorby
