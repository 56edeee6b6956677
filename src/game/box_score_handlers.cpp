/*
 * Adapts the parsers of a box score's sections to the one signature the scan calls. The scan picks
 * a function by the current section and gives it the context, the line and the section, which the
 * parser can change to steer where the next line goes.
 */
#include "game/box_score_handlers.h"

#include "batting/batting_lines.h"
#include "batting/batting_notes.h"
#include "pitching/pitching_lines.h"
#include "pitching/pitching_notes.h"
#include "scan/game_header.h"

namespace scorby {

namespace {

// Each handler is given the parts of the context it uses.
LineTaken league_heading(ScanContext& ctx, const TokenLine& line, int& section) {
  parse_league_heading(ctx.game, line, section);
  return LineTaken::kTaken;
}

LineTaken team_line(ScanContext& ctx, const TokenLine& line, int& section) {
  parse_team_line(ctx.game, line, section);
  return LineTaken::kTaken;
}

LineTaken batting_line(ScanContext& ctx, const TokenLine& line, int& section) {
  parse_batting_line(ctx.run, ctx.file, ctx.game, line, section);
  return LineTaken::kTaken;
}

LineTaken line_score(ScanContext& ctx, const TokenLine& line, int& section) {
  parse_line_score(ctx.game, line, section);
  return LineTaken::kTaken;
}

LineTaken batting_notes(ScanContext& ctx, const TokenLine& line, int& section) {
  parse_batting_notes(ctx.run, ctx.file, ctx.game, ctx.notes, line, section);
  return LineTaken::kTaken;
}

// The only handler that passes on its parser's own answer. A line that ends the pitching lines can
// already be the first of the notes, and must then be handled again under the new section.
LineTaken pitching_line(ScanContext& ctx, const TokenLine& line, int& section) {
  return parse_pitching_line(ctx.run, ctx.file, ctx.game, ctx.notes, line, section);
}

LineTaken pitching_notes(ScanContext& ctx, const TokenLine& line, int& section) {
  parse_pitching_notes(ctx.run, ctx.file, ctx.game, ctx.notes, line, section);
  return LineTaken::kTaken;
}

// Entries are placed by section constant, so the order of the assignments is free.
constexpr SectionHandlers make_handlers() {
  SectionHandlers handlers;
  handlers.by_section[kLeagueHeading] = league_heading;
  handlers.by_section[kTeamLine] = team_line;
  handlers.by_section[kBattingLines] = batting_line;
  handlers.by_section[kLineScore] = line_score;
  handlers.by_section[kBattingNotes] = batting_notes;
  handlers.by_section[kPitchingLines] = pitching_line;
  handlers.by_section[kPitchingNotes] = pitching_notes;
  return handlers;
}

}  // namespace

// The extern declaration in the header gives this const external linkage; without it the table
// would be private to this source.
const SectionHandlers kBoxScoreHandlers = make_handlers();

}  // namespace scorby
