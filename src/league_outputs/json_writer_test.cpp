/*
 * Checks json_string against fixed answers and against a simpler escaper, then the layout of one
 * small document in full. Both escapers call utf8_text, so comparing them tests only the escaping
 * and the copying of runs; the conversion to UTF-8 rests on the table's own cases.
 */
#include "league_outputs/json_writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "testing/stream_capture.h"
#include "text/utf8_text.h"

namespace scorby {
namespace {

// The plain version: a byte at a time, every control character as \u00XX.
std::string plain_json_string(std::string_view text) {
  std::string json = "\"";
  for (const char c : utf8_text(text)) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (c == '\n') {
      json += "\\n";
    } else if (c == '\r') {
      json += "\\r";
    } else if (c == '\t') {
      json += "\\t";
    } else if (byte < 0x20) {
      // Room for the six characters of an escape such as that for 0x1F and the closing zero, 7
      // bytes in all.
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      json += escape;
    } else {
      json += c;
    }
  }
  return json + "\"";
}

TEST(JsonWriter, StringsAsThePlainVersionEscapesThem) {
  const struct {
    std::string text;
    std::string json;
  } cases[] = {
      {"Larks", "\"Larks\""},
      {"", "\"\""},
      {"O\"Neil\\", "\"O\\\"Neil\\\\\""},
      {"a\tb\nc\rd\x01\x1F\x7F", "\"a\\tb\\nc\\rd\\u0001\\u001f\x7F\""},
      {"Mu\xF1oz", "\"Mu\xC3\xB1oz\""},  // Latin-1, as the CSV writes it
      {"\xE2\x82\xAC", "\"\xE2\x82\xAC\""},
  };
  for (const auto& c : cases) EXPECT_EQ(json_string(c.text), c.json) << c.text;
  // Every byte alone, then random runs of the bytes that matter most.
  for (int byte = 0; byte < 256; ++byte) {
    // Built from a count and a character, so that byte 0 gives a string of one byte and not an
    // empty one.
    const std::string text(1, static_cast<char>(byte));
    EXPECT_EQ(json_string(text), plain_json_string(text)) << byte;
  }
  // The fixed seed gives the same texts on each run, so a failure can be repeated.
  std::mt19937 random(7);
  const std::string alphabet = std::string("ab\"\\\n\t\x01\x1F\xF1\xC3\xB1\xE2\x82\xAC", 14);
  for (int run = 0; run < 2000; ++run) {
    std::string text;
    // Texts are 0 to 11 bytes long, the empty one included. The bytes above 0x7F fall into whole
    // UTF-8 characters or broken pieces as chance has it.
    for (std::size_t n = random() % 12; n > 0; --n) text += alphabet[random() % alphabet.size()];
    EXPECT_EQ(json_string(text), plain_json_string(text));
  }
}

TEST(JsonWriter, AMemberALineIndented) {
  scorby_test::CapturedStream out;
  JsonWriter json(out.get());
  json.open_object();
  json.string("team", "Larks");
  json.number("total", "19.5");
  json.open_array("dates");
  // Inside an array the key is dropped, so an empty one does.
  json.string("", "1999-04-05");
  json.null("");
  json.close();
  // An object with no members closes on its own line, with no line break between the brackets.
  json.open_object("empty");
  json.close();
  json.open_array("none");
  json.close();
  json.open_object("line", Layout::kOneLine);
  json.number("value", "0.25");
  // Opened with the default layout, yet it stays on the line because the object around it does.
  json.open_array("in");
  json.number("", "1");
  json.number("", "2");
  json.close();
  json.open_object("nothing");
  json.close();
  json.close();
  json.boolean("ranked", true);
  json.close();
  EXPECT_EQ(out.take(),
            "{\n"
            "  \"team\": \"Larks\",\n"
            "  \"total\": 19.5,\n"
            "  \"dates\": [\n"
            "    \"1999-04-05\",\n"
            "    null\n"
            "  ],\n"
            "  \"empty\": {},\n"
            "  \"none\": [],\n"
            "  \"line\": {\"value\": 0.25, \"in\": [1, 2], \"nothing\": {}},\n"
            "  \"ranked\": true\n"
            "}\n");
}

}  // namespace
}  // namespace scorby
