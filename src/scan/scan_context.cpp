#include "scan/scan_context.h"

#include "registry/registry.h"

namespace scorby {

namespace {

void report_no_memory(const ScanContext& ctx, const char* doing) {
  std::fprintf(ctx.err, "%s on line %lld in %s.\n", doing, ctx.line_number, ctx.path.c_str());
}

}  // namespace

Batter* add_batter_for_line(const ScanContext& ctx, std::string_view first, std::string_view last,
                            std::string_view team) {
  Batter* batter = add_batter(*ctx.registry, first, last, team, ctx.league);
  if (batter == nullptr) report_no_memory(ctx, "No more memory! Doing batters");
  return batter;
}

Pitcher* add_pitcher_for_line(const ScanContext& ctx, std::string_view first, std::string_view last,
                              std::string_view team) {
  Pitcher* pitcher = add_pitcher(*ctx.registry, first, last, team, ctx.league);
  if (pitcher == nullptr) report_no_memory(ctx, "No More memory! Doing pitchers");
  return pitcher;
}

}  // namespace scorby
