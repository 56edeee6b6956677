#include <unistd.h>

#include <cstdio>

#include "driver/run.h"

int main(int argc, char** argv) {
  // Progress is written for every box file. On a terminal it must show at
  // once; written elsewhere, it is gathered into blocks (the run flushes
  // the stream wherever the order of the two streams could show).
  if (isatty(fileno(stderr)) == 0) {
    static char err_buffer[1 << 16];
    std::setvbuf(stderr, err_buffer, _IOFBF, sizeof err_buffer);
  }
  return scorby::run(argc, argv, stdout, stderr);
}
