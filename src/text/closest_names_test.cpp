/*
 * Holds edit_distance to fixed results in both argument orders, then holds one_edit_apart to
 * edit_distance over every ordered pair of a word list, each word with itself included.
 */
#include "text/closest_names.h"

#include <gtest/gtest.h>

namespace scorby {
namespace {

TEST(EditDistance, CountsInsertionsDeletionsAndReplacementsWithoutCase) {
  struct Case {
    const char* a;
    const char* b;
    int distance;
  };
  // Two swapped neighbours cost two replacements, so Torotno is 2 from Toronto.
  const Case cases[] = {
      {"", "", 0},
      {"Seattle", "Seattle", 0},
      {"Seatle", "Seattle", 1},
      {"St. Louis", "St Louis", 1},
      {"SEATTLE", "seattle", 0},
      {"Torotno", "Toronto", 2},
      {"", "Boston", 6},
      {"Kansas Cty", "Kansas City", 1},
      {"Oakland", "Detroit", 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(edit_distance(c.a, c.b), c.distance) << c.a << " / " << c.b;
    EXPECT_EQ(edit_distance(c.b, c.a), c.distance) << c.b << " / " << c.a;
  }
}

// One pass tells what the table of distances tells: at most one edit.
TEST(OneEditApart, AgreesWithTheEditDistance) {
  // Quarry with a letter dropped, replaced, doubled or swapped, at the ends and inside, so the
  // pairs fall on both sides of the limit of one edit.
  const char* const words[] = {"",        "a",       "Quarry",  "Quary",    "Quarrx",
                               "quarry",  "Quarrry", "Quarr",   "uarry",    "Qaurry",
                               "Pellham", "Pelham",  "Pellhma", "Zalyiert", "Zallyiert"};
  for (const char* a : words) {
    for (const char* b : words) {
      EXPECT_EQ(one_edit_apart(a, b), edit_distance(a, b) <= 1) << a << " / " << b;
    }
  }
}

}  // namespace
}  // namespace scorby
