/*
 * Runs the program on the standard streams, setting stderr's buffering before anything is written.
 */
#include <cstdio>

#include "command_line/program_run.h"
#include "driver/run.h"

int main(int argc, char** argv) {
  scorby::gather_progress_unless_terminal(stderr);
  return scorby::run(argc, argv, stdout, stderr);
}
