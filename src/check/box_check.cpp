#include "check/box_check.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <utility>

#include "check/pitching_check.h"
#include "check/team_line_check.h"
#include "registry/league.h"
#include "scan/game_header.h"
#include "scan/note_entries.h"
#include "text/token_text.h"

namespace scorby {

bool BoxCheck::at_line(long long number) {
  if (number == line_) return false;
  line_ = number;
  line_told_ = false;
  lineup_ = LineupLine{};
  in_entries_ = 0;
  return true;
}

void BoxCheck::finding(long long line, std::string message) {
  add_finding(log, line, std::move(message));
}

void BoxCheck::open_item(const ScanContext& ctx, Notes notes, const char* where,
                         const char* whose) {
  const int state = notes == Notes::kBatting ? ctx.notes.sp_state : ctx.notes.ex_state;
  if (state != kBetweenItems) {
    finding(ctx.file.line_number, open_item_message(notes, state, where, whose));
  }
}

void BoxCheck::print_waiting() {
  if (unopened_.empty()) return;
  print_unlined(log, unopened_,
                "cannot be opened (" + unopened_reason_ + "): scorby passes it over");
  unopened_.clear();
}

std::string BoxCheck::take_waiting() {
  std::string waiting = unopened_.empty() ? std::string() : unopened_ + ": " + unopened_reason_;
  unopened_.clear();
  return waiting;
}

void BoxCheck::file_begun(const ScanContext& ctx) {
  print_waiting();
  ++files;
  begin_season_file(season_, ctx.file.path);
  league_ = kNoLeague;
  section_ = kLeagueHeading;
  in_game_ = false;
  skipped_.forget();
  skipped_.no_heading_reported = false;
  line_ = 0;
  at_line(-1);
}

void BoxCheck::file_ended(const ScanContext& ctx, int read_error) {
  end_game();
  // The section the file ends in: that of its last line with tokens.
  if (section_ == kBattingNotes) {
    open_item(ctx, Notes::kBatting, "at the end of the file", "the next file's");
  }
  if (section_ == kPitchingNotes) {
    open_item(ctx, Notes::kPitching, "at the end of the file", "the next file's");
  }
  if (read_error != 0) {
    finding(ctx.file.line_number,
            format_text("reading stopped after this line (%s): scorby counts the lines "
                        "before it and goes on with the next file",
                        std::strerror(read_error)));
  }
  print_pending(log, ctx.file.path);
}

void BoxCheck::file_unopened(const ScanContext&, const std::string& path, int error) {
  unopened_ = path;
  unopened_reason_ = std::strerror(error);
}

void BoxCheck::line_handled(const ScanContext& ctx, const TokenLine& line, int before, int after) {
  at_line(ctx.file.line_number);
  section_ = after;
  // A line handed on is told twice; what looks at the line as a whole
  // looks at it once.
  if (!line_told_ && before != kLeagueHeading) check_league_heading(ctx, line);
  line_told_ = true;
  switch (before) {
    case kLeagueHeading:
    case kTeamLine:
      after_waiting_line(ctx, line, before, after);
      break;
    case kBattingLines:
      after_lineup_line(ctx, line, after);
      break;
    case kLineScore:
      after_line_score(ctx, line, after);
      break;
    case kBattingNotes:
      after_batting_notes(ctx, line, after);
      break;
    case kPitchingLines:
    case kPitchingNotes:
      after_pitching(ctx, line, before, after);
      break;
    default:
      break;
  }
}

void BoxCheck::after_waiting_line(const ScanContext& ctx, const TokenLine& line, int before,
                                  int after) {
  if (before == kLeagueHeading && after == kTeamLine) {
    league_ = ctx.game.league;
  } else if (before == kTeamLine && after == kBattingLines) {
    start_game(ctx, line);
  } else {
    watch_for_skipped_game(ctx, line, before);
  }
}

void BoxCheck::after_lineup_line(const ScanContext& ctx, const TokenLine& line, int after) {
  if (!in_game_) return;
  const long long number = ctx.file.line_number;
  if (after == kLineScore) {
    game_.lineups.totals = read_totals(line);
    game_.lineups.totals_line = number;
  } else if (opens_lineup(line)) {
    if (home_column_ < 0) home_column_ = home_column_of_heading(line);
  } else {
    check_lineup_line(line, lineup_, home_column_, number, cast_, game_.lineups, log);
  }
}

void BoxCheck::after_line_score(const ScanContext& ctx, const TokenLine& line, int after) {
  line_score_line(ctx, line);
  if (after == kLineScore) {
    watch_for_skipped_game(ctx, line, kLineScore);
  } else {
    check_line_score_end(ctx, line);
  }
}

void BoxCheck::after_batting_notes(const ScanContext& ctx, const TokenLine& line, int after) {
  if (after == kPitchingLines) {
    open_item(ctx, Notes::kBatting, "where the batting notes end", "the next game's");
    if (in_game_) game_.pitching.ip_line = ctx.file.line_number;
    return;
  }
  // San Diego's line of the line score, when San Francisco's ended it.
  const GameClubs& clubs = game_.clubs;
  if (in_game_ && game_.line_score.lines[kHome] == 0 &&
      headings_alike(*clubs.teams, clubs.rows[kVisiting], clubs.rows[kHome])) {
    line_score_line(ctx, line);
  }
  notes_line(line, Notes::kBatting, ctx.file.line_number);
  watch_for_skipped_game(ctx, line, kBattingNotes);
}

void BoxCheck::after_pitching(const ScanContext& ctx, const TokenLine& line, int before,
                              int after) {
  if (before == kPitchingLines) {
    if (after == kPitchingLines) return;
    // The line that ended the pitching lines goes on to the notes.
    resolve_errors(notes_, cast_, log);
    if (in_game_) game_.noted.pitching_notes = true;
    return;
  }
  if (after == kTeamLine) {
    open_item(ctx, Notes::kPitching, "where the pitching notes end", "the next game's");
    end_game();
    return;
  }
  notes_line(line, Notes::kPitching, ctx.file.line_number);
  watch_for_skipped_game(ctx, line, kPitchingNotes);
}

void BoxCheck::start_game(const ScanContext& ctx, const TokenLine& line) {
  end_game();
  in_game_ = true;
  ++games;
  game_ = GameSums{};
  game_.clubs = {ctx.game.teams, {ctx.game.visiting, ctx.game.home}};
  game_.team_line = {ctx.file.line_number, read_scores(line, *ctx.game.teams)};
  cast_.clear();
  notes_.unfound_errors.clear();
  home_column_ = -1;
  skipped_.forget();
}

void BoxCheck::end_game() {
  if (!in_game_) return;
  resolve_errors(notes_, cast_, log);
  compare_game(game_, log);
  in_game_ = false;
  skipped_.forget();
}

void BoxCheck::check_league_heading(const ScanContext& ctx, const TokenLine& line) {
  const std::uint8_t named = league_of_heading(line);
  if (named == kNoLeague || league_ == kNoLeague || named == league_) return;
  finding(ctx.file.line_number,
          format_text("a %s heading in a file of %s games: scorby goes on reading the file "
                      "with the clubs of the %s (give each league a file of its own)",
                      league_name(named), league_name(league_), league_name(league_)));
}

void BoxCheck::watch_for_skipped_game(const ScanContext& ctx, const TokenLine& line, int section) {
  if (!opens_lineup(line)) {
    keep_candidate(skipped_, line, ctx.file.line_number, section, league_);
    return;
  }
  const bool no_heading = section == kLeagueHeading;
  if (skipped_.reported || (no_heading && skipped_.no_heading_reported)) return;
  skipped_.no_heading_reported = skipped_.no_heading_reported || no_heading;
  long long at = skipped_.candidate_line != 0 ? skipped_.candidate_line : ctx.file.line_number;
  const std::string home = in_game_ ? club_name(game_.clubs, kHome) : std::string();
  std::string message = skipped_game_message(skipped_, section, home, at);
  // This is a new game's lineup: the game before has ended, however scorby
  // reads on.
  end_game();
  skipped_.reported = true;
  finding(at, std::move(message));
}

void BoxCheck::line_score_line(const ScanContext& ctx, const TokenLine& line) {
  if (!in_game_) return;
  const GameClubs& clubs = game_.clubs;
  int last = 0;
  const int row = find_city(*clubs.teams, line, 1, last);
  int side = -1;
  if (row == clubs.rows[kHome]) side = kHome;
  if (row == clubs.rows[kVisiting]) side = kVisiting;
  LineScoreFigures& score = game_.line_score;
  if (side < 0 || score.lines[static_cast<std::size_t>(side)] != 0) return;
  score.sides[static_cast<std::size_t>(side)] = read_line_score(line, last);
  score.lines[static_cast<std::size_t>(side)] = ctx.file.line_number;
}

void BoxCheck::check_line_score_end(const ScanContext& ctx, const TokenLine& line) {
  const LineScoreFigures& score = game_.line_score;
  const long long number = ctx.file.line_number;
  if (!in_game_ || score.sides[kHome].innings || score.lines[kVisiting] == number) return;
  const long long after = std::max(score.lines[kVisiting], game_.lineups.totals_line);
  const std::string word(line.token(1));
  std::string passed =
      after + 1 < number ? format_text("passes over lines %lld to %lld and ", after + 1, number - 1)
                         : std::string();
  finding(number, format_text("the line score has no line of %s that scorby can read: it %sends "
                              "the line score here, at the first line that begins with \"%s\"",
                              club_name(game_.clubs, kHome).c_str(), passed.c_str(), word.c_str()));
}

void BoxCheck::notes_line(const TokenLine& line, Notes notes, long long number) {
  if (in_game_) check_lower_case_keywords(line, notes, in_entries_, number, log);
}

void BoxCheck::lineup_entry(const FileCursor& at, const TokenLine&, const LineupEntry& entry) {
  at_line(at.line_number);
  if (lineup_.count < 2) lineup_.entries[static_cast<std::size_t>(lineup_.count++)] = entry;
}

void BoxCheck::lineup_rest(const FileCursor& at, const TokenLine&, int start, LineupRest why) {
  at_line(at.line_number);
  lineup_.rest_at = start;
  lineup_.rest = why;
}

void BoxCheck::notes_step(const FileCursor& at, const TokenLine& line, const NotesStep& step) {
  at_line(at.line_number);
  const long long number = at.line_number;
  if (step.rule == NotesRule::kParenthesis) {
    check_parenthesis_end(notes_, line, step, number, log);
    return;
  }
  if (step.rule != NotesRule::kNameEntry) return;
  for (int i = step.from; i <= step.to && i <= kMaxTokens; ++i) in_entries_ |= 1u << i;
  remember_parenthesis(notes_, line, step, number);
  if (!in_game_) return;
  const bool as_written = check_note_entry(notes_, line, step, number, cast_, game_.noted, log);
  if (step.notes == Notes::kBatting) count_for_season(line, step, number, as_written);
}

void BoxCheck::count_for_season(const TokenLine& line, const NotesStep& entry, long long number,
                                bool as_written) {
  if (as_written && swallowed_at_ == 0) {
    // A remark's first word may write the season count: "(7)".
    const std::optional<std::int32_t> written =
        entry.parenthesis_at > 0 ? remark_count(line.token(entry.parenthesis_at)) : std::nullopt;
    count_noted(season_, *entry.batter, entry.state_before, entry.entry->count, written, number,
                log);
  } else if (entry.batter != nullptr && cast_.batters.side_of(entry.batter) >= 0) {
    // A keyword read as a name (a period missing) leaves the rest of its
    // item in the item before: every name up to the period is misread,
    // and the player's season counts lose what it meant.
    if (swallowed_at_ == 0) swallowed_at_ = number;
    note_misread(season_, entry.batter, swallowed_at_);
  }
  if (entry.state_after == kBetweenItems) swallowed_at_ = 0;
}

void BoxCheck::pitching_heading(const FileCursor& at, const TokenLine& line, int row) {
  at_line(at.line_number);
  if (in_game_) check_heading(line, row, at.line_number, game_.clubs, game_.pitching, log);
}

void BoxCheck::pitcher_line(const FileCursor& at, const TokenLine& line, const PitcherLine& read) {
  at_line(at.line_number);
  if (!in_game_) return;
  check_pitcher_line(line, read, at.line_number, game_.clubs, cast_, game_.pitching, log);
  const PitchingFigures& f = read.figures;
  if (!f.has_decision) return;
  if (f.decision == kWinLetter || f.decision == kLossLetter || f.decision == kSaveLetter) {
    const int end = std::min(f.innings_at, line.count + 1);  // the decision's tokens end before it
    const std::span<const std::string_view> tokens(line.tokens.data() + (read.p - 1),
                                                   static_cast<std::size_t>(end - read.p));
    count_decision(season_, *read.pitcher, decision_count(tokens, f.decision), at.line_number, log);
  } else {
    note_misread(season_, read.pitcher, at.line_number);  // a decision scorby does not count
  }
}

void BoxCheck::pitcher_line_dropped(const FileCursor& at, const TokenLine& line,
                                    DroppedPitcherLine why) {
  at_line(at.line_number);
  finding(at.line_number, dropped_line_message(line, why));
}

void BoxCheck::pitching_lines_left(const FileCursor& at, const TokenLine& line,
                                   const LeavingLine& left) {
  at_line(at.line_number);
  if (std::string message = pitcher_line_ending_section(line, left); !message.empty()) {
    finding(at.line_number, std::move(message));
  }
}

}  // namespace scorby
