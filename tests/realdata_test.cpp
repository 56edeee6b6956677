// The 1981 Boston home season end to end: both reports over 52 real box
// files, figure by figure, against the counts that an independent program
// took from the same play-by-play (tests/realdata-1981/README.md).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "testing/run_program.h"

namespace scorby_test {
namespace {

// Rebuilds from the expected counts the lines that both reports should print, and compares them
// with what the program printed. The suite runs the program once over the game files; the tests
// only read that shared result, so their order does not matter. CSV rows become players, the
// counts structs restate the report's layout and arithmetic, and a Cursor steps through the
// printed lines while expect_row compares. Totals are summed from the expected counts, not from
// the report.
std::string games_dir() { return source_path("tests/realdata-1981"); }

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  // getline yields no empty part after a final separator, so it is added here: "a,b," gives three
  // parts, the last one empty.
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string word; in >> word;) out.push_back(word);
  return out;
}

// One player of an expected CSV, its fields by column name.
struct Expected {
  std::map<std::string, std::string> field;
  // Throws when the column is absent or its text is no number, as in a short row, so a damaged CSV
  // fails the test instead of counting as 0.
  int count(const std::string& column) const { return std::stoi(field.at(column)); }
  std::string who() const {
    const std::string& first = field.at("first");
    return (first.empty() ? "" : first + " ") + field.at("last") + " (" + field.at("retro_id") +
           ")";
  }
};

// Players keep the order of the file, which has to be the order of the report. An empty text gives
// no players, which the tests catch by asserting the number read.
std::vector<Expected> read_expected(const std::string& name) {
  const std::vector<std::string> lines = split_lines(read_file(games_dir() + "/" + name));
  std::vector<Expected> players;
  if (lines.empty()) return players;
  const std::vector<std::string> header = split(lines[0], ',');
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    const std::vector<std::string> cells = split(lines[i], ',');
    Expected player;
    for (std::size_t c = 0; c < header.size(); ++c)
      player.field[header[c]] = c < cells.size() ? cells[c] : "";
    players.push_back(player);
  }
  return players;
}

// The players whose record keeps the visiting club's abbreviation because
// they are first named on a single-entry lineup line: retro id -> team.
std::map<std::string, std::string> single_entry_teams() {
  const std::string marker = " first appears on a single-entry lineup line; the tool stores team ";
  std::map<std::string, std::string> teams;
  for (const std::string& line : split_lines(read_file(games_dir() + "/layout-notes.txt"))) {
    const std::size_t at = line.find(marker);
    const std::size_t id_start = line.find(": ");
    if (at == std::string::npos || id_start == std::string::npos) continue;
    // The id stands between the line's first ": " and the marker: with these at 4 and 14, it
    // starts at 6 and has 14 - 4 - 2 = 8 characters.
    const std::string id = line.substr(id_start + 2, at - id_start - 2);
    teams[id] = words(line.substr(at + marker.size())).at(0);
  }
  return teams;
}

// The arguments go through C varargs, so strings must be passed as c_str(). Text beyond 255
// characters would be cut; a report line is at most 79 wide while its figures fit their columns.
template <typename... Args>
std::string format(const char* conversion, Args... args) {
  char text[256];
  std::snprintf(text, sizeof text, conversion, args...);
  return text;
}

// The reports' own single-precision rules, restated from the counts.
float average(int hits, int at_bats) {
  // No at-bats gives 0 instead of a division by zero; 6 hits in 23 at-bats give 0.261.
  return at_bats <= 0 ? 0.0f : static_cast<float>(hits) / static_cast<float>(at_bats);
}

struct Rates {
  float era;
  float ratio;
};

// Works in outs, 27 to nine innings and 3 to one. For 7 innings and 1 third, 3 earned runs and 9
// hits and walks, outs are 22, the ERA is 81 / 22 = 3.68 and the ratio 27 / 22 = 1.227.
Rates rates(int whole, int thirds, int earned, int hits_and_walks) {
  const float outs = static_cast<float>(whole * 3.0 + thirds);
  // outs is a whole number, so this tests for none. Each rate is then decided by itself: a walk
  // but no earned run gives an ERA of 0 and a ratio of 99.
  if (outs < 0.1f) return {earned != 0 ? 99.0f : 0.0f, hits_and_walks != 0 ? 99.0f : 0.0f};
  return {static_cast<float>(earned * 27.0 / outs),
          static_cast<float>(hits_and_walks * 3.0 / outs)};
}

