/*
 * Checks that roster options applied in turn overwrite one another field by field, and that a
 * team's file names are built behind a folder.
 */
#include "command_line/roster_options.h"

#include <gtest/gtest.h>

namespace scorby {
namespace {

TEST(RosterOptions, ALaterOptionOverwritesAnEarlierOne) {
  RosterOptions rosters;
  EXPECT_TRUE(take_roster_option('t', "NYY", rosters));
  EXPECT_TRUE(take_roster_option('b', "mine", rosters));
  // The -b after -t replaces the batting file alone; pitching still comes from the team NYY.
  EXPECT_EQ(rosters.batting, "mine");
  EXPECT_EQ(rosters.pitching, "pitchers.NYY");
  EXPECT_TRUE(take_roster_option('p', "arms", rosters));
  EXPECT_TRUE(take_roster_option('t', "KC", rosters));
  EXPECT_EQ(rosters.batting, "batters.KC");
  EXPECT_EQ(rosters.pitching, "pitchers.KC");
  // A refused letter may come with a null argument, as -a does from the scanner.
  EXPECT_FALSE(take_roster_option('a', nullptr, rosters));
}

TEST(RosterOptions, ATeamsRostersInAFolder) {
  const TeamRosterFiles files = team_roster_files("leagues/al/", "Aces");
  EXPECT_EQ(files.batting, "leagues/al/batters.Aces");
  EXPECT_EQ(files.pitching, "leagues/al/pitchers.Aces");
}

}  // namespace
}  // namespace scorby
