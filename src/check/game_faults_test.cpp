#include "check/game_faults.h"

#include <gtest/gtest.h>

#include "testing/handler_run.h"

namespace scorby {
namespace {

// The earliest fault of the side and scope asked, a fault of both sides
// answering for either.
TEST(GameFaults, NameTheEarliestFaultThatUpsetsTheFigures) {
  GameFaults faults;
  EXPECT_EQ(cause_of(faults, 0, kAllFigures), 0);
  note_fault(faults, 30, 1, kPitchedFigures);
  note_fault(faults, 12, 0, kEntryFigures);
  note_fault(faults, 22, kBothSides, kNotedFigures);
  EXPECT_EQ(cause_of(faults, 0, kEntryFigures), 12);
  EXPECT_EQ(cause_of(faults, 1, kEntryFigures), 0);
  EXPECT_EQ(cause_of(faults, 1, kPitchedFigures | kNotedFigures), 22);
  EXPECT_EQ(cause_of(faults, kBothSides, kPitchedFigures), 30);
  EXPECT_EQ(cause_of(faults, 0, kDecisions), 0);
  EXPECT_EQ(earlier_cause(0, 7), 7);
  EXPECT_EQ(earlier_cause(9, 7), 7);
  faults.clear();
  EXPECT_EQ(cause_of(faults, 0, kAllFigures), 0);
}

// Names lost by a fault: the same name, or one a byte away when long; a
// derailment loses every name after it.
TEST(GameFaults, NameTheFaultThatLostANameOfTheNotes) {
  scorby_test::HandlerRun run;
  GameFaults faults;
  note_lost_words(faults, 6, run.line("Pellham cf 10 1 2 0 Quarry, ss 3 1 1 0"), 1, 11,
                  LostPlayers::kBatters);
  EXPECT_EQ(cause_of_name(faults, "quarry", LostPlayers::kBatters), 6);
  EXPECT_EQ(cause_of_name(faults, "Pelham", LostPlayers::kBatters), 6);
  EXPECT_EQ(cause_of_name(faults, "Pellham", LostPlayers::kPitchers), 0);
  EXPECT_EQ(cause_of_name(faults, "cf", LostPlayers::kBatters), 6);
  EXPECT_EQ(cause_of_name(faults, "ct", LostPlayers::kBatters), 0);  // short: exact only
  EXPECT_EQ(cause_of_name(faults, "10", LostPlayers::kBatters), 0);  // figures are no names
  note_derailment(faults, 25, kPitchedFigures);
  EXPECT_EQ(cause_of_name(faults, "Okafor", LostPlayers::kPitchers), 25);
  EXPECT_EQ(cause_of_name(faults, "Pellham", LostPlayers::kBatters), 6);
  EXPECT_EQ(cause_of(faults, 0, kPitchedFigures), 25);
}

}  // namespace
}  // namespace scorby
