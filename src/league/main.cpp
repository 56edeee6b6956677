/*
 * Runs the league program on the process's standard output and error.
 */
#include <cstdio>

#include "command_line/program_run.h"
#include "league/run.h"

int main(int argc, char** argv) {
  scorby::gather_progress_unless_terminal(stderr);
  return scorby::run_league(argc, argv, stdout, stderr);
}
