/*
 * Hands the arguments and standard streams to run_check, whose result becomes the exit status.
 */
#include <cstdio>

#include "check/check_run.h"

int main(int argc, char** argv) { return scorby::run_check(argc, argv, stdout, stderr); }