// Names are cut out by position, not split at blanks, because a last name may hold a blank and a
// first name may be empty.
constexpr std::size_t kNameWidth = 4 + 1 + 11 + 1;  // first name, last name and their blanks

// Compares one report line with the line that the expected figures give:
// the names as one column, then each blank-separated column by name, and
// once every column agrees, the exact bytes (widths and spacing).
void expect_row(const std::string& who, const std::vector<std::string>& columns,
                const std::string& expected, const std::string& actual) {
  // substr throws when it starts past the end, so the start is held to the line's length: an empty
  // line gives no words instead of an exception.
  std::vector<std::string> want = words(expected.substr(std::min(kNameWidth, expected.size())));
  std::vector<std::string> got = words(actual.substr(std::min(kNameWidth, actual.size())));
  want.insert(want.begin(), expected.substr(0, kNameWidth));
  got.insert(got.begin(), actual.substr(0, kNameWidth));
  // With a column missing or extra, the others cannot be matched to their names, so both lines are
  // shown whole. The return also keeps got[i] below within bounds.
  if (got.size() != want.size()) {
    ADD_FAILURE() << who << ": the report line has " << got.size() << " columns, " << want.size()
                  << " expected\n  report:   \"" << actual << "\"\n  expected: \"" << expected
                  << "\"";
    return;
  }
  bool agree = true;
  for (std::size_t i = 0; i < want.size(); ++i) {
    if (got[i] == want[i]) continue;
    agree = false;
    ADD_FAILURE() << who << ": " << (i < columns.size() ? columns[i] : "?") << " is \"" << got[i]
                  << "\" in the report, \"" << want[i] << "\" expected";
  }
  // Bytes are compared only when every column matched, so a wrong figure is not reported twice and
  // a failure here is one of blanks alone.
  if (agree) {
    EXPECT_EQ(actual, expected) << who << ": spacing of the line";
  }
}

// Walks the report lines of standard output, checking the fixed ones.
struct Cursor {
  const std::vector<std::string>& lines;
  std::size_t at = 0;
  // Past the last line this gives empty text, so a report that ends early shows up as mismatches,
  // not as a read out of bounds.
  std::string next() { return at < lines.size() ? lines[at++] : std::string(); }
  void expect(const std::string& line, const char* what) { EXPECT_EQ(next(), line) << what; }
};

// As wide as a batting line; the pitching lines are 72 wide but stand between the same rules.
const std::string kHyphens(79, '-');
const std::string kEquals(79, '=');

const std::vector<std::string> kBattingColumns = {"Name", "Team", "POS", "AB", "H",  "AVG",
                                                  "HR",   "BI",   "SB",  "CS", "2B", "3B",
                                                  "R",    "E",    "SO",  "BB"};
// Built at start-up from kBattingColumns, which has to stay defined above it. words() yields
// nothing for a blank column, so 14 of the 16 names remain to match the totals line.
const std::vector<std::string> kBattingTotalsColumns = [] {
  std::vector<std::string> columns = kBattingColumns;
  columns.erase(columns.begin() + 1,
                columns.begin() + 3);  // the totals line's team and POS are blank
  return columns;
}();

std::string batting_header(const char* name, const char* team, const char* pos) {
  return format("%4.4s %-11.11s %4s %3s %3s %3s %5s %3s %3s ", "", name, team, pos, "AB", "H",
                "AVG ", "HR", "BI") +
         format("%3s %3s %3s %3s %3s %3s %3s %3s", "SB", "CS", "2B", "3B", "R", "E", "SO", "BB");
}

// Batting counts of one player, or their sums.
struct BattingCounts {
  // batting_counts fills these by position, so the two orders must change together.
  int ab = 0, h = 0, hr = 0, bi = 0, sb = 0, cs = 0, doubles = 0, triples = 0, r = 0, e = 0, so = 0,
      bb = 0;
  std::string figures() const {  // columns AB to BB
    return format("%3d %3d %4.3f %3d %3d ", ab, h, static_cast<double>(average(h, ab)), hr, bi) +
           format("%3d %3d %3d %3d %3d %3d %3d %3d", sb, cs, doubles, triples, r, e, so, bb);
  }
};

BattingCounts batting_counts(const Expected& p) {
  return {p.count("AB"), p.count("H"),  p.count("HR"), p.count("RBI"),
          p.count("SB"), p.count("CS"), p.count("2B"), p.count("3B"),
          p.count("R"),  p.count("E"),  p.count("SO"), p.count("BB")};
}

