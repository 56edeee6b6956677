/*
 * Feeds pitcher lines through the handler's own reading and compares what figures_fault says with
 * the exact text expected. The line is located by first_figure_at and parsed by
 * read_pitching_figures, so a change in either shows here as well as a change of wording. An empty
 * text stands for a line without fault.
 */
#include "check/pitcher_figures.h"

#include <gtest/gtest.h>

#include "pitching/pitching_lines.h"
#include "testing/handler_run.h"

namespace scorby {
namespace {

// The figures of a pitcher line as the pitching lines' handler reads them.
TEST(PitcherFigures, TellWhatIsWrongWithTheInningsAndFigures) {
  scorby_test::HandlerRun run;
  Pitcher gura;
  set_field(gura.last, "Gura");
  struct Case {
    const char* line;
    const char* fault;
  };
  // In the last case the extra word makes ten tokens from the innings on, one over the layout. The
  // 6 and 1 are then read as a fraction, 6 thirds or 2.0 innings, and the 3 becomes the hits.
  const Case cases[] = {
      {"Gura (W,1-0) 6 1-3 9 6 5 1 3 1", ""},
      {"Gura 7 9 6 5 1 3 1", ""},
      {"Gura 2-3 9 6 5 1 3 1", ""},
      {"Gura 6 1-3 9 6 x 1 3 1", "the ER figure \"x\" of Gura is no number: scorby counts it as 0"},
      {"Gura 6 1-3 9 6 5x 1 3 1",
       "the ER figure \"5x\" of Gura is no number: scorby counts it as 5"},
      {"Gura 6x 1-3 9 6 5 1 3 1",
       "the innings figure \"6x\" of Gura is no number: scorby counts it as 6"},
      {"Gura 7-3 9 6 5 1 3 1",
       "the innings \"7-3\" of Gura hold 7 thirds: scorby counts 2.1 innings, H 9, R 6, ER 5, BB "
       "1, SO 3, HR 1"},
      {"Gura 6 1-2 9 6 5 1 3 1",
       "the innings \"6 1-2\" of Gura are no thirds: scorby counts 6.1 innings, H 9, R 6, ER 5, BB "
       "1, SO 3, HR 1"},
      {"Gura 7 9 5 6 1 3 1", "Gura has ER 6, more than his R 5: scorby counts both"},
      {"Gura 6 1-3 9 6 5 1 3 1 Boston",
       "the line of Gura holds more words after its decision than innings and six figures: scorby "
       "reads 2.0 innings, H 3, R 9, ER 6, BB 5, SO 1, HR 3"},
  };
  for (const Case& c : cases) {
    const TokenLine& line = run.line(c.line);
    const int p = first_figure_at(line);
    EXPECT_EQ(figures_fault(line, read_pitching_figures(line, p), gura), c.fault) << c.line;
  }
}

}  // namespace
}  // namespace scorby
