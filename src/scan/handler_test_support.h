// Test support for the section handlers: a fresh run (registry, scan
// context with captured diagnostics) and token lines made from text.
#pragma once

#include <cstdio>
#include <deque>
#include <string>
#include <string_view>

#include "registry/registry.h"
#include "scan/box_scan.h"
#include "scan/line_reader.h"

namespace scorby {

// Everything written to a temporary stream; closes it.
inline std::string read_back(std::FILE* stream) {
  std::fflush(stream);
  std::string text(static_cast<std::size_t>(std::ftell(stream)), '\0');
  std::rewind(stream);
  text.resize(std::fread(text.data(), 1, text.size(), stream));
  std::fclose(stream);
  return text;
}

struct HandlerRun {
  Registry registry;
  ScanContext ctx;
  std::deque<std::string> texts;   // keeps the text of every line alive
  std::deque<TokenLine> lines;     // and its tokens, which may refer into it

  HandlerRun() {
    ctx.registry = &registry;
    ctx.err = std::tmpfile();
    ctx.path = "test.box";
  }
  ~HandlerRun() { std::fclose(ctx.err); }
  HandlerRun(const HandlerRun&) = delete;
  HandlerRun& operator=(const HandlerRun&) = delete;

  // An American League (or National League) game between two rows.
  void game(std::uint8_t league, int visiting, int home) {
    ctx.league = league;
    ctx.teams = league == kNationalLeague ? &kNationalLeagueTable : &kAmericanLeagueTable;
    ctx.visiting = visiting;
    ctx.home = home;
  }

  const TokenLine& line(std::string_view text) {
    texts.emplace_back(text);
    tokenize_line(texts.back(), -1, lines.emplace_back());
    return lines.back();
  }

  // Feeds one line to a handler as the scan would, counting the line.
  void feed(SectionHandler handler, std::string_view text, int& section) {
    ++ctx.line_number;
    const TokenLine& tokens = line(text);
    if (tokens.count > 0) handler(ctx, tokens, section);
  }

  // Everything written to the diagnostics stream so far; clears it.
  std::string take_errors() {
    std::string text = read_back(ctx.err);
    ctx.err = std::tmpfile();
    return text;
  }
};

}  // namespace scorby
