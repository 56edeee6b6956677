// Keeps this process, and the programs it starts, to one processor while
// it lives, as `taskset -c N` does; the processors allowed before are
// allowed again when it goes.
#pragma once

#include <sched.h>

namespace scorby_test {

class OneProcessor {
 public:
  OneProcessor();
  ~OneProcessor();
  OneProcessor(const OneProcessor&) = delete;
  OneProcessor& operator=(const OneProcessor&) = delete;

 private:
  cpu_set_t before_{};
};

}  // namespace scorby_test
