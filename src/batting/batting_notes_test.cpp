/*
 * Feeds worked notes lines to parse_batting_notes and compares the credits, messages, item state
 * and section that they leave. Each case gets a new run with the same cast of batters, sets the
 * item state and hands over its lines in order. The credits of the whole registry are compared as
 * one text, so a counter raised for the wrong batter fails a case just as a missing one does.
 */
#include "batting/batting_notes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/handler_run.h"

namespace scorby {
namespace {

using scorby_test::HandlerRun;

// The batters a game knows before its notes, in list order.
void add_cast(HandlerRun& run) {
  Registry& r = run.registry;
  add_batter(r, "", "Smith", "BOS", kAmericanLeague);
  add_batter(r, "", "Jones", "BOS", kAmericanLeague);
  // Shares a last name with the Jones above: "Jones" alone credits that one, "Lee Jones" this one.
  add_batter(r, "Lee", "Jones", "TOR", kAmericanLeague);
  add_batter(r, "", "Brown", "TOR", kAmericanLeague);
  // Stands ahead of the American League's Green, so "CS--Green" shows that the game's league goes
  // before list order: the credit is expected at Green (1), not at Tom Green.
  add_batter(r, "Tom", "Green", "MON", kNationalLeague);  // first Green of the run
  add_batter(r, "", "Green", "BOS", kAmericanLeague);
  add_batter(r, "Al", "Reed", "TOR", kAmericanLeague);
  // Eighteen letters; the case with long names expects it back as "Fitzgeraldsono", its first 14.
  add_batter(r, "", "Fitzgeraldsonovich", "BOS", kAmericanLeague);
}

// Every counter the batting notes credit, for each batter that has one.
std::string credits(const Registry& registry) {
  std::string text;
  for (const Batter* b = registry.batters.head; b != nullptr; b = b->next) {
    // The order here sets the order of the counters within one batter's text, whatever order the
    // notes had.
    const struct {
      const char* name;
      std::int32_t value;
    } counters[] = {{"e", b->e},   {"2b", b->doubles}, {"3b", b->triples}, {"hr", b->hr},
                    {"s", b->sac}, {"sb", b->sb},      {"cs", b->cs},      {"sf", b->sf}};
    std::string line;
    for (const auto& c : counters) {
      if (c.value != 0) line += " " + std::string(c.name) + "=" + std::to_string(c.value);
    }
    // Batters without a credit are left out, so a case lists just those its notes touch, in
    // registry order.
    if (line.empty()) continue;
    if (!text.empty()) text += "; ";
    text += (b->first[0] != '\0' ? std::string(b->first) + " " : "") + b->last + " (" +
            std::to_string(b->league) + "):" + line;
  }
  return text;
}

struct NotesCase {
  const char* name;
  std::vector<std::string> lines;
  std::string credits;
  std::string errors;
  // -1 is the value of kBetweenItems, which a closing period leaves; a case that ends inside an
  // item must give another.
  int sp_state_after = -1;
  int section_after = kBattingNotes;
  // The last case starts from 'Q', a state that names no item, and its message shows the
  // character's code, 81.
  int sp_state_before = -1;
};

TEST(BattingNotes, CreditsAndReportsTheWorkedNotes) {
  // In "Jones 2." the number is the count, while the 33 of "Brown 2 (33)." stands in a parenthesis
  // and leaves the count at 2. "SF--Lee Jones, Big Lee Jones 2." adds 1 and then 2 to the same
  // batter, hence sf=3. In "2B--Smith HR--Jones." the lost period makes one entry of it all: Jones
  // gets a double, and no home run is counted. "SB--Smith," leaves the state at 'B', since the IP
  // line returns without changing it.
  const std::vector<NotesCase> cases = {
      {"errors with a count", {"E--Smith, Jones 2."}, "Smith (1): e=1; Jones (1): e=2", ""},
      {"number in parentheses is no count", {"SB--Brown 2 (33)."}, "Brown (1): sb=2", ""},
      {"season totals after each name",
       {"HR--Brown (12), Green (3)."},
       "Brown (1): hr=1; Green (1): hr=1",
       ""},
      {"DP and LOB are passed over", {"DP--Boston 2. LOB--Boston 7, Texas 5."}, "", ""},
      {"a name at a line end without terminator",
       {"2B--Smith", "Jones."},
       "Smith (1): 2b=1; Jones (1): 2b=1",
       "More than two names on line 1 in test.box. sp_state = 2.\n"},
      {"a comma carries the item over the line end",
       {"2B--Smith,", "Jones."},
       "Smith (1): 2b=1; Jones (1): 2b=1",
       ""},
      {"parenthesis runs over the line end",
       {"HR--Smith (12", "off Green). SB--Brown."},
       "Smith (1): hr=1; Brown (1): sb=1",
       ""},
      {"parenthesis closes in the next line's first token",
       {"HR--Smith (12", "4). SB--Brown."},
       "Smith (1): hr=1; Brown (1): sb=1",
       ""},
      {"parenthesis closes in the next line's first token, with a comma",
       {"HR--Smith (12", "4), Jones."},
       "Smith (1): hr=1; Jones (1): hr=1",
       ""},
      {"parenthesis closed with a comma goes back to the item",
       {"HR--Smith (12", "off Green), Jones (4)."},
       "Smith (1): hr=1; Jones (1): hr=1",
       ""},
      {"parenthesis closes inside the entry",
       {"HR--Smith (12 off Green), Jones."},
       "Smith (1): hr=1; Jones (1): hr=1",
       ""},
      {"parenthesis left open after a comma",
       {"HR--Smith (12, off", "Green)."},
       "Smith (1): hr=1",
       "Multi line '()' on line 1 in test.box!"},
      {"(12) alone closes nothing",
       {"HR--Smith (12) Jones.", "x (5). 2B--Jones."},
       "Smith (1): hr=1; Jones (1): 2b=1",
       ""},
      {"missing period makes the keyword a name word",
       {"2B--Smith HR--Jones."},
       "Jones (1): 2b=1",
       ""},
      {"an error by a non-batter is silent", {"E--Lopez."}, "", ""},
      {"other items report a name without a batter",
       {"2B--Lopez."},
       "",
       "Unable to find:  Lopez on line 1 in test.box.\n"},
      {"unknown name at a line end writes both messages",
       {"3B--Lopez", "Smith."},
       "Smith (1): 3b=1",
       "Unable to find:  Lopez on line 1 in test.box.\n"
       "More than two names on line 1 in test.box. sp_state = 3.\n"},
      {"one-word names: same league first, then the run's first of that name",
       {"CS--Green, Reed."},
       "Green (1): cs=1; Al Reed (1): cs=1",
       ""},
      {"first and last name; of three words the last two",
       {"SF--Lee Jones, Big Lee Jones 2."},
       "Lee Jones (1): sf=3",
       ""},
      {"a number before a name is a first name", {"S--2 Smith."}, "Smith (1): s=1", ""},
      {"lower-case keyword: passed over between items, a name word inside",
       {"hr Smith. S--Jones hr."},
       "",
       "Unable to find: Jones hr on line 1 in test.box.\n"},
      {"long names are looked up cut, reported as written",
       {"HR--Fitzgeraldsonovich, Fitzgeraldsonovichly Smithersonington."},
       "Fitzgeraldsono (1): hr=1",
       "Unable to find: Fitzgeraldsonovichly Smithersonington on line 1 in test.box.\n"},
      {"IP ends the notes and leaves the item open",
       {"SB--Smith,", "IP Brown."},
       "Smith (1): sb=1",
       "",
       'B',
       kPitchingLines},
      {"a state without a counter",
       {"Smith."},
       "",
       "Unknown sp_state: 81. Line: 1. File: test.box.\n",
       -1,
       kBattingNotes,
       'Q'},
  };
  for (const NotesCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each case, as counters and item state would otherwise carry over into the
    // next.
    HandlerRun run;
    run.game(kAmericanLeague, 0, 1);
    add_cast(run);
    run.ctx.notes.sp_state = c.sp_state_before;
    int section = kBattingNotes;
    // The section and the run's item state pass from line to line, so a second line meets what the
    // first one left.
    for (const std::string& text : c.lines) run.feed(parse_batting_notes, text, section);
    EXPECT_EQ(credits(run.registry), c.credits);
    // An empty expectation counts too: it shows that "E--Lopez." draws no message.
    EXPECT_EQ(run.take_errors(), c.errors);
    EXPECT_EQ(run.ctx.notes.sp_state, c.sp_state_after);
    EXPECT_EQ(section, c.section_after);
  }
}

}  // namespace
}  // namespace scorby
