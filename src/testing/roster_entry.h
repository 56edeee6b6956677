// A roster line made from its text, for the tests that want players named
// as a roster names them.
#pragma once

#include <gtest/gtest.h>

#include "reports/roster.h"

namespace scorby_test {

inline scorby::RosterEntry roster_entry(const char* text) {
  scorby::RosterEntry entry;
  EXPECT_TRUE(scorby::roster_entry_of_text(text, entry)) << text;
  return entry;
}

}  // namespace scorby_test
