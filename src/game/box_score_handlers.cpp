#include "game/box_score_handlers.h"

#include "batting/batting_lines.h"
#include "batting/batting_notes.h"
#include "pitching/pitching_lines.h"
#include "pitching/pitching_notes.h"
#include "scan/game_header.h"

namespace scorby {

namespace {

constexpr SectionHandlers make_handlers() {
  SectionHandlers handlers;
  handlers.by_section[kLeagueHeading] = parse_league_heading;
  handlers.by_section[kTeamLine] = parse_team_line;
  handlers.by_section[kBattingLines] = parse_batting_line;
  handlers.by_section[kLineScore] = parse_line_score;
  handlers.by_section[kBattingNotes] = parse_batting_notes;
  handlers.by_section[kPitchingLines] = parse_pitching_line;
  handlers.by_section[kPitchingNotes] = parse_pitching_notes;
  return handlers;
}

}  // namespace

const SectionHandlers kBoxScoreHandlers = make_handlers();

}  // namespace scorby
