/*
 * Works out what each team's players did over a window of dates, and turns that into report lines
 * and totals. team_figures runs one template, roster_figures, for the batters and again for the
 * pitchers; it looks up each member's record, passes every stint that meets the window to
 * stint_figures, and adds up the counts. An innings cap reaches only the pitchers' side. The
 * results point into the ledger, and the report lines point into the results, so each must outlive
 * what is made from it.
 */
#include "league_figures/team_figures.h"

#include <algorithm>

#include "command_line/file_date.h"

namespace scorby {

// The registry's two lookups under one template name, chosen by record type, so that
// roster_figures is written once for both sides.
template <>
const Batter* rostered_record(const Registry& registry, const RosterEntry& player) {
  return rostered_batter(registry, player);
}

template <>
const Pitcher* rostered_record(const Registry& registry, const RosterEntry& player) {
  return rostered_pitcher(registry, player);
}

namespace {

// A stint's counts: under a cap, those of its games up to and with the
// date the team reached it.
Counts stint_counts(const DatedRecords<Batter>& dated, const Batter& record, const Stint& stint,
                    const CapTally*, std::optional<int>) {
  return dated.figures(record, stint.from, stint.until);
}

Counts stint_counts(const DatedRecords<Pitcher>& dated, const Pitcher& record, const Stint& stint,
                    const CapTally* cap, std::optional<int> through) {
  // A stint's until is the first day outside it, while through is the last day that counts. With
  // through on the 12th, a stint until the 12th is counted whole from the dated records; one until
  // the 13th, or still open, goes to the cap's tally, which is asked to stop at the 12th.
  if (cap != nullptr && through && (!stint.until || *through < *stint.until)) {
    return cap->figures(record, stint.from, *through);
  }
  return dated.figures(record, stint.from, stint.until);
}

// Cuts the dates to show to the window, but asks for the counts by the stint's own dates. What it
// shows from dated records it also adds to sum, so the player's total agrees with his stints.
template <class Record>
StintFigures<Record> stint_figures(const Record* record, const DatedRecords<Record>* dated,
                                   const Stint& stint, const Window& window, const CapTally* cap,
                                   std::optional<int> through, Counts& sum) {
  StintFigures<Record> shown;
  shown.from = stint.from && window.first ? std::max(*stint.from, *window.first)
                                          : (stint.from ? stint.from : window.first);
  // The last day shown is the day before until. An end that the stint or the window lacks is taken
  // from the other, and stays unknown when both lack it.
  const std::optional<int> last_day =
      stint.until ? std::optional(day_before(*stint.until)) : std::nullopt;
  shown.to = last_day && window.last ? std::min(*last_day, *window.last)
                                     : (last_day ? last_day : window.last);
  // Without dated records the whole record is shown and sum is left alone. Without a record the
  // stint keeps its dates and default figures.
  if (record != nullptr && dated == nullptr) {
    shown.figures = *record;
  } else if (record != nullptr) {
    const Counts counts = stint_counts(*dated, *record, stint, cap, through);
    add_counts(sum, counts);
    shown.figures = with_counts(*record, counts);
  }
  return shown;
}

// When the window has no last day, only a stint with no end of its own counts as held.
bool holds_at_end(const Window& window, const Stint& stint) {
  return window.last ? stint.holds(*window.last) : !stint.until;
}

template <class Record>
RosterFigures<Record> roster_figures(const Registry& registry, const std::vector<Member>& members,
                                     const DatedRecords<Record>* dated, const Window& window,
                                     const CapTally* cap = nullptr,
                                     std::optional<int> through = std::nullopt) {
  RosterFigures<Record> players;
  for (const Member& member : members) {
    PlayerFigures<Record> player;
    player.player = &member.player;
    player.record = rostered_record<Record>(registry, member.player);
    Counts sum{};
    bool on_at_end = false;
    for (const Stint& stint : member.stints) {
      if (!window.meets(stint)) continue;
      player.stints.push_back(
          stint_figures(player.record, dated, stint, window, cap, through, sum));
      on_at_end = on_at_end || holds_at_end(window, stint);
    }
    bool reserved_within = false;
    for (const Stint& stretch : member.reserved) {
      if (!window.meets(stretch)) continue;
      reserved_within = true;
      player.reserved = player.reserved || holds_at_end(window, stretch);
    }
    // A member on reserve all the window has no stint to show but is still listed; one with
    // neither a stint nor a reserve stretch in it is left out.
    if (player.stints.empty() && !reserved_within) continue;
    if (player.record != nullptr) {
      // Without dated records the record itself is the total: adding up stints that each show it
      // whole would count it once per stint.
      player.figures = dated != nullptr ? with_counts(*player.record, sum) : *player.record;
    }
    player.gone = !on_at_end && !player.reserved;
    players.push_back(std::move(player));
  }
  return players;
}

}  // namespace

// A stint from the 5th until the 10th meets a window that starts on the 9th but not one that
// starts on the 10th, and one that ends on the 5th but not on the 4th. A missing end on either
// side rules nothing out.
bool Window::meets(const Stint& stint) const {
  const bool ends_after_first = !stint.until || !first || *stint.until > *first;
  const bool starts_before_last = !stint.from || !last || *stint.from <= *last;
  return ends_after_first && starts_before_last;
}

TeamFigures team_figures(const Registry& registry, const TeamLedger& ledger,
                         const DatedRecords<Batter>* batters, const DatedRecords<Pitcher>* pitchers,
                         const Window& window, const CapTally* cap,
                         std::optional<int> pitching_through) {
  return {roster_figures(registry, ledger.members[side_index(Side::kBatting)], batters, window),
          roster_figures(registry, ledger.members[side_index(Side::kPitching)], pitchers, window,
                         cap, pitching_through)};
}

std::vector<TeamFigures> league_figures(const Registry& registry,
                                        const std::vector<TeamLedger>& ledgers,
                                        const DatedRecords<Batter>* batters,
                                        const DatedRecords<Pitcher>* pitchers, const Window& window,
                                        const CapTally* cap,
                                        const std::vector<std::optional<int>>& pitching_through) {
  std::vector<TeamFigures> figures;
  figures.reserve(ledgers.size());
  for (std::size_t t = 0; t < ledgers.size(); ++t) {
    // A team beyond the end of pitching_through has no cap date, which is how the empty default
    // works for every team.
    figures.push_back(
        team_figures(registry, ledgers[t], batters, pitchers, window, cap,
                     t < pitching_through.size() ? pitching_through[t] : std::nullopt));
  }
  return figures;
}

template <class Record>
ReportLines<Record> report_lines(const RosterFigures<Record>& players, const PlayerMarks& marks) {
  ReportLines<Record> lines;
  lines.reserve(players.size());
  for (const PlayerFigures<Record>& p : players) {
    const char* mark = p.gone ? marks.gone : (p.reserved ? marks.reserved : "");
    // The line points at the figures inside players, so players must neither go away nor be
    // resized while the lines are in use. A null pointer stands for a player without a record.
    lines.push_back({p.player, p.record != nullptr ? &p.figures : nullptr, mark});
  }
  return lines;
}

// The template's body is visible only here, so other sources can link to just these two.
template ReportLines<Batter> report_lines(const RosterFigures<Batter>&, const PlayerMarks&);
template ReportLines<Pitcher> report_lines(const RosterFigures<Pitcher>&, const PlayerMarks&);

namespace {

template <class Record>
std::vector<const Record*> figures_shown(const RosterFigures<Record>& players) {
  std::vector<const Record*> figures;
  figures.reserve(players.size());
  for (const PlayerFigures<Record>& p : players) {
    figures.push_back(p.record != nullptr ? &p.figures : nullptr);
  }
  return figures;
}

}  // namespace

TeamTotals team_totals(const std::string& name, const TeamFigures& figures) {
  return {name, batting_totals_of(figures_shown(figures.batting)),
          pitching_totals_of(figures_shown(figures.pitching))};
}

}  // namespace scorby
