/*
 * Checks the ledgers by writing moves as text, running them through keep_ledgers and comparing the
 * result as text. roster_of and moves_of build the input, described prints the ledgers, and
 * expect_ledgers runs a table of cases over one set of rosters. The last two tests leave that
 * path: one sets effective dates between reading and keeping, the other asks a Stint directly.
 */
#include "league_files/ledger.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace scorby {
namespace {

// A team's index here, 0 for Aces and 1 for Bats, is also its place in each test's rosters.
const std::vector<Team> kTeams = {team_in("", "Aces"), team_in("", "Bats")};

Roster roster_of(const std::vector<const char*>& lines) {
  Roster roster;
  for (const char* line : lines) {
    RosterEntry entry;
    // Not a fatal check, since gtest allows those only in functions that return void; an entry
    // that fails is reported and still goes in.
    EXPECT_TRUE(roster_entry_of_text(line, entry)) << line;
    roster.push_back(entry);
  }
  return roster;
}

std::vector<Move> moves_of(const std::vector<std::string>& lines) {
  std::vector<Move> moves;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    Move move;
    MoveMessage why;
    // Moves are numbered from 1, as the messages and the "moves:" lists of the expected text count
    // them.
    EXPECT_TRUE(move_of_line(static_cast<long long>(i) + 1, lines[i], kTeams, move, why))
        << why.what;
    moves.push_back(move);
  }
  return moves;
}

std::string day(const std::optional<int>& date) {
  // The year falls away and so does a leading zero: 19810601 is printed as 601.
  return date ? std::to_string(*date % 10000) : "-";
}

// A member as "Name from..until" for each stint (days as MMDD, "-" for
// none), or "Name never", then "r from..until" for each stretch on reserve.
std::string described(const Member& m) {
  std::ostringstream text;
  // The roster tag is left out, so J Smith AL is printed as J Smith.
  text << " " << m.player.first << (*m.player.first != '\0' ? " " : "") << m.player.last;
  for (const Stint& s : m.stints) text << " " << day(s.from) << ".." << day(s.until);
  // Speaks of active stints alone: a player reserved on the day he was added reads "never
  // r605..-".
  if (m.stints.empty()) text << " never";
  for (const Stint& s : m.reserved) text << " r" << day(s.from) << ".." << day(s.until);
  return text.str() + ";";
}

// Each member of each given roster, then the moves that took effect by
// line.
std::string described(const std::vector<TeamLedger>& ledgers) {
  std::ostringstream text;
  for (std::size_t t = 0; t < ledgers.size(); ++t) {
    for (std::size_t side = 0; side < 2; ++side) {
      // A roster not given prints nothing, while a given but empty one prints its heading, so the
      // two can be told apart.
      if (!ledgers[t].kept[side]) continue;
      text << kTeams[t].name << (side == 0 ? " batting:" : " pitching:");
      for (const Member& m : ledgers[t].members[side]) text << described(m);
      text << "\n";
    }
    text << kTeams[t].name << " moves:";
    for (const Move* move : ledgers[t].moves) text << " " << move->line;
    text << "\n";
  }
  return text.str();
}

// `messages` is empty by default, and a case that names none still demands that no move was
// refused.
struct LedgerCase {
  const char* what;
  std::vector<std::string> moves;
  std::string ledgers;
  std::vector<std::string> messages = {};
};

// Each case's moves kept on these rosters: the ledgers and the messages.
void expect_ledgers(const std::vector<TeamRosters>& rosters, const std::vector<LedgerCase>& cases) {
  for (const LedgerCase& c : cases) {
    // Must stay alive while the ledgers are read, as they hold pointers into this vector and
    // described follows them.
    const std::vector<Move> moves = moves_of(c.moves);
    std::vector<MoveMessage> messages;
    const std::vector<TeamLedger> ledgers = keep_ledgers(rosters, moves, kTeams, messages);
    EXPECT_EQ(described(ledgers), c.ledgers) << c.what;
    std::vector<std::string> texts;
    texts.reserve(messages.size());
    for (const MoveMessage& m : messages) texts.push_back(told_in(m, "moves"));
    EXPECT_EQ(texts, c.messages) << c.what;
  }
}

