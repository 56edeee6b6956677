/*
 * Reads the processor mask, narrows it to its lowest set bit, and puts the saved mask back on
 * destruction.
 */
#include "testing/one_processor.h"

#include <stdexcept>

namespace scorby_test {

OneProcessor::OneProcessor() {
  CPU_ZERO(&before_);
  // Pid 0 means the calling thread; threads and programs it starts later inherit its mask.
  if (sched_getaffinity(0, sizeof before_, &before_) != 0) {
    throw std::runtime_error("cannot read the processors allowed");
  }
  // The first processor allowed, alone.
  int first = 0;
  while (!CPU_ISSET(first, &before_)) ++first;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  if (sched_setaffinity(0, sizeof one, &one) != 0) {
    throw std::runtime_error("cannot keep to one processor");
  }
}

OneProcessor::~OneProcessor() { sched_setaffinity(0, sizeof before_, &before_); }

}  // namespace scorby_test