// The average is not added up: figures() works it out anew from the summed hits and at-bats.
void add(BattingCounts& sum, const BattingCounts& c) {
  sum.ab += c.ab, sum.h += c.h, sum.hr += c.hr, sum.bi += c.bi, sum.sb += c.sb, sum.cs += c.cs;
  sum.doubles += c.doubles, sum.triples += c.triples, sum.r += c.r, sum.e += c.e, sum.so += c.so;
  sum.bb += c.bb;
}

const std::vector<std::string> kPitchingColumns = {"Name", "Team", "W", "L",  "Sv",    "IP", "R",
                                                   "ER",   "ERA",  "H", "BB", "Ratio", "SO", "HR"};
const std::vector<std::string> kPitchingTotalsColumns = [] {
  std::vector<std::string> columns = kPitchingColumns;
  columns.erase(columns.begin() + 1);  // the totals line's team column is blank
  return columns;
}();

std::string pitching_header(const char* name, const char* team) {
  return format("%4.4s %-11.11s %4s %2s %2s %2s %5s %3s %3s %5s %3s %3s %6s %3s %2s", "", name,
                team, "W", "L", "Sv", "IP", "R", "ER", "ERA", "H", "BB", "Ratio", "SO", "HR");
}

// Pitching counts of one player, or their sums (thirds not yet carried).
struct PitchingCounts {
  int w = 0, l = 0, sv = 0, whole = 0, thirds = 0, r = 0, er = 0, h = 0, bb = 0, so = 0, hr = 0;
  // thirds is printed as one digit after the point, so it has to be 0 to 2 by now. A player's
  // counts come that way; the totals need their carry first.
  std::string line(const std::string& first, const std::string& last,
                   const std::string& team) const {
    const Rates rate = rates(whole, thirds, er, h + bb);
    return format("%4.4s %-11.11s %4s %2d %2d %2d %3d.%1d %3d %3d %5.2f %3d %3d %6.3f %3d %2d",
                  first.c_str(), last.c_str(), team.c_str(), w, l, sv, whole, thirds, r, er,
                  static_cast<double>(rate.era), h, bb, static_cast<double>(rate.ratio), so, hr);
  }
};

// The CSV holds outs, the report innings and thirds: 20 outs become 6 and 2, printed as 6.2. The
// values go in by position, in the field order of PitchingCounts.
PitchingCounts pitching_counts(const Expected& p) {
  const int outs = p.count("OUTS");
  return {p.count("W"),  p.count("L"), p.count("SV"), outs / 3,      outs % 3,     p.count("R"),
          p.count("ER"), p.count("H"), p.count("BB"), p.count("SO"), p.count("HR")};
}

void add(PitchingCounts& sum, const PitchingCounts& c) {
  sum.w += c.w, sum.l += c.l, sum.sv += c.sv, sum.whole += c.whole, sum.thirds += c.thirds;
  sum.r += c.r, sum.er += c.er, sum.h += c.h, sum.bb += c.bb, sum.so += c.so, sum.hr += c.hr;
}

std::string team_of(const Expected& player,
                    const std::map<std::string, std::string>& single_entry) {
  const auto kept = single_entry.find(player.field.at("retro_id"));
  return kept != single_entry.end() ? kept->second : player.field.at("team");
}

std::string progress_line() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(games_dir())) {
    if (entry.path().extension() == ".box") names.push_back(entry.path().filename().string());
  }
  // directory_iterator gives the names in no set order.
  std::sort(names.begin(), names.end());
  std::string line = "Reading ";
  // Each name is set right in 15 columns and followed by 15 backspaces, so on a terminal the next
  // one is written over it.
  for (const std::string& name : names)
    line += format("%15s", name.c_str()) + std::string(15, '\b');
  return line + "\n\n";
}

class RealGames1981 : public ::testing::Test {
 protected:
  // Runs once before the suite's first test, not before each, as one run over all the games serves
  // every test. The suite owns the result until TearDownTestSuite.
  static void SetUpTestSuite() {
    run_ = new RunResult(run_in(games_dir(), {"-b", "batters", "-p", "pitchers", "*.box"}));
  }
  static void TearDownTestSuite() {
    delete run_;
    run_ = nullptr;
  }

  // Standard output as lines, the closing form feed checked and taken off.
  static std::vector<std::string> report_lines() {
    // A copy, because the form feed is taken off and the other tests need the shared output
    // unchanged.
    std::string out = run_->out;
    EXPECT_TRUE(!out.empty() && out.back() == '\f')
        << "standard output does not end in a form feed";
    if (!out.empty() && out.back() == '\f') out.pop_back();
    return split_lines(out);
  }

