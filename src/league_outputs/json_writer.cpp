/*
 * Writes JSON straight to the stream as the calls come in, keeping only a stack of the objects and
 * arrays still open. Every value first passes through start, which writes the comma, the line
 * break and the key due before it, judged by the innermost level. Opening adds a level and close
 * takes it off, so close needs a level to be open.
 */
#include "league_outputs/json_writer.h"

#include <algorithm>

#include "text/utf8_text.h"

namespace scorby {

namespace {

bool needs_escape(char c) {
  // char may be signed: without the cast a byte above 0x7F, part of a longer UTF-8 character,
  // would be negative, count as below 0x20 and be escaped.
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || c == '"' || c == '\\';
}

void append_escape(std::string& text, char c) {
  switch (c) {
    case '"':
      text += "\\\"";
      return;
    case '\\':
      text += "\\\\";
      return;
    case '\n':
      text += "\\n";
      return;
    case '\r':
      text += "\\r";
      return;
    case '\t':
      text += "\\t";
      return;
    default: {
      static constexpr char kHex[] = "0123456789abcdef";
      const auto byte = static_cast<unsigned char>(c);
      text += "\\u00";
      // One hex digit for each half of the byte: 0x1F gives 1, then f.
      text += kHex[byte >> 4];
      text += kHex[byte & 0xF];
    }
  }
}

}  // namespace

// The runs between escapes are copied whole: most names need none.
std::string json_string(std::string_view text) {
  const std::string utf8 = utf8_text(text);
  std::string json = "\"";
  json.reserve(utf8.size() + 2);
  auto from = utf8.begin();
  for (auto at = std::find_if(from, utf8.end(), needs_escape); at != utf8.end();
       at = std::find_if(from, utf8.end(), needs_escape)) {
    json.append(from, at);
    append_escape(json, *at);
    from = at + 1;
  }
  json.append(from, utf8.end());
  json += '"';
  return json;
}

void JsonWriter::indent() const {
  std::fputc('\n', out_);
  for (std::size_t i = 0; i < levels_.size(); ++i) std::fputs("  ", out_);
}

void JsonWriter::start(std::string_view key) {
  if (!levels_.empty()) {
    Level& level = levels_.back();
    if (!level.empty) std::fputc(',', out_);
    if (level.one_line) {
      if (!level.empty) std::fputc(' ', out_);
    } else {
      indent();
    }
    level.empty = false;
    // The closing bracket tells an object from an array; only an object's members have keys.
    if (level.closing == '}') std::fprintf(out_, "%s: ", json_string(key).c_str());
  }
}

void JsonWriter::open(std::string_view key, char bracket, Layout layout) {
  // Runs before the new level is pushed, since the comma and the key belong to the level around
  // it.
  start(key);
  std::fputc(bracket, out_);
  const bool one_line = layout == Layout::kOneLine || (!levels_.empty() && levels_.back().one_line);
  levels_.push_back({bracket == '{' ? '}' : ']', one_line});
}

void JsonWriter::open_object(std::string_view key, Layout layout) { open(key, '{', layout); }

void JsonWriter::open_array(std::string_view key, Layout layout) { open(key, '[', layout); }

void JsonWriter::close() {
  const Level level = levels_.back();
  // Popped before indent counts the levels, so the closing bracket lines up with the line that
  // opened it. An empty object or array closes right after its opening bracket.
  levels_.pop_back();
  if (!level.empty && !level.one_line) indent();
  std::fputc(level.closing, out_);
  if (levels_.empty()) std::fputc('\n', out_);
}

void JsonWriter::string(std::string_view key, std::string_view text) {
  start(key);
  std::fputs(json_string(text).c_str(), out_);
}

void JsonWriter::number(std::string_view key, std::string_view number) {
  start(key);
  std::fwrite(number.data(), 1, number.size(), out_);
}

void JsonWriter::boolean(std::string_view key, bool value) {
  start(key);
  std::fputs(value ? "true" : "false", out_);
}

void JsonWriter::null(std::string_view key) {
  start(key);
  std::fputs("null", out_);
}

}  // namespace scorby
