/*
 * Opens a controller and terminal pair, gives the code under test a stdio stream on the terminal
 * side, and reads what arrives on the controller side. Both readers drain the same descriptor, so
 * bytes that one has returned are gone for the other. close_and_read ends the stream's life: it
 * can be called once, and get() gives null afterwards.
 */
#include "testing/pseudo_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>  // posix_openpt, grantpt, unlockpt, ptsname
#include <termios.h>
#include <unistd.h>

#include <stdexcept>

namespace scorby_test {

PseudoTerminal::PseudoTerminal() {
  controller_ = posix_openpt(O_RDWR | O_NOCTTY);
  if (controller_ < 0 || grantpt(controller_) != 0 || unlockpt(controller_) != 0) {
    throw std::runtime_error("no pseudo-terminal");
  }
  const char* name = ptsname(controller_);
  const int terminal = name == nullptr ? -1 : open(name, O_RDWR | O_NOCTTY);
  termios settings{};
  if (terminal < 0 || tcgetattr(terminal, &settings) != 0) {
    throw std::runtime_error("no pseudo-terminal");
  }
  settings.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  tcsetattr(terminal, TCSANOW, &settings);
  terminal_ = fdopen(terminal, "w");
  if (terminal_ == nullptr) throw std::runtime_error("no pseudo-terminal stream");
}

PseudoTerminal::~PseudoTerminal() {
  if (terminal_ != nullptr) std::fclose(terminal_);
  if (controller_ >= 0) close(controller_);
}

std::string PseudoTerminal::read_until(const std::string& text, std::chrono::milliseconds limit) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + limit;
  std::string got;
  char chunk[4096];
  // The search covers all the text so far, so a match split between two reads is found.
  while (got.find(text) == std::string::npos) {
    // Worked out anew each round, so the limit bounds the whole wait and not each poll.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd ready{controller_, POLLIN, 0};
    if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) break;
    const ssize_t size = read(controller_, chunk, sizeof chunk);
    if (size <= 0) break;
    got.append(chunk, static_cast<std::size_t>(size));
  }
  return got;
}

std::string PseudoTerminal::close_and_read() {
  // fclose flushes what the stream still buffers, so that text is read below too.
  std::fclose(terminal_);
  terminal_ = nullptr;
  // With the terminal's side closed, the read ends (EIO) once all is read.
  std::string text;
  char chunk[4096];
  for (ssize_t got; (got = read(controller_, chunk, sizeof chunk)) > 0;) {
    text.append(chunk, static_cast<std::size_t>(got));
  }
  return text;
}

}  // namespace scorby_test