  static RunResult* run_;
};

RunResult* RealGames1981::run_ = nullptr;

constexpr std::size_t kBattingReportLines = 5;  // header, hyphens, equals, totals header, totals

TEST_F(RealGames1981, RunsCleanlyWithOnlyTheProgressLineOnStandardError) {
  EXPECT_EQ(run_->status, 0);
  EXPECT_EQ(run_->err, progress_line());
  // If the notes no longer held the marker's wording, the map would be empty and team_of would
  // quietly fall back on the CSV's teams; the fixed number reveals that.
  ASSERT_EQ(single_entry_teams().size(), 2u)
      << "layout-notes.txt should name the two single-entry players";
}

TEST_F(RealGames1981, BattingReportHoldsEveryExpectedFigure) {
  const std::vector<Expected> players = read_expected("expected_batting.csv");
  ASSERT_EQ(players.size(), 203u);
  const std::vector<std::string> lines = report_lines();
  ASSERT_GE(lines.size(), players.size() + kBattingReportLines)
      << "standard output is too short for the batting report:\n"
      << run_->out;

  const std::map<std::string, std::string> single_entry = single_entry_teams();
  Cursor report{lines};
  report.expect(batting_header("Name", "Team", "POS"), "batting header");
  report.expect(kHyphens, "line under the batting header");
  BattingCounts totals;
  for (const Expected& player : players) {
    const std::string actual = report.next();
    const std::vector<std::string> columns =
        words(actual.substr(std::min(kNameWidth, actual.size())));
    // Columns here start after the names, so 0 is the team and 1 the position. The position is
    // copied as printed into the expected line, which lets the remaining columns be compared.
    const std::string pos = columns.size() > 1 ? columns[1] : "";  // positions are not in the CSV
    const BattingCounts counts = batting_counts(player);
    const std::string expected = format("%4.4s %-11.11s %4s %3s ", player.field.at("first").c_str(),
                                        player.field.at("last").c_str(),
                                        team_of(player, single_entry).c_str(), pos.c_str()) +
                                 counts.figures();
    expect_row(player.who(), kBattingColumns, expected, actual);
    add(totals, counts);
  }
  report.expect(kEquals, "line under the last batter");
  report.expect(batting_header("", "", ""), "batting totals header");
  expect_row("batting totals", kBattingTotalsColumns,
             format("%4.4s %11.11s %4s %3s ", "", "TOTALS:", "", "") + totals.figures(),
             report.next());
}

TEST_F(RealGames1981, PitchingReportHoldsEveryExpectedFigure) {
  const std::vector<Expected> pitchers = read_expected("expected_pitching.csv");
  ASSERT_EQ(pitchers.size(), 107u);
  const std::vector<std::string> lines = report_lines();
  const std::size_t batting_lines =
      read_expected("expected_batting.csv").size() + kBattingReportLines;
  // 208 batting lines, an empty line, 107 pitchers and 5 fixed lines (header, hyphens, equals,
  // totals header, totals) make 321.
  ASSERT_EQ(lines.size(), batting_lines + 1 + pitchers.size() + 5)
      << "standard output does not have the lines of both reports:\n"
      << run_->out;

  const std::map<std::string, std::string> single_entry = single_entry_teams();
  Cursor report{lines, batting_lines};
  report.expect("", "empty line before the pitching report");
  report.expect(pitching_header("Name", "Team"), "pitching header");
  report.expect(kHyphens, "line under the pitching header");
  PitchingCounts totals;
  for (const Expected& pitcher : pitchers) {
    const PitchingCounts counts = pitching_counts(pitcher);
    expect_row(pitcher.who(), kPitchingColumns,
               counts.line(pitcher.field.at("first"), pitcher.field.at("last"),
                           team_of(pitcher, single_entry)),
               report.next());
    add(totals, counts);
  }
  // 10 innings and 7 thirds become 12 and 1. The quotient has to be taken before the remainder
  // overwrites thirds.
  totals.whole += totals.thirds / 3;  // the thirds are carried once, after the last pitcher
  totals.thirds %= 3;
  report.expect(kEquals, "line under the last pitcher");
  report.expect(pitching_header("", ""), "pitching totals header");
  expect_row("pitching totals", kPitchingTotalsColumns, totals.line("", "TOTALS:", " "),
             report.next());
}

}  // namespace
}  // namespace scorby_test
