#include <cstdio>

#include "driver/run.h"

int main(int argc, char** argv) { return scorby::run(argc, argv, stdout, stderr); }
