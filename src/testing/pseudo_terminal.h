// A pseudo-terminal, for what a program writes only on a terminal.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

namespace scorby_test {

class PseudoTerminal {
 public:
  PseudoTerminal();  // throws when the machine has none to give
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  // A stream on the terminal's side, which passes bytes through untouched
  // (no line end made CR LF).
  std::FILE* get() const { return terminal_; }
  // What has been written to it, read as it comes until `text` is among it
  // or `limit` has passed; close_and_read then gives only what came after.
  std::string read_until(const std::string& text, std::chrono::milliseconds limit);
  // Closes that stream and gives everything written to it.
  std::string close_and_read();

 private:
  int controller_ = -1;
  std::FILE* terminal_ = nullptr;
};

}  // namespace scorby_test
