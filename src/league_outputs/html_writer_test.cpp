/*
 * Feeds html_text a table of inputs with their exact outputs, then checks through a captured
 * stream that the printing functions write text escaped in the same way. The cases cover character
 * references, conversion to UTF-8 and replacement by U+FFFD.
 */
#include "league_outputs/html_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/stream_capture.h"

namespace scorby {
namespace {

struct HtmlCase {
  // Printed when a case fails, as the bytes alone would be hard to tell apart.
  const char* what;
  std::string text;
  std::string html;
};

TEST(HtmlWriter, EscapesMarkupWritesUtf8AndReplacesWhatHtmlCannotHold) {
  const std::vector<HtmlCase> cases = {
      {"plain", "Larks", "Larks"},
      {"empty", "", ""},
      {"markup", "<b>&\"O'Neil\"</b>", "&lt;b&gt;&amp;&quot;O&#39;Neil&quot;&lt;/b&gt;"},
      {"a reference is text", "&amp;", "&amp;amp;"},
      {"Latin-1 as in the CSV", "Mu\xF1oz", "Mu\xC3\xB1oz"},
      {"UTF-8 kept", "\xE2\x82\xAC\xF0\x9F\x98\x80", "\xE2\x82\xAC\xF0\x9F\x98\x80"},
      {"white space kept", "a\tb\fc", "a\tb\fc"},
      {"a C0 control", "a\x01z", "a\xEF\xBF\xBDz"},
      {"DEL", "\x7F", "\xEF\xBF\xBD"},
      {"a C1 control as Latin-1", "\x92", "\xEF\xBF\xBD"},
      {"a C1 control in UTF-8", "\xC2\x85", "\xEF\xBF\xBD"},
      {"a noncharacter", "\xEF\xBF\xBE", "\xEF\xBF\xBD"},
      {"a noncharacter of a plane", "\xF0\x9F\xBF\xBF", "\xEF\xBF\xBD"},
      {"the noncharacters' block", "\xEF\xB7\x90", "\xEF\xBF\xBD"},
      {"beside the block", "\xEF\xB7\xB0", "\xEF\xB7\xB0"},
  };
  // The cases beside a limit matter most: the noncharacters' block ends at U+FDEF, so U+FDF0 must
  // come through unchanged.
  for (const HtmlCase& c : cases) EXPECT_EQ(html_text(c.text), c.html) << c.what;
}

// The element's text escaped as html_text escapes it; its markup as given.
TEST(HtmlWriter, ElementsEscapeTheirTextAlone) {
  scorby_test::CapturedStream out;
  print_element("td", "<a&b>", out.get(), " class=\"name\" colspan=\"3\"");
  // Empty text still gets both tags, and attributes left out add no blank after the tag's name.
  print_element("th", "", out.get());
  print_html_text("O'Neil\x01", out.get());
  EXPECT_EQ(out.take(),
            "<td class=\"name\" colspan=\"3\">&lt;a&amp;b&gt;</td><th></th>O&#39;Neil\xEF\xBF\xBD");
}

}  // namespace
}  // namespace scorby
