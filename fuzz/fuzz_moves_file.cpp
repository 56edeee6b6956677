// Arbitrary bytes as a moves file of a league of three teams. Every line
// that read_league_lines gives is a move or passed over with a message, in
// line order, as move_of_line reads that line alone; a move's date is a
// date and its team one of the league's. The ledger kept from the moves
// gives each player stints in date order that do not overlap.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "command_line/file_date.h"
#include "fuzz_support.h"
#include "league_files/ledger.h"
#include "league_files/lines.h"
#include "league_files/moves.h"
#include "league_files/teams.h"
#include "reports/roster.h"
#include "text/token_line.h"

namespace {

const std::vector<scorby::Team>& league_teams() {
  static const std::vector<scorby::Team> teams = {
      scorby::team_in("", "Aces"), scorby::team_in("", "Big Bats"), scorby::team_in("", "Cubs")};
  return teams;
}

scorby::RosterEntry player(const char* first, const char* last) {
  scorby::RosterEntry entry;
  scorby::set_field(entry.first, first);
  scorby::set_field(entry.last, last);
  entry.league = scorby::kAnyLeague;
  return entry;
}

void check_stints(const scorby::TeamLedger& ledger) {
  for (const std::vector<scorby::Member>& members : ledger.members) {
    for (const scorby::Member& member : members) {
      std::optional<int> until_before;
      bool first = true;
      for (const scorby::Stint& stint : member.stints) {
        if (stint.from && stint.until && *stint.until <= *stint.from) {
          scorby_fuzz::fail("a stint that ends before it begins");
        }
        if (!first && (!until_before || !stint.from || *stint.from < *until_before)) {
          scorby_fuzz::fail("stints out of date order or overlapping");
        }
        first = false;
        until_before = stint.until;
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = scorby_fuzz::as_text(data, size);
  const std::string path = scorby_fuzz::scratch_dir() + "/moves";
  scorby_fuzz::write_bytes(path, bytes);
  const std::vector<scorby::Team>& teams = league_teams();

  std::vector<scorby::Move> moves;
  std::vector<scorby::MoveMessage> messages;
  int error = 0;
  if (!scorby::read_moves_file(path, teams, moves, messages, error)) {
    scorby_fuzz::fail("a moves file unread");
  }
  std::vector<scorby::LeagueLine> lines;
  if (!scorby::read_league_lines(path, lines, error)) scorby_fuzz::fail("a moves file unread");
  if (moves.size() + messages.size() != lines.size()) {
    scorby_fuzz::fail("a line neither a move nor passed over with a message");
  }
  std::size_t next_move = 0;
  std::size_t next_message = 0;
  for (const scorby::LeagueLine& line : lines) {
    scorby::Move move;
    scorby::MoveMessage why;
    if (scorby::move_of_line(line.number, line.text, teams, move, why)) {
      if (next_move >= moves.size() || moves[next_move].line != line.number) {
        scorby_fuzz::fail("a move not read as its line alone reads");
      }
      const scorby::Move& read = moves[next_move++];
      if (!scorby::date_of_word(std::to_string(read.date)) || read.team >= teams.size()) {
        scorby_fuzz::fail("a move with no date or no team of the league");
      }
    } else if (next_message >= messages.size() || messages[next_message++].line != line.number) {
      scorby_fuzz::fail("a line passed over without its message");
    }
  }

  // Every team holds the same two players on the first day.
  const scorby::Roster roster = {player("", "Quarry"), player("J", "Moravec")};
  const std::vector<scorby::TeamRosters> rosters(teams.size(), {&roster, &roster});
  std::vector<scorby::MoveMessage> ledger_messages;
  for (const scorby::TeamLedger& ledger :
       scorby::keep_ledgers(rosters, moves, teams, ledger_messages)) {
    check_stints(ledger);
  }
  return 0;
}
