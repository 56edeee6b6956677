// Each team's figures over a window of dates: for every player who was on
// one of its rosters at some time of the window, the figures of the games
// dated while he was on it and active, stint by stint.
#pragma once

#include <optional>
#include <vector>

#include "league_figures/dated_records.h"
#include "league_figures/innings_cap.h"
#include "league_figures/standings.h"
#include "league_files/ledger.h"
#include "registry/registry.h"
#include "reports/report_line.h"

namespace scorby {

// The dates the figures cover, both ends included; an end is unknown when
// no option set it and no box file was read.
struct Window {
  std::optional<int> first;
  std::optional<int> last;
  bool meets(const Stint& stint) const;
  bool holds(int date) const { return (!first || date >= *first) && (!last || date <= *last); }
};

// A stint cut to the window: its first and last day (unknown with the
// window's end) and the player's figures for the team in it.
template <class Record>
struct StintFigures {
  std::optional<int> from;
  std::optional<int> to;
  Record figures;
};

template <class Record>
struct PlayerFigures {
  const RosterEntry* player = nullptr;
  const Record* record = nullptr;  // the record the name finds, as the reports find it; or none
  Record figures;                  // the record, with the figures of every stint below
  std::vector<StintFigures<Record>> stints;  // none when on reserve all the window
  bool gone = false;                         // no longer on the team at the window's end
  bool reserved = false;                     // on reserve at the window's end
};

template <class Record>
using RosterFigures = std::vector<PlayerFigures<Record>>;

// Whether a player of these is no longer on the team.
template <class Record>
bool any_gone(const RosterFigures<Record>& players) {
  for (const PlayerFigures<Record>& p : players) {
    if (p.gone) return true;
  }
  return false;
}

// Whether a player of these is on reserve.
template <class Record>
bool any_reserved(const RosterFigures<Record>& players) {
  for (const PlayerFigures<Record>& p : players) {
    if (p.reserved) return true;
  }
  return false;
}

// The figures of a team's players, each roster's players in the ledger's
// order; a roster that was not given has none.
struct TeamFigures {
  RosterFigures<Batter> batting;
  RosterFigures<Pitcher> pitching;
};

// The record a roster line names, as the reports find it.
template <class Record>
const Record* rostered_record(const Registry& registry, const RosterEntry& player);
template <>
const Batter* rostered_record(const Registry& registry, const RosterEntry& player);
template <>
const Pitcher* rostered_record(const Registry& registry, const RosterEntry& player);

// Without dated records (nullptr) every stint shows the record's figures
// as they stand: the games do not count by their dates. Under a cap
// (`cap` the scan's tally, `pitching_through` the date the team reached
// it) its pitchers' figures hold only the games up to and with that
// date; the stints keep their dates.
TeamFigures team_figures(const Registry& registry, const TeamLedger& ledger,
                         const DatedRecords<Batter>* batters, const DatedRecords<Pitcher>* pitchers,
                         const Window& window, const CapTally* cap = nullptr,
                         std::optional<int> pitching_through = std::nullopt);

// The same for every team of the league; `pitching_through` is empty or
// holds a date (or none) for each team.
std::vector<TeamFigures> league_figures(
    const Registry& registry, const std::vector<TeamLedger>& ledgers,
    const DatedRecords<Batter>* batters, const DatedRecords<Pitcher>* pitchers,
    const Window& window, const CapTally* cap = nullptr,
    const std::vector<std::optional<int>>& pitching_through = {});

// How the lines of a report mark a player gone and one on reserve.
struct PlayerMarks {
  const char* gone = "";
  const char* reserved = "";
};

// The lines of a report of these players, marked.
template <class Record>
ReportLines<Record> report_lines(const RosterFigures<Record>& players, const PlayerMarks& marks);

// What the team's totals lines show.
TeamTotals team_totals(const std::string& name, const TeamFigures& figures);

}  // namespace scorby
