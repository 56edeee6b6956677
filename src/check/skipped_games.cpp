/*
 * Remembers, while scorby waits for a team line or reads past a game's end, the line that best
 * explains the game being passed over, and words the findings. keep_candidate builds a message
 * while the line is still at hand and stores it in the SkippedGameWatch; skipped_game_message
 * picks it up later, once a lineup shows that a game was lost. The section being read decides
 * which message applies. data_end_message needs no watch, since the section alone tells what was
 * cut off.
 */
#include "check/skipped_games.h"

#include "batting/batting_lines.h"
#include "check/findings.h"
#include "check/line_layout.h"
#include "check/team_line_check.h"
#include "scan/scan_context.h"
#include "text/token_text.h"

namespace scorby {

namespace {

bool holds_at(const TokenLine& line) {
  // Tokens count from 1, and the first is left out because a team line opens with the visiting
  // city.
  for (int i = 2; i <= line.count; ++i) {
    // "at" in any letter case.
    const std::string_view token = line.token(i);
    if (token.size() == 2 && fold_letter(token[0]) == 'A' && fold_letter(token[1]) == 'T') {
      return true;
    }
  }
  return false;
}

}  // namespace

bool opens_lineup(const TokenLine& line) {
  return is_lineup_heading(line) || line.token(1) == "TOTALS";
}

void keep_candidate(SkippedGameWatch& watch, const TokenLine& line, long long number, int section,
                    std::uint8_t league) {
  // Before the first heading, only a line that ends in LEAGUE is worth keeping; a later one
  // replaces it.
  if (section == kLeagueHeading) {
    if (equals_folded(line.token(line.count), "LEAGUE")) {
      watch.candidate_line = number;
      watch.candidate_message = format_text(
          "\"%s\" is no league heading (AMERICAN LEAGUE or NATIONAL LEAGUE): scorby reads no "
          "game of the file",
          written(line, 1, line.count).c_str());
    }
  } else if (holds_at(line)) {
    // The latest line with "at" wins, and clearing `reported` lets its game have a finding of its
    // own. The message is made only in kTeamLine, because the later sections have wording that
    // does not use it.
    watch.candidate_line = number;
    watch.reported = false;
    if (section == kTeamLine) watch.candidate_message = unread_team_line(line, league);
  } else if (section == kTeamLine && watch.candidate_line == 0) {
    // A line without "at" counts only while no candidate is known. Each such line replaces the one
    // before, so the last one ahead of the lineup is named.
    watch.fallback_line = number;
    watch.fallback_message = unread_team_line(line, league);
  }
}

std::string skipped_game_message(const SkippedGameWatch& watch, int section,
                                 const std::string& home, long long& at) {
  switch (section) {
    case kLeagueHeading:
      if (watch.candidate_line != 0) return watch.candidate_message;
      return "no league heading (AMERICAN LEAGUE or NATIONAL LEAGUE) comes before this game: "
             "scorby reads no game of the file";
    case kTeamLine:
      if (watch.candidate_line != 0) return watch.candidate_message;
      if (watch.fallback_line == 0) {
        return "no team line comes before this lineup: scorby skips the game";
      }
      // Only the fallback moves `at`; a candidate's message goes back with `at` as the caller set
      // it.
      at = watch.fallback_line;
      return watch.fallback_message;
    case kLineScore:
      return format_text(
          "the line score of the game before has no line of %s, the home club: scorby reads "
          "nothing more of that game and skips this one",
          home.c_str());
    case kBattingNotes:
      return "the game before has no IP line: scorby reads the rest of it, and this game, as its "
             "batting notes";
    default:
      return "the game before ends in no UMPIRES line: scorby reads this game as its pitching "
             "notes and skips it";
  }
}

std::string data_end_message(int section, const std::string& home) {
  // The further the game was read, the less is lost: first the notes and pitcher lines, then the
  // pitcher lines alone, then nothing that the finding names.
  switch (section) {
    case kBattingLines:
      return "the data ends inside a game's lineups, before its TOTALS line: scorby counts the "
             "entries before it, and no notes or pitcher line of the game";
    case kLineScore:
      return format_text(
          "the data ends inside a game's line score, before its line of %s: "
          "scorby counts the entries, and no notes or pitcher line of the game",
          home.c_str());
    case kBattingNotes:
      return "the data ends inside a game's batting notes, before its IP line: scorby counts the "
             "game up to here, and no pitcher line of it";
    default:
      return "the data ends inside a game, before its UMPIRES line: scorby counts the game up to "
             "here";
  }
}

}  // namespace scorby
