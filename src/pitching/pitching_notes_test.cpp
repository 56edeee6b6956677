#include "pitching/pitching_notes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "batting/batting_notes.h"
#include "scan/handler_test_support.h"

namespace scorby {
namespace {

// The players a game knows before its notes, in list order.
void add_cast(HandlerRun& run) {
  Registry& r = run.registry;
  const ScanContext& ctx = run.ctx;
  for (const char* last : {"Smith", "Jones", "Green", "Brown"}) {
    add_batter(r, ctx, "", last, "BOS", kAmericanLeague);
  }
  add_batter(r, ctx, "Lee", "Jones", "TOR", kAmericanLeague);
  add_pitcher(r, ctx, "", "Brown", "BOS", kAmericanLeague);
  add_pitcher(r, ctx, "Tom", "White", "BOS", kAmericanLeague);
  add_pitcher(r, ctx, "", "White", "MON", kNationalLeague);
  add_pitcher(r, ctx, "", "Fitzgeraldsonovich", "TOR", kAmericanLeague);
}

template <class Record>
std::string record_name(const Record& p) {
  return (p.first[0] != '\0' ? std::string(p.first) + " " : "") + p.last;
}

// Every counter that notes credit, for each player that has one.
std::string credits(const Registry& registry) {
  std::string text;
  const auto add = [&text](const std::string& who, const char* name, std::int32_t value) {
    if (value == 0) return;
    if (!text.empty()) text += "; ";
    text += who + ": " + name + "=" + std::to_string(value);
  };
  for (const Batter* b = registry.batters.head; b != nullptr; b = b->next) {
    add(record_name(*b), "so", b->so);
    add(record_name(*b), "bb", b->bb);
    add(record_name(*b), "pb", b->pb);
    // The batting notes' counters, for the runs that go through both handlers.
    add(record_name(*b), "2b", b->doubles);
    add(record_name(*b), "hr", b->hr);
    add(record_name(*b), "sb", b->sb);
  }
  for (const Pitcher* p = registry.pitchers.head; p != nullptr; p = p->next) {
    add("pitcher " + record_name(*p), "wp", p->wp);
    add("pitcher " + record_name(*p), "bk", p->bk);
  }
  return text;
}

struct NotesCase {
  const char* name;
  std::vector<std::string> lines;
  std::string credits;
  std::string errors;
  int ex_state_after = -1;
  int section_after = kPitchingNotes;
  int ex_state_before = -1;
};

void check_cases(const std::vector<NotesCase>& cases) {
  for (const NotesCase& c : cases) {
    SCOPED_TRACE(c.name);
    HandlerRun run;
    run.game(kAmericanLeague, 0, 1);
    add_cast(run);
    run.ctx.ex_state = c.ex_state_before;
    int section = kPitchingNotes;
    for (const std::string& text : c.lines) run.feed(parse_pitching_notes, text, section);
    EXPECT_EQ(credits(run.registry), c.credits);
    EXPECT_EQ(run.take_errors(), c.errors);
    EXPECT_EQ(run.ctx.ex_state, c.ex_state_after);
    EXPECT_EQ(section, c.section_after);
  }
}

TEST(PitchingNotes, CreditsAndReportsTheWorkedNotes) {
  check_cases({
      {"strikeouts with counts, then a wild pitch",
       {"SO--Smith 2, Lee Jones. WP--Brown."},
       "Smith: so=2; Lee Jones: so=1; pitcher Brown: wp=1",
       ""},
      {"balk and wild pitch credit their own counters",
       {"BALK--Brown. WP--Brown 2."},
       "pitcher Brown: wp=2; pitcher Brown: bk=1",
       ""},
      {"passed ball credits a batter", {"PB--Green."}, "Green: pb=1", ""},
      {"no last-name fallback for pitchers",
       {"WP--White."},
       "",
       "Unable to find:  White on line 1 in test.box.\n"},
      {"a name at a line end without terminator",
       {"BB--Smith", "Jones."},
       "Smith: bb=1; Jones: bb=1",
       "Name on more one line on line 1 in test.box. ex_state = B.\n"},
      {"a comma carries the item over the line end",
       {"BB--Smith,", "Jones."},
       "Smith: bb=1; Jones: bb=1",
       ""},
      {"missing period makes the keyword a name word",
       {"SO--Smith 2 BB--Jones."},
       "Jones: so=2",
       ""},
      {"other letter case is no keyword",
       {"Balk--Brown. BB--Smith Balk."},
       "",
       "Unable to find: Smith Balk on line 1 in test.box.\n"},
      {"an initial with a period ends the entry",
       {"BB--J. Smith."},
       "",
       "Unable to find:  J on line 1 in test.box.\n"},
      {"the later of two counts", {"SO--Smith 1 2, Jones."}, "Smith: so=2; Jones: so=1", ""},
      {"a number before a name is a first name", {"SO--2 Smith."}, "Smith: so=1", ""},
      {"a label ending with a colon starts no entry; inside one it is a name word",
       {"SO--Home\\: Lopez, Green Jones\\: 2."},
       "",
       "Unable to find:  Lopez on line 1 in test.box.\n"
       "Unable to find: Green Jones: on line 1 in test.box.\n"},
      {"names are held to the record width, in the message too",
       {"WP--Fitzgeraldsonovich. SO--Abcdefghijklmnopq Rstuvwxyzabcdefgh."},
       "pitcher Fitzgeraldsono: wp=1",
       "Unable to find: Abcdefghijklmn Rstuvwxyzabcde on line 1 in test.box.\n"},
      {"UMPIRES ends the notes and leaves the item open",
       {"SO--Smith,", "UMPIRES--Home, Jones."},
       "Smith: so=1",
       "",
       'K',
       kTeamLine},
      {"Umpires in other letter case keeps the scan in the notes",
       {"Umpires--Home, Jones."},
       "",
       ""},
      {"a state without a counter",
       {"Smith."},
       "",
       "Unknown ex_state: 81. Line: 1. File: test.box.\n",
       -1,
       kPitchingNotes,
       'Q'},
  });
}

// "BY" inside an entry ends it before itself and keeps the item open.
TEST(PitchingNotes, ByEndsAnEntryAndKeepsTheItemOpen) {
  check_cases({
      {"the name before BY, then the next name of the item",
       {"SO--Smith BY Lee Jones 2."},
       "Smith: so=1; Lee Jones: so=2",
       ""},
      {"the count before BY stays with its name",
       {"BB--Smith 3 BY Jones."},
       "Smith: bb=3; Jones: bb=1",
       ""},
      {"BY at the end of a line carries the item without a message",
       {"SO--Lee Jones BY", "Smith."},
       "Smith: so=1; Lee Jones: so=1",
       ""},
      {"an entry's first token is never BY's end", {"BB--BY Smith."}, "Smith: bb=1", ""},
      {"only upper-case BY", {"SO--Green by Jones."}, "Jones: so=1", ""},
  });
}

std::string make_dir() {
  char pattern[] = "/tmp/scorby_notes_XXXXXX";
  const char* dir = mkdtemp(pattern);
  EXPECT_NE(dir, nullptr);
  return dir != nullptr ? dir : "";
}

void write_text(const std::string& path, const std::string& text) {
  std::FILE* f = std::fopen(path.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs(text.c_str(), f);
  std::fclose(f);
}

// Both notes states belong to the run: an item or a parenthesis left open
// at the end of one game's notes goes on in the next game's, in the same
// box file or the next.
TEST(NotesStates, CarryAcrossGamesAndBoxFiles) {
  const std::string dir = make_dir();
  const std::string first = dir + "/a.box", second = dir + "/b.box";
  write_text(first,
             "AMERICAN LEAGUE\n"
             "Toronto 3 at Boston 5\n"
             "TOTALS 30 3 8 3 TOTALS 31 5 9 5\n"
             "Boston 000 000 005 - 5\n"
             "2B--Smith\n"          // line 5: item open, with a message
             "IP\n"
             "A--35,154. SO--Jones\n"  // line 7: item open, with a message
             "UMPIRES--Home, X.\n"
             "Toronto 1 at Boston 2\n"
             "TOTALS\n"
             "Boston 000 000 002 - 2\n"
             "Jones. HR--Green (12\n"  // the double goes on; a parenthesis opens
             "IP\n"
             "BB--Lee Smith 1,\n"   // still the strikeouts: BB is a name word
             "UMPIRES\n");
  write_text(second,
             "AMERICAN LEAGUE\n"
             "Toronto 3 at Boston 5\n"
             "TOTALS\n"
             "Boston 000\n"
             "off Brown). SB--Lee Jones.\n"
             "IP\n"
             "Brown.\n"
             "UMPIRES\n");

  HandlerRun run;
  add_cast(run);
  EXPECT_EQ(parse_data(run.ctx, first), 1);
  EXPECT_EQ(run.ctx.sp_state, kInParenthesis);
  EXPECT_EQ(run.ctx.ex_state, 'K');
  EXPECT_EQ(parse_data(run.ctx, second), 1);

  EXPECT_EQ(credits(run.registry),
            "Smith: so=1; Smith: 2b=1; Jones: so=1; Jones: 2b=1; Green: hr=1; Brown: so=1; "
            "Lee Jones: sb=1");
  const std::string back(15, '\b');
  EXPECT_EQ(run.take_errors(), "          a.box" + back +
                                   "More than two names on line 5 in " + first +
                                   ". sp_state = 2.\n"
                                   "Name on more one line on line 7 in " + first +
                                   ". ex_state = K.\n"
                                   "          b.box" + back);
  EXPECT_EQ(run.ctx.sp_state, -1);
  EXPECT_EQ(run.ctx.ex_state, -1);

  std::remove(first.c_str());
  std::remove(second.c_str());
  rmdir(dir.c_str());
}

}  // namespace
}  // namespace scorby
