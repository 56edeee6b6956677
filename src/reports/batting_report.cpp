#include "reports/batting_report.h"

namespace scorby {

float batting_average(std::int32_t hits, std::int32_t at_bats) {
  return at_bats > 0 ? static_cast<float>(hits) / static_cast<float>(at_bats) : 0.0f;
}

void print_batting_report(const Registry& /*registry*/, const std::string& /*roster_path*/,
                          std::FILE* /*out*/, std::FILE* /*err*/) {}

}  // namespace scorby
