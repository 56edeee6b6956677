/*
 * Walks the registry's linked lists from head to null, batters before pitchers, and writes one
 * line per record with no header or totals.
 */
#include "reports/full_listing.h"

namespace scorby {

void print_full_listing(const Registry& registry, std::FILE* out) {
  for (const Batter* b = registry.batters.head; b != nullptr; b = b->next) {
    // The names have minimum widths without a cut, unlike the pitchers' names below.
    std::fprintf(out, "%12s %-12s %4s %5s %3d %3d %3d %3d\n", b->first, b->last, b->team, b->pos,
                 b->ab, b->r, b->h, b->bi);
  }
  for (const Pitcher* p = registry.pitchers.head; p != nullptr; p = p->next) {
    std::fprintf(out, "%4.4s %-11.11s %4s %2d %2d %2d %2d.%1d %3d %3d %3d %3d %3d %2d\n", p->first,
                 p->last, p->team, p->w, p->l, p->sv, p->ip_whole, p->ip_thirds, p->r, p->er, p->h,
                 p->bb, p->so, p->hr);
  }
}

}  // namespace scorby
