// A fresh scan for the section handlers' tests: a registry, a scan context
// whose diagnostics are captured, and token lines made from text.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <type_traits>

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
    ctx.run.registry = &registry;
    ctx.run.err = errors.get();
    ctx.file.path = "test.box";
  }
  HandlerRun(const HandlerRun&) = delete;
  HandlerRun& operator=(const HandlerRun&) = delete;

  // A game of this league between two rows of its table.
  void game(std::uint8_t league, int visiting, int home) {
    ctx.game.league = league;
    ctx.game.teams = &scorby::team_table_of(league);
    ctx.game.visiting = visiting;
    ctx.game.home = home;
  }

  const scorby::TokenLine& line(std::string_view text) {
    texts.emplace_back(text);
    scorby::tokenize_line(texts.back(), -1, lines.emplace_back());
    return lines.back();
  }

  // Feeds one line to a handler as the scan would, counting the line: a
  // handler of the table, or a handler itself, given the parts of the
  // context it takes. Returns whether the handler hands the line on.
  template <class Handler>
  scorby::LineTaken feed(Handler&& handler, std::string_view text, int& section) {
    ++ctx.file.line_number;
    const scorby::TokenLine& tokens = line(text);
    if (tokens.count == 0) return scorby::LineTaken::kTaken;
    return call(handler, tokens, section);
  }

  // Hands the latest line to a handler, as the scan does with a line
  // handed on.
  template <class Handler>
  scorby::LineTaken hand_on(Handler&& handler, int& section) {
    return call(handler, lines.back(), section);
  }

  template <class Handler>
  scorby::LineTaken call(Handler&& handler, const scorby::TokenLine& tokens, int& section) {
    using namespace scorby;
    using Line = const TokenLine&;
    using Taken = LineTaken;
    if constexpr (std::is_invocable_v<Handler, GameHeader&, Line, int&>) {
      handler(ctx.game, tokens, section);
      return Taken::kTaken;
    } else if constexpr (std::is_invocable_r_v<Taken, Handler, const RunSettings&,
                                               const FileCursor&, const GameHeader&, NotesState&,
                                               Line, int&>) {
      return handler(ctx.run, ctx.file, ctx.game, ctx.notes, tokens, section);
    } else if constexpr (std::is_invocable_v<Handler, const RunSettings&, const FileCursor&,
                                             const GameHeader&, NotesState&, Line, int&>) {
      handler(ctx.run, ctx.file, ctx.game, ctx.notes, tokens, section);
      return Taken::kTaken;
    } else if constexpr (std::is_invocable_v<Handler, const RunSettings&, const FileCursor&,
                                             const GameHeader&, Line, int&>) {
      handler(ctx.run, ctx.file, ctx.game, tokens, section);
      return Taken::kTaken;
    } else {
      return handler(ctx, tokens, section);
    }
  }

  // Everything written to the diagnostics stream so far; clears it.
  std::string take_errors() {
    std::string text = errors.take();
    ctx.run.err = errors.get();
    return text;
  }
};

}  // namespace scorby_test
