// The raw listing of every batter, then every pitcher, of the run.
#pragma once

#include <cstdio>

#include "registry/registry.h"

namespace scorby {

void print_full_listing(const Registry& registry, std::FILE* out);

}  // namespace scorby
