// A fixture for the reports' tests: a registry filled by hand, roster files
// in a fresh directory, and the two output streams read back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "registry/league.h"
#include "registry/registry.h"
#include "testing/stream_capture.h"
#include "testing/temp_dir.h"

namespace scorby_test {

struct Printed {
  std::string out;
  std::string err;
};

class ReportTest : public ::testing::Test {
 protected:
  // Writes a roster file of these bytes; returns its path.
  std::string roster(const std::string& bytes, const std::string& name = "roster") {
    return temp_.write(name, bytes);
  }

  scorby::Batter& batter(std::string_view first, std::string_view last, std::string_view team,
                         std::uint8_t league = scorby::kAmericanLeague) {
    return *scorby::add_batter(registry_, first, last, team, league);
  }
  scorby::Pitcher& pitcher(std::string_view first, std::string_view last, std::string_view team,
                           std::uint8_t league = scorby::kAmericanLeague) {
    return *scorby::add_pitcher(registry_, first, last, team, league);
  }

  // Runs one report on the registry and a roster path.
  template <class Report>
  Printed print(Report report, const std::string& roster_path) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    report(registry_, roster_path, out, err);
    return {read_back(out), read_back(err)};
  }

  scorby::Registry registry_;
  TempDir temp_;
  const std::string dir_ = temp_.path();
};

}  // namespace scorby_test
