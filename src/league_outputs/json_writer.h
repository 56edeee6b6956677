// Writing one JSON document (RFC 8259): objects and arrays a member a
// line, indented by two blanks a level, strings in UTF-8 as the CSV writes
// names, numbers written as the text of the number they are.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace scorby {

// `text` as a JSON string, in quotes: a byte that is no part of a UTF-8
// character as the Latin-1 character it would be, a quote, a backslash and
// every control character escaped.
std::string json_string(std::string_view text);

// An object or array a member a line, or all on one line (and so is
// everything inside it).
enum class Layout { kLines, kOneLine };

// Each call writes one value: a member of the object being written (its
// key given) or an element of the array being written (the key ignored),
// or the document itself at the start.
class JsonWriter {
 public:
  explicit JsonWriter(std::FILE* out) : out_(out) {}

  void open_object(std::string_view key = {}, Layout layout = Layout::kLines);
  void open_array(std::string_view key = {}, Layout layout = Layout::kLines);
  void close();  // the object or array last opened; the document ends with a line end

  void string(std::string_view key, std::string_view text);
  // `number` is the text of a JSON number, as the CSV writes numbers.
  void number(std::string_view key, std::string_view number);
  void boolean(std::string_view key, bool value);
  void null(std::string_view key);

 private:
  void start(std::string_view key);
  void open(std::string_view key, char bracket, Layout layout);
  void indent() const;

  std::FILE* out_;
  struct Level {
    char closing;
    bool one_line = false;
    bool empty = true;
  };
  std::vector<Level> levels_;
};

}  // namespace scorby
