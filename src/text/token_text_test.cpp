/*
 * Checks name folding, the digit-led test and number parsing on fixed literals, with numbers
 * entering through number_value as they do for the handlers.
 */
#include "text/token_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace scorby {
namespace {

TEST(TokenText, Helpers) {
  EXPECT_TRUE(equals_folded("Smith", "SMITH"));
  EXPECT_TRUE(equals_folded("o'neill", "O'NEILL"));
  EXPECT_FALSE(equals_folded("caf\xe9", "CAF\xc9"));  // only a-z fold
  EXPECT_FALSE(equals_folded("Smith", "Smit"));
  EXPECT_TRUE(digit_led("2b"));
  EXPECT_FALSE(digit_led("b2"));
  EXPECT_FALSE(digit_led(""));

  struct NumberCase {
    const char* token;
    std::int32_t value;
  };
  // No row is one or two bare digits, so each falls through the inline shortcut to
  // number_value_in_full; "+7" has two characters, but its sign fails the digit test. The last row
  // shows the clamp acting before the sign, which gives -2147483647.
  for (const NumberCase& c : std::vector<NumberCase>{{"12)", 12},
                                                     {"(12)", 0},
                                                     {"", 0},
                                                     {"+7", 7},
                                                     {"-7x", -7},
                                                     {"-", 0},
                                                     {"007", 7},
                                                     {"2147483647", 2147483647},
                                                     {"999999999999999999999999999999", 2147483647},
                                                     {"-999999999999", -2147483647}}) {
    EXPECT_EQ(number_value(c.token), c.value) << c.token;
  }
}

}  // namespace
}  // namespace scorby