TEST(Ledger, MovesChangeTheRostersOfTheFirstDayInDateOrder) {
  // The two Ames entries show that a name held twice gives two members and that one drop ends one
  // of them.
  const Roster aces_batting = roster_of({"Abel", "J Smith AL", "Ames", "Ames"});
  const Roster aces_pitching = roster_of({"Pike"});
  const Roster bats_batting = roster_of({"Bell"});
  // With nullptr for the Bats' pitching, the add of Pike in the last case must be refused.
  const std::vector<TeamRosters> rosters = {{&aces_batting, &aces_pitching},
                                            {&bats_batting, nullptr}};
  // In the second case the dates sort to Cruz 601 (move 4), Cole 605 (3), Abel's drop 610 (1) and
  // his add 701 (2), hence 4 3 1 2 and Cruz before Cole. In the fourth, Smith alone does not match
  // J Smith AL, and the third drop of Ames finds both entries ended. In the last, Cole's drop is
  // written before his add but falls a month later, so both take effect.
  const std::vector<LedgerCase> cases = {
      {"a trade: a drop and an add of one date",
       {"19810601 Aces drop batter Abel", "19810601 Bats add batter Abel"},
       "Aces batting: Abel -..601; J Smith -..-; Ames -..-; Ames -..-;\n"
       "Aces pitching: Pike -..-;\nAces moves: 1\n"
       "Bats batting: Bell -..-; Abel 601..-;\nBats moves: 2\n"},
      {"dropped and added back: two stints; added players in the order of their first add",
       {"19810610 Aces drop batter Abel", "19810701 Aces add batter Abel",
        "19810605 Aces add batter Cole", "19810601 Aces add batter Cruz"},
       "Aces batting: Abel -..610 701..-; J Smith -..-; Ames -..-; Ames -..-; Cruz 601..-; "
       "Cole 605..-;\n"
       "Aces pitching: Pike -..-;\nAces moves: 4 3 1 2\n"
       "Bats batting: Bell -..-;\nBats moves:\n"},
      {"a drop and an add of one date leave the stint unbroken, an add and a drop make none",
       {"19810610 Aces drop batter Abel", "19810610 Aces add batter Abel",
        "19810612 Aces add pitcher Penn", "19810612 Aces drop pitcher Penn"},
       "Aces batting: Abel -..-; J Smith -..-; Ames -..-; Ames -..-;\n"
       "Aces pitching: Pike -..-; Penn never;\nAces moves: 1 2 3 4\n"
       "Bats batting: Bell -..-;\nBats moves:\n"},
      {"a drop names the line of those names and tag, the first of two on the roster",
       {"19810601 Aces drop batter j smith al", "19810602 Aces drop batter Smith",
        "19810603 Aces drop batter Ames", "19810604 Aces drop batter Ames",
        "19810605 Aces drop batter Ames"},
       "Aces batting: Abel -..-; J Smith -..601; Ames -..603; Ames -..604;\n"
       "Aces pitching: Pike -..-;\nAces moves: 1 3 4\n"
       "Bats batting: Bell -..-;\nBats moves:\n",
       {"Drop of a player not on the roster on line 2 in moves: Aces batter Smith.",
        "Drop of a player not on the roster on line 5 in moves: Aces batter Ames."}},
      {"an add of a name on the roster; the drop's date, not its line, decides",
       {"19810601 Aces add batter ABEL", "19810701 Bats drop batter Cole",
        "19810601 Bats add batter Cole", "19810601 Bats add pitcher Pike"},
       "Aces batting: Abel -..-; J Smith -..-; Ames -..-; Ames -..-;\n"
       "Aces pitching: Pike -..-;\nAces moves:\n"
       "Bats batting: Bell -..-; Cole 601..701;\nBats moves: 3 2\n",
       {"Add of a player already on the roster on line 1 in moves: Aces batter ABEL.",
        "Move for a roster that cannot be opened on line 4 in moves: Bats pitcher Pike."}},
  };
  expect_ledgers(rosters, cases);
}

