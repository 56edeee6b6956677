// Hostile box files end to end: whatever a bad file holds, the run goes
// on, the bad lines are reported or passed over, and the figures of the
// good lines, in the bad file and in the good file beside it, are intact.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "testing/good_game.h"
#include "testing/run_program.h"
#include "testing/temp_dir.h"

namespace scorby_test {
namespace {

// Lines of the full listing, as it prints them.
const std::string kGoodBatters = kGoodGameBatters;
const std::string kGoodPitchers = kGoodGamePitchers;
const std::string kSingleton = "             Singleton     BAL    dh   4   0   1   1\n";
const std::string kParrish = "             Parrish       DET     c   4   1   1   2\n";
const std::string kFlanagan = "     Flanagan     BAL  0  1  0  8.0   2   2   1   1   3  1\n";

// A second game, Baltimore at Detroit, with room for bad lines after the
// first lineup line (line 3) and after the last pitcher line. The lineup
// line after the inserted lines cannot be read, and its message shows
// that the lines were counted.
std::string bad_game(const std::string& lineup_insert, const std::string& pitching_insert = "") {
  return "AMERICAN LEAGUE\n"
         "Baltimore 1 at Detroit 2\n"
         "Murray          1b  4  1  2  1   Trammell        ss  4  1  1  0\n" +
         lineup_insert +
         "Probe Name Here x y z\n"
         "TOTALS              4  1  2  1   TOTALS              4  1  1  0\n"
         "Baltimore     000 000 001 - 1\n"
         "Detroit       000 100 01x - 2\n"
         "2B--Murray.\n"
         "                    IP  H  R ER BB SO HR\n"
         "Baltimore\n"
         "Flanagan (L,0-1)      8  1  2  2  1  3  1\n"
         "Detroit\n"
         "Morris (W,1-0)        9  2  1  1  0  5  0\n" +
         pitching_insert +
         "SO--Murray. BB--Trammell.\n"
         "UMPIRES--Home, Kaiser.\n";
}

std::string probe_message(int line) {
  return "Unknown lineup name on line " + std::to_string(line) + " in bad.box: Probe Name Here.\n";
}

// The records of the bad game's lines that stay good.
const std::string kBadBatters =
    "             Murray        BAL    1b   4   1   2   1\n"
    "             Trammell      DET    ss   4   1   1   0\n";
const std::string kBadPitchers =
    kFlanagan + "     Morris       DET  1  0  0  9.0   1   1   2   0   5  0\n";

class HostileInput : public ::testing::Test {
 protected:
  void SetUp() override { write_file(dir_ + "/good.box", kGoodGame); }
  RunResult run(const std::vector<std::string>& args) { return run_in(dir_, args); }
  TempDir temp_;
  std::string dir_ = temp_.path();
};

TEST_F(HostileInput, TheGoodGameAloneIsReadWithoutADiagnostic) {
  const RunResult r = run({"-a", "good.box"});
  EXPECT_EQ(r.err, "Reading " + progress("good.box") + "\n\n");
  EXPECT_EQ(r.out, kGoodBatters + kGoodPitchers + "\f");
  EXPECT_EQ(r.status, 0);
}

struct BadFile {
  const char* what;
  std::string bytes;
  std::string diagnostics;  // what bad.box writes after its progress
  std::string batters;      // the records that bad.box adds, in order
  std::string pitchers;
};

// Byte strings that hold NUL bytes need their length.
std::string bytes_of(const char* text, std::size_t size) { return std::string(text, size); }

std::string high_bytes() {
  std::string all;
  for (int c = 0x80; c <= 0xFF; ++c) all += static_cast<char>(c);
  return all;
}

std::vector<BadFile> bad_files() {
  std::vector<BadFile> files;
  files.push_back({"an empty file", "", "", "", ""});
  files.push_back({"NUL bytes only", std::string(5000, '\0'), "", "", ""});
  files.push_back({"NUL bytes on lines of their own and before a game",
                   bytes_of("\0\0\n\0\n", 5) + bad_game(bytes_of("\0Lost 1b 1 1 1 1\n", 17)),
                   probe_message(7), kBadBatters, kBadPitchers});

  // 1 MiB and more on one line: its first 98 characters are read, cutting
  // the last figure of the second entry to its first digit.
  {
    std::string line = "Singleton       dh  4  0  1  1   Parrish          c  4  1  1  ";
    line += std::string(97 - line.size(), ' ') + "2";
    line += std::string(1100000, '5') + "\n";
    files.push_back({"a line of more than 1 MiB", bad_game(line), probe_message(5),
                     kBadBatters + kSingleton + kParrish, kBadPitchers});
  }
  {
    std::string line = "Singleton dh 4 0 1 1 Parrish c 4 1 1 2";
    for (int i = 0; i < 100000; ++i) line += " 9";
    files.push_back({"a line of 100,000 tokens", bad_game(line + "\n"), probe_message(5),
                     kBadBatters + kSingleton + kParrish, kBadPitchers});
  }
  {
    // High bytes are ordinary characters: two names of 16 of them, kept to
    // 14, and the run of all 128 as a single token.
    const std::string all = high_bytes();
    const std::string name1 = all.substr(0, 16), name2 = all.substr(112, 16);
    const std::string insert = name1 + " 1b 4 0 1 0 " + name2 + " ss 3 0 0 0\n" + all + "\n";
    files.push_back({"bytes 0x80 to 0xFF", bad_game(insert), probe_message(6),
                     kBadBatters +
                         "             \x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8a\x8b\x8c\x8d"
                         "  BAL    1b   4   0   1   0\n"
                         "             \xf0\xf1\xf2\xf3\xf4\xf5\xf6\xf7\xf8\xf9\xfa\xfb\xfc\xfd"
                         "  DET    ss   3   0   0   0\n",
                     kBadPitchers});
  }
  // A carriage return is dropped wherever it stands, so two lines joined
  // by one alone become one line: "1Parrish" is the first entry's last
  // figure, and the second entry is a batter named c at position 4.
  files.push_back(
      {"carriage returns without line feeds",
       bad_game("Singleton dh 4 0 1 1\rParrish c 4 1 1 2\n\r\r\r\n"), probe_message(6),
       kBadBatters + kSingleton + "             c             DET     4   1   1   2   0\n",
       kBadPitchers});
  files.push_back({"a file of carriage returns only", std::string(3000, '\r'), "", "", ""});
  // A byte 26 ends the data in the middle of a line.
  files.push_back(
      {"a byte 26 in the middle", bad_game("Singleton dh 4 0 1 1 Parrish c 4 1\x1a 1 2\n"), "",
       kBadBatters + kSingleton + "             Parrish       DET     c   4   1   0   0\n", ""});
  // Figures of 30 digits stick at the counters' limit and stay there.
  files.push_back({"numbers of 30 digits",
                   bad_game("Singleton dh 4 0 1 999999999999999999999999999999\n"
                            "Singleton dh 4 0 1 5 Parrish c 4 123456789012345678901234567890 1 2\n",
                            "Underwood 999999999999999999999999999999 0 0 0 0 0 0\n"
                            "Underwood 1 0 0 0 0 0 0\n"
                            "Lopez 123456789012345678901234567890-3 0 0 0 0 1 0\n"),
                   probe_message(6),
                   kBadBatters + "             Singleton     BAL    dh   8   0   2 2147483647\n" +
                       "             Parrish       DET     c   4 2147483647   1   2\n",
                   kBadPitchers +
                       "     Underwood    DET  0  0  0 2147483647.0   0   0   0   0   0  0\n" +
                       "     Lopez        DET  0  0  0 715827882.1   0   0   0   0   1  0\n"});
  // The first entry of a line of one-digit tokens has a one-word name.
  files.push_back({"a lineup line of 20 one-digit tokens",
                   bad_game("1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0\n"), probe_message(5),
                   kBadBatters + "             1             BAL     2   3   4   5   6\n" +
                       "             7             DET     8   9   0   1   2\n",
                   kBadPitchers});
  return files;
}

TEST_F(HostileInput, BadFileAfterAGoodOne) {
  for (const BadFile& bad : bad_files()) {
    SCOPED_TRACE(bad.what);
    write_file(dir_ + "/bad.box", bad.bytes);
    const RunResult r = run({"-a", "good.box", "bad.box"});
    EXPECT_EQ(r.err,
              "Reading " + progress("good.box") + progress("bad.box") + bad.diagnostics + "\n\n");
    EXPECT_EQ(r.out, kGoodBatters + bad.batters + kGoodPitchers + bad.pitchers + "\f");
    EXPECT_EQ(r.status, 0);
  }
}

// The same game cut short in each section, then the good game: the lines
// before the cut count, and what the cut leaves open (an item of the
// notes) goes on into the good file without harm.
TEST_F(HostileInput, BoxFileThatEndsInsideEachSection) {
  const std::vector<std::string> lines = {
      "AMERICAN LEAGUE",                                                  // 1: to 6
      "Baltimore 1 at Detroit 2",                                         // 2: to 1
      "Murray          1b  4  1  2  1   Trammell        ss  4  1  1  0",  // 3
      "TOTALS              4  1  2  1   TOTALS              4  1  1  0",  // 4: to 5
      "Baltimore     000 000 001 - 1",                                    // 5
      "Detroit       000 100 01x - 2",                                    // 6: to 2
      "2B--Murray",                                                       // 7
      "                    IP  H  R ER BB SO HR",                         // 8: to 3
      "Baltimore",                                                        // 9
      "Flanagan (L,0-1)      8  1  2  2  1  3  1",                        // 10
      "SO--Murray 2, Trammell",                                           // 11: to 4
  };
  const std::string batters = kBadBatters;
  const std::string flanagan = kFlanagan;
  const std::string open_double = "More than two names on line 7 in bad.box. sp_state = 2.\n";
  struct Cut {
    std::size_t lines;
    const char* section;
    std::string diagnostics, batters, pitchers;
  };
  const std::vector<Cut> cuts = {
      {1, "team line", "", "", ""},
      {2, "batting lines, before any lineup", "", "", ""},
      {3, "batting lines", "", batters, ""},
      {5, "line score", "", batters, ""},
      {7, "batting notes, inside an item", open_double, batters, ""},
      {9, "pitching lines, after a heading", open_double, batters, ""},
      {10, "pitching lines", open_double, batters, flanagan},
      {11, "pitching notes, inside an item",
       open_double + "Name on more one line on line 11 in bad.box. ex_state = K.\n", batters,
       flanagan},
  };
  write_file(dir_ + "/heading.box", "No league heading here\n");
  RunResult r = run({"-a", "heading.box", "good.box"});
  EXPECT_EQ(r.err, "Reading " + progress("heading.box") + progress("good.box") + "\n\n");
  EXPECT_EQ(r.out, kGoodBatters + kGoodPitchers + "\f");

  for (const Cut& cut : cuts) {
    SCOPED_TRACE(cut.section);
    std::string text;
    for (std::size_t i = 0; i < cut.lines; ++i) text += lines[i] + "\n";
    write_file(dir_ + "/bad.box", text);
    r = run({"-a", "bad.box", "good.box"});
    EXPECT_EQ(r.err,
              "Reading " + progress("bad.box") + cut.diagnostics + progress("good.box") + "\n\n");
    EXPECT_EQ(r.out, cut.batters + kGoodBatters + cut.pitchers + kGoodPitchers + "\f");
    EXPECT_EQ(r.status, 0);
  }
}

// Items that run on over many lines, a parenthesis that never closes, and
// pitching notes without an umpires line; the good game read after it
// still counts in full.
TEST_F(HostileInput, NotesWhoseItemsNeverEnd) {
  write_file(dir_ + "/bad.box",
             "AMERICAN LEAGUE\n"
             "Baltimore 1 at Detroit 2\n"
             "Murray          1b  4  1  2  1   Trammell        ss  4  1  1  0\n"
             "TOTALS              4  1  2  1   TOTALS              4  1  1  0\n"
             "Detroit       000 100 01x - 2\n"
             "2B--Murray, Trammell,\n"
             "Murray, Trammell,\n"
             "HR--Murray (12\n"
             "off Flanagan, who never closes\n"
             "Murray, Trammell, Murray\n"
             "                    IP  H  R ER BB SO HR\n"
             "Baltimore\n"
             "Flanagan (L,0-1)      8  1  2  2  1  3  1\n"
             "SO--Murray 2, Trammell, Murray,\n"
             "Trammell, Murray, Trammell,\n"
             "Murray Trammell\n");
  const RunResult r = run({"-a", "good.box", "bad.box", "good.box"});
  EXPECT_EQ(r.err, "Reading " + progress("good.box") + progress("bad.box") +
                       "Multi line '()' on line 9 in bad.box!" +
                       "Name on more one line on line 16 in bad.box. ex_state = K.\n" +
                       progress("good.box") + "\n\n");
  const std::string twice_batters =
      "             Garcia        TOR    2b   8   2   4   0\n"
      "             Remy          BOS    2b   8   4   4   2\n"
      "       Lloyd Moseby        TOR    cf   8   0   2   4\n"
      "             Rice          BOS    lf   6   2   2   4\n";
  const std::string twice_pitchers =
      "     Stieb        TOR  0  2  0 16.0  10   8   6   4  12  2\n"
      "     Torrez       BOS  2  0  0 18.0   6   6   6   2   8  0\n";
  EXPECT_EQ(r.out, twice_batters + kBadBatters + twice_pitchers + kFlanagan + "\f");
  EXPECT_EQ(r.status, 0);

  // What the notes credited: every name of the endless items, in either
  // notes, and the good game's notes in full both times.
  write_file(dir_ + "/batters", "Murray AL\nTrammell\nGarcia\nRice\n");
  const RunResult report = run({"-p", "none", "good.box", "bad.box", "good.box"});
  EXPECT_EQ(
      report.out,
      "     Name        Team POS  AB   H  AVG   HR  BI  SB  CS  2B  3B   R   E  SO  BB\n" +
          std::string(79, '-') + "\n" +
          "     Murray       BAL  1b   4   2 0.500   0   1   0   0   3   0   1   0   4   0\n"
          "     Trammell     DET  ss   4   1 0.250   0   0   0   0   2   0   1   0   4   0\n"
          "     Garcia       TOR  2b   8   4 0.500   0   0   0   0   0   0   2   2   2   0\n"
          "     Rice         BOS  lf   6   2 0.333   2   4   0   0   0   0   2   0   4   0\n" +
          std::string(79, '=') + "\n" +
          "                           AB   H  AVG   HR  BI  SB  CS  2B  3B   R   E  SO  BB\n"
          "         TOTALS:           22   9 0.409   2   5   0   0   5   0   6   2  14   0\n"
          "\f");
  EXPECT_EQ(report.err, "Reading " + progress("good.box") + progress("bad.box") +
                            "Multi line '()' on line 9 in bad.box!" +
                            "Name on more one line on line 16 in bad.box. ex_state = K.\n" +
                            progress("good.box") + "\n\nUnable to open pitcher file none.\n");
  EXPECT_EQ(report.status, 0);
}

// A directory or a dangling link named as a box file cannot be opened and
// ends the run; a wildcard passes both over.
TEST_F(HostileInput, DirectoryAndDanglingLink) {
  mkdir((dir_ + "/dir.box").c_str(), 0755);
  ASSERT_EQ(symlink("nowhere", (dir_ + "/dangling.box").c_str()), 0);

  struct Plain {
    const char* name;
    const char* reason;
  };
  for (const Plain& plain :
       {Plain{"dir.box", "Is a directory"}, Plain{"dangling.box", "No such file or directory"}}) {
    SCOPED_TRACE(plain.name);
    const RunResult r = run({"-a", "good.box", plain.name, "good.box"});
    EXPECT_EQ(r.err, "Reading " + progress("good.box") + "\n!ERROR! Unable to open file " +
                         plain.name + " because\n!ERROR! parse_data: " + plain.reason + "\n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.status, 1);
  }

  const RunResult r = run({"-a", "d*.box", "good.box"});
  EXPECT_EQ(r.err, "Reading " + progress("good.box") + "\n\n");
  EXPECT_EQ(r.out, kGoodBatters + kGoodPitchers + "\f");
  EXPECT_EQ(r.status, 0);
}

}  // namespace
}  // namespace scorby_test
