// A fresh scan for the section handlers' tests: a registry, a scan context
// whose diagnostics are captured, and token lines made from text.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "registry/league.h"
#include "registry/registry.h"
#include "scan/scan_context.h"
#include "scan/team_tables.h"
#include "testing/stream_capture.h"
#include "text/line_reader_internal.h"
#include "text/token_line.h"

namespace scorby_test {

struct HandlerRun {
  scorby::Registry registry;
  scorby::ScanContext ctx;
  CapturedStream errors;
  std::deque<std::string> texts;        // keeps the text of every line alive
  std::deque<scorby::TokenLine> lines;  // and its tokens, which may refer into it

  HandlerRun() {
    ctx.registry = &registry;
    ctx.err = errors.get();
    ctx.path = "test.box";
  }
  HandlerRun(const HandlerRun&) = delete;
  HandlerRun& operator=(const HandlerRun&) = delete;

  // A game of this league between two rows of its table.
  void game(std::uint8_t league, int visiting, int home) {
    ctx.league = league;
    ctx.teams = league == scorby::kNationalLeague ? &scorby::kNationalLeagueTable
                                                  : &scorby::kAmericanLeagueTable;
    ctx.visiting = visiting;
    ctx.home = home;
  }

  const scorby::TokenLine& line(std::string_view text) {
    texts.emplace_back(text);
    scorby::tokenize_line(texts.back(), -1, lines.emplace_back());
    return lines.back();
  }

  // Feeds one line to a handler as the scan would, counting the line.
  void feed(scorby::SectionHandler handler, std::string_view text, int& section) {
    ++ctx.line_number;
    const scorby::TokenLine& tokens = line(text);
    if (tokens.count > 0) handler(ctx, tokens, section);
  }

  // Everything written to the diagnostics stream so far; clears it.
  std::string take_errors() {
    std::string text = errors.take();
    ctx.err = errors.get();
    return text;
  }
};

}  // namespace scorby_test
