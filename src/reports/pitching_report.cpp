#include "reports/pitching_report.h"

namespace scorby {

PitchingRates pitching_rates(std::int32_t /*ip_whole*/, std::int32_t /*ip_thirds*/,
                             std::int32_t /*earned_runs*/, std::int64_t /*hits_plus_walks*/) {
  return {};
}

void print_pitching_report(const Registry& /*registry*/, const std::string& /*roster_path*/,
                           std::FILE* /*out*/, std::FILE* /*err*/) {}

}  // namespace scorby
