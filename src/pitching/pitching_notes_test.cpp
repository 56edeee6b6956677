/*
 * Feeds lines of game notes to parse_pitching_notes and compares what comes out: the counters
 * credited, the messages reported, the item state and the section. Both tests hand a table of
 * cases to one checker, which builds a new run with the same cast of players for each case. The
 * lines of a case share that run's item state and section, so an item opened on one line can go on
 * in the next.
 */
#include "pitching/pitching_notes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "testing/handler_run.h"
#include "testing/record_texts.h"

namespace scorby {
namespace {

using scorby_test::add_notes_cast;
using scorby_test::HandlerRun;
using scorby_test::notes_credits;

struct NotesCase {
  const char* name;
  std::vector<std::string> lines;
  // Not in order of credit: after "SO--Lee Jones BY" and "Smith." Lee Jones is credited first, yet
  // Smith is listed first. Likewise a pitcher's wp comes before his bk.
  std::string credits;
  std::string errors;
  // -1 is the state between items, which a closing period brings back. A case that ends inside an
  // item names its state, as 'K' after "SO--Smith,".
  int ex_state_after = -1;
  int section_after = kPitchingNotes;
  // Another value starts the case inside an item, so its first token is read as a name and not as
  // the start of an item.
  int ex_state_before = -1;
};

void check_cases(const std::vector<NotesCase>& cases) {
  for (const NotesCase& c : cases) {
    SCOPED_TRACE(c.name);
    HandlerRun run;
    run.game(kAmericanLeague, 0, 1);
    add_notes_cast(run.registry);
    run.ctx.notes.ex_state = c.ex_state_before;
    int section = kPitchingNotes;
    for (const std::string& text : c.lines) run.feed(parse_pitching_notes, text, section);
    EXPECT_EQ(notes_credits(run.registry), c.credits);
    EXPECT_EQ(run.take_errors(), c.errors);
    EXPECT_EQ(run.ctx.notes.ex_state, c.ex_state_after);
    EXPECT_EQ(section, c.section_after);
  }
}

// A message for a lone last name has two blanks after the colon, because the first name before the
// joining blank is empty. An entry left open at the line end is reported but still credited, and
// its item stays open: "BB--Smith" gives Smith his bb, and "Jones." on the next line gets one too.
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
  // BY is looked for from an entry's second token on. So "SO--Smith BY Lee Jones 2." credits Smith
  // with 1, then reads Lee Jones with 2 up to the period, while a BY in first place is taken into
  // the name.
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

}  // namespace
}  // namespace scorby