TEST(Ledger, ReservesActivatesAndTradesInTheOrderTheyTakeEffect) {
  const Roster aces_batting = roster_of({"Abel", "Ames"});
  const Roster aces_pitching = roster_of({"Pike"});
  const Roster bats_batting = roster_of({"Bell"});
  // Given but empty, so it takes moves, unlike a nullptr.
  const Roster bats_pitching = roster_of({});
  const std::vector<TeamRosters> rosters = {{&aces_batting, &aces_pitching},
                                            {&bats_batting, &bats_pitching}};
  // In the third case both reserves fall on 601 (moves 1 and 3), the trade on 603 (4) and the drop
  // on 605 (2), hence 1 3 4 2. In the fourth, the Bats may add Abel on 604 although the Aces have
  // him on reserve, since an add looks only at the adding team. His trade of 605 is then refused
  // whole, so his reserve with the Aces stays open, 602..-.
  const std::vector<LedgerCase> cases = {
      {"on reserve and back: two stints, the time between on reserve",
       {"19810601 Aces reserve batter Abel", "19810610 Aces activate batter Abel"},
       "Aces batting: Abel -..601 610..- r601..610; Ames -..-;\n"
       "Aces pitching: Pike -..-;\nAces moves: 1 2\n"
       "Bats batting: Bell -..-;\nBats pitching:\nBats moves:\n"},
      {"a reserve and an activate of one date leave the stint unbroken; an added player "
       "reserved on the day he is added has no stint",
       {"19810601 Aces reserve batter Abel", "19810601 Aces activate batter Abel",
        "19810605 Aces add pitcher Penn", "19810605 Aces reserve pitcher Penn"},
       "Aces batting: Abel -..-; Ames -..-;\n"
       "Aces pitching: Pike -..-; Penn never r605..-;\nAces moves: 1 2 3 4\n"
       "Bats batting: Bell -..-;\nBats pitching:\nBats moves:\n"},
      {"a drop of a reserved player ends his reserve; his trade makes him active",
       {"19810601 Aces reserve batter Abel", "19810605 Aces drop batter Abel",
        "19810601 Aces reserve batter Ames", "19810603 Aces trade batter Ames to Bats"},
       "Aces batting: Abel -..601 r601..605; Ames -..601 r601..603;\n"
       "Aces pitching: Pike -..-;\nAces moves: 1 3 4 2\n"
       "Bats batting: Bell -..-; Ames 603..-;\nBats pitching:\nBats moves: 4\n"},
      {"bad reserves and activates, and trades passed over whole",
       {"19810601 Aces reserve batter Bell", "19810601 Aces activate batter Abel",
        "19810602 Aces reserve batter Abel", "19810603 Aces reserve batter Abel",
        "19810604 Aces trade batter Bell to Bats", "19810604 Bats add batter Abel",
        "19810605 Aces trade batter Abel to Bats", "19810606 Aces activate pitcher Pike"},
       "Aces batting: Abel -..602 r602..-; Ames -..-;\n"
       "Aces pitching: Pike -..-;\nAces moves: 3\n"
       "Bats batting: Bell -..-; Abel 604..-;\nBats pitching:\nBats moves: 6\n",
       {"Reserve of a player not on the roster on line 1 in moves: Aces batter Bell.",
        "Activate of a player not on reserve on line 2 in moves: Aces batter Abel.",
        "Reserve of a player already on reserve on line 4 in moves: Aces batter Abel.",
        "Trade of a player not on the roster on line 5 in moves: Aces batter Bell to Bats.",
        std::string("Trade of a player already on the other team on line 7 in moves: ") +
            "Aces batter Abel to Bats.",
        "Activate of a player not on reserve on line 8 in moves: Aces pitcher Pike."}},
  };
  expect_ledgers(rosters, cases);
}

// Weekly lineups: the moves of one week take effect on its lineup day, in
// the order of their own dates, then of their lines.
TEST(Ledger, MovesOfOneEffectiveDayGoInTheOrderOfTheirDatesThenLines) {
  const Roster aces_batting = roster_of({"Abel"});
  const Roster bats_batting = roster_of({});
  const std::vector<TeamRosters> rosters = {{&aces_batting, nullptr}, {&bats_batting, nullptr}};
  // Abel's add, written first, comes after his drop of the Tuesday: he
  // stays on without a break. Then Bats' add of the next week.
  std::vector<Move> moves =
      moves_of({"19810521 Aces add batter Abel",   // a Thursday
                "19810519 Aces drop batter Abel",  // a Tuesday
                "19810521 Aces add batter Cole", "19810521 Aces drop batter Cole",
                "19810526 Bats add batter Abel"});
  // Must run before keep_ledgers, which sorts by the effective date.
  set_effective_dates(moves, Lineups{0});
  std::vector<MoveMessage> messages;
  const std::vector<TeamLedger> ledgers = keep_ledgers(rosters, moves, kTeams, messages);
  // The four Aces moves share one effective day, so the drop of 519 (move 2) goes ahead of the
  // three of 521, which keep their written order: 2 1 3 4. Cole's add and drop on that one day
  // leave him no stint.
  EXPECT_EQ(described(ledgers),
            "Aces batting: Abel -..-; Cole never;\nAces moves: 2 1 3 4\n"
            "Bats batting: Abel 601..-;\nBats moves: 5\n");
  EXPECT_TRUE(messages.empty());
  // The Bats' batting began empty, so its first member is the added Abel. He is not there yet on
  // 531, although his add is dated 526.
  EXPECT_FALSE(on_team(ledgers[1].members[0][0], 19810531));
  EXPECT_TRUE(on_team(ledgers[1].members[0][0], 19810601));
}

TEST(Ledger, StintsHoldTheGamesFromTheirFirstDateToTheDayBeforeTheDrop) {
  const Stint stint{19810601, 19810610};
  EXPECT_FALSE(stint.holds(19810531));
  // The first day counts and the end day does not, so when one stretch ends on the day another
  // begins, that day belongs to the later one.
  EXPECT_TRUE(stint.holds(19810601));
  EXPECT_TRUE(stint.holds(19810609));
  EXPECT_FALSE(stint.holds(19810610));
  // With neither end set, a stint holds every date, however early.
  EXPECT_TRUE(Stint{}.holds(10000101));
}

}  // namespace
}  // namespace scorby
