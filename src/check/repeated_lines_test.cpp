#include "check/repeated_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace scorby {
namespace {

TEST(GameLines, TellALineGivenTwiceInItsGame) {
  GameLines lines;
  EXPECT_EQ(lines.repeated("Fisk  c  4 1 2 1", 10), 0);
  EXPECT_EQ(lines.repeated("Rice  lf  4 0 1 0", 11), 0);
  // The same bytes; a carriage return at the end makes no other line.
  EXPECT_EQ(lines.repeated("Rice  lf  4 0 1 0\r", 12), 11);
  EXPECT_EQ(lines.repeated("Fisk  c  4 1 2 1", 13), 10);
  // A blank more, or letters in another case, are other bytes.
  EXPECT_EQ(lines.repeated("Fisk  c   4 1 2 1", 14), 0);
  EXPECT_EQ(lines.repeated("FISK  c  4 1 2 1", 15), 0);
  EXPECT_EQ(lines.repeated("Fisk  c  4 1 2 2", 16), 0);
  EXPECT_EQ(lines.repeated("Fisk", 17), 0);
  // A line kept is found again from the first of its numbers.
  EXPECT_EQ(lines.repeated("Fisk  c   4 1 2 1", 18), 14);
  EXPECT_EQ(lines.repeated("Fisk", 19), 17);
  lines.clear();
  EXPECT_EQ(lines.repeated("Fisk  c  4 1 2 1", 20), 0);
}

// Past the first few lines most bits of the filter are set: every line
// kept is still found, and no other.
TEST(GameLines, FindEveryLineOfALongGame) {
  GameLines lines;
  for (int i = 1; i <= 300; ++i) {
    EXPECT_EQ(lines.repeated("Pitcher" + std::to_string(i) + "  1 0 0 0 0 0 0", i), 0);
  }
  for (int i = 1; i <= 300; i += 7) {
    EXPECT_EQ(lines.repeated("Pitcher" + std::to_string(i) + "  1 0 0 0 0 0 0", 1000 + i), i);
  }
}

}  // namespace
}  // namespace scorby
