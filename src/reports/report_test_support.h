// Test support for the reports: a registry filled by hand, roster files in
// a fresh directory, and the two output streams read back.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "scan/handler_test_support.h"

namespace scorby {

struct Printed {
  std::string out;
  std::string err;
};

class ReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string templ = (std::filesystem::temp_directory_path() / "scorby-reports-XXXXXX").string();
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    dir_ = templ;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Writes a roster file of these bytes; returns its path.
  std::string roster(const std::string& bytes, const std::string& name = "roster") {
    const std::string path = dir_ + "/" + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
  }

  Batter& batter(std::string_view first, std::string_view last, std::string_view team,
                 std::uint8_t league = kAmericanLeague) {
    return *add_batter(run_.registry, run_.ctx, first, last, team, league);
  }
  Pitcher& pitcher(std::string_view first, std::string_view last, std::string_view team,
                   std::uint8_t league = kAmericanLeague) {
    return *add_pitcher(run_.registry, run_.ctx, first, last, team, league);
  }

  // Runs one report on the registry and a roster path.
  template <class Report>
  Printed print(Report report, const std::string& roster_path) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    report(run_.registry, roster_path, out, err);
    return {read_back(out), read_back(err)};
  }

  HandlerRun run_;
  std::string dir_;
};

}  // namespace scorby
