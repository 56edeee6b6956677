#include "check/box_check.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "check/pitching_check.h"
#include "check/raw_layout.h"
#include "check/team_line_check.h"
#include "game/box_score_handlers.h"
#include "registry/league.h"
#include "scan/game_header.h"
#include "scan/note_entries.h"
#include "text/token_text.h"

namespace scorby {

namespace {

template <int kSection>
void checked(ScanContext& ctx, const TokenLine& line, int& section) {
  auto& check = static_cast<BoxCheck&>(*ctx.observer);
  check.before_line();
  kBoxScoreHandlers.by_section[kSection](ctx, line, section);
  check.after_line(ctx, line, kSection, section);
}

constexpr SectionHandlers make_checked_handlers() {
  SectionHandlers handlers;
  handlers.by_section[kLeagueHeading] = checked<kLeagueHeading>;
  handlers.by_section[kTeamLine] = checked<kTeamLine>;
  handlers.by_section[kBattingLines] = checked<kBattingLines>;
  handlers.by_section[kLineScore] = checked<kLineScore>;
  handlers.by_section[kBattingNotes] = checked<kBattingNotes>;
  handlers.by_section[kPitchingLines] = checked<kPitchingLines>;
  handlers.by_section[kPitchingNotes] = checked<kPitchingNotes>;
  return handlers;
}

}  // namespace

const SectionHandlers kCheckedHandlers = make_checked_handlers();

void BoxCheck::finding(const ScanContext& ctx, std::string message) {
  add_finding(log, ctx.line_number, std::move(message));
}

void BoxCheck::open_item(const ScanContext& ctx, Notes notes, const char* where,
                         const char* whose) {
  const int state = notes == Notes::kBatting ? ctx.sp_state : ctx.ex_state;
  if (state != kBetweenItems) finding(ctx, open_item_message(notes, state, where, whose));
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

void BoxCheck::file_begun(const ScanContext&) {
  print_waiting();
  ++files;
  league_ = kNoLeague;
  section_ = kLeagueHeading;
  in_game_ = false;
  skipped_.forget();
  skipped_.no_heading_reported = false;
}

void BoxCheck::file_ended(const ScanContext& ctx, int read_error) {
  end_game();
  if (section_ == kBattingNotes) {
    open_item(ctx, Notes::kBatting, "at the end of the file", "the next file's");
  }
  if (section_ == kPitchingNotes) {
    open_item(ctx, Notes::kPitching, "at the end of the file", "the next file's");
  }
  if (read_error != 0) {
    finding(ctx, format_text("reading stopped after this line (%s): scorby counts the lines "
                             "before it and goes on with the next file",
                             std::strerror(read_error)));
  }
  print_pending(log, ctx.path);
}

void BoxCheck::file_unopened(const ScanContext&, const std::string& path, int error) {
  unopened_ = path;
  unopened_reason_ = std::strerror(error);
}

void BoxCheck::before_line() {
  lineup_ = LineupLine{};
  in_entries_ = 0;
}

void BoxCheck::after_line(const ScanContext& ctx, const TokenLine& line, int before, int after) {
  section_ = after;
  if (before != kLeagueHeading) check_league_heading(ctx, line);
  switch (before) {
    case kLeagueHeading:
    case kTeamLine:
      after_waiting_line(ctx, line, before, after);
      break;
    case kBattingLines:
      after_lineup_line(ctx, line, after);
      break;
    case kLineScore:
      line_score_line(ctx, line);
      if (after == kLineScore) {
        watch_for_skipped_game(ctx, line, before);
      } else {
        check_line_score_end(ctx, line);
      }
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
    league_ = ctx.league;
  } else if (before == kTeamLine && after == kBattingLines) {
    start_game(ctx, line);
  } else {
    watch_for_skipped_game(ctx, line, before);
  }
}

void BoxCheck::after_lineup_line(const ScanContext& ctx, const TokenLine& line, int after) {
  if (!in_game_) return;
  if (after == kLineScore) {
    game_.totals = read_totals(line);
    game_.totals_line = ctx.line_number;
  } else if (opens_lineup(line)) {
    if (home_column_ < 0) home_column_ = home_column_of_heading(line);
  } else {
    check_lineup_line(line, lineup_, home_column_, ctx.line_number, cast_, game_, log);
  }
}

void BoxCheck::after_batting_notes(const ScanContext& ctx, const TokenLine& line, int after) {
  if (after == kPitchingLines) {
    open_item(ctx, Notes::kBatting, "where the batting notes end", "the next game's");
    if (in_game_) game_.ip_line = ctx.line_number;
    return;
  }
  // San Diego's line of the line score, when San Francisco's ended it.
  if (in_game_ && game_.line_score_lines[kHome] == 0 &&
      headings_alike(*game_.teams, game_.rows[kVisiting], game_.rows[kHome])) {
    line_score_line(ctx, line);
  }
  notes_line(line, Notes::kBatting, ctx.line_number);
  watch_for_skipped_game(ctx, line, kBattingNotes);
}

void BoxCheck::after_pitching(const ScanContext& ctx, const TokenLine& line, int before,
                              int after) {
  if (before == kPitchingLines) {
    if (after == kPitchingLines) return;
    // The line that ended the pitching lines, read as their first note.
    resolve_errors(notes_, cast_, log);
    if (std::string message = pitcher_line_ending_section(line); !message.empty()) {
      finding(ctx, std::move(message));
    }
    if (in_game_) game_.pitching_notes = true;
  }
  if (after == kTeamLine) {
    open_item(ctx, Notes::kPitching, "where the pitching notes end", "the next game's");
    end_game();
    return;
  }
  notes_line(line, Notes::kPitching, ctx.line_number);
  watch_for_skipped_game(ctx, line, kPitchingNotes);
}

void BoxCheck::start_game(const ScanContext& ctx, const TokenLine& line) {
  end_game();
  in_game_ = true;
  ++games;
  game_ = GameSums{};
  game_.teams = ctx.teams;
  game_.rows = {ctx.visiting, ctx.home};
  game_.team_line = ctx.line_number;
  game_.scores = read_scores(line, *ctx.teams);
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
  finding(ctx, format_text("a %s heading in a file of %s games: scorby goes on reading the file "
                           "with the clubs of the %s (give each league a file of its own)",
                           league_name(named), league_name(league_), league_name(league_)));
}

void BoxCheck::watch_for_skipped_game(const ScanContext& ctx, const TokenLine& line, int section) {
  if (!opens_lineup(line)) {
    keep_candidate(skipped_, line, ctx.line_number, section, league_);
    return;
  }
  const bool no_heading = section == kLeagueHeading;
  if (skipped_.reported || (no_heading && skipped_.no_heading_reported)) return;
  skipped_.no_heading_reported = skipped_.no_heading_reported || no_heading;
  long long at = skipped_.candidate_line != 0 ? skipped_.candidate_line : ctx.line_number;
  const std::string home =
      in_game_ ? city_name(game_.teams->rows[game_.rows[kHome]]) : std::string();
  std::string message = skipped_game_message(skipped_, section, home, at);
  // This is a new game's lineup: the game before has ended, however scorby
  // reads on.
  end_game();
  skipped_.reported = true;
  add_finding(log, at, std::move(message));
}

void BoxCheck::line_score_line(const ScanContext& ctx, const TokenLine& line) {
  if (!in_game_) return;
  int last = 0;
  const int row = find_city(*game_.teams, line, 1, last);
  int side = -1;
  if (row == game_.rows[kHome]) side = kHome;
  if (row == game_.rows[kVisiting]) side = kVisiting;
  if (side < 0 || game_.line_score_lines[side] != 0) return;
  game_.line_scores[side] = read_line_score(line, last);
  game_.line_score_lines[side] = ctx.line_number;
}

void BoxCheck::check_line_score_end(const ScanContext& ctx, const TokenLine& line) {
  if (!in_game_ || game_.line_scores[kHome].innings ||
      game_.line_score_lines[kVisiting] == ctx.line_number) {
    return;
  }
  const long long after = std::max(game_.line_score_lines[kVisiting], game_.totals_line);
  const std::string word(line.token(1));
  std::string passed =
      after + 1 < ctx.line_number
          ? format_text("passes over lines %lld to %lld and ", after + 1, ctx.line_number - 1)
          : std::string();
  finding(ctx, format_text("the line score has no line of %s that scorby can read: it %sends the "
                           "line score here, at the first line that begins with \"%s\"",
                           city_name(game_.teams->rows[game_.rows[kHome]]).c_str(), passed.c_str(),
                           word.c_str()));
}

void BoxCheck::notes_line(const TokenLine& line, Notes notes, long long number) {
  if (in_game_) check_lower_case_keywords(line, notes, in_entries_, number, log);
}

void BoxCheck::lineup_entry(const ScanContext&, const TokenLine&, const LineupEntry& entry) {
  if (lineup_.count < 2) lineup_.entries[static_cast<std::size_t>(lineup_.count++)] = entry;
}

void BoxCheck::lineup_dropped(const ScanContext&, const TokenLine&, int start) {
  lineup_.dropped_at = start;
}

void BoxCheck::note_entry(const ScanContext& ctx, const TokenLine& line, const NoteEntry& entry) {
  for (int i = entry.from; i <= entry.to && i <= kMaxTokens; ++i) in_entries_ |= 1u << i;
  remember_parenthesis(notes_, line, entry, ctx.line_number);
  if (in_game_) check_note_entry(notes_, line, entry, ctx.line_number, cast_, game_, log);
}

void BoxCheck::parenthesis_ended(const ScanContext& ctx, const TokenLine& line, int from, int to,
                                 ParenthesisEnd end) {
  check_parenthesis_end(notes_, line, from, to, end, ctx.line_number, log);
}

void BoxCheck::pitching_heading(const ScanContext& ctx, const TokenLine& line, int row) {
  if (in_game_) check_heading(line, row, ctx.line_number, game_, log);
}

void BoxCheck::pitcher_line(const ScanContext& ctx, const TokenLine& line, int p,
                            const Pitcher& pitcher, Creation creation) {
  if (in_game_) check_pitcher_line(line, p, pitcher, creation, ctx.line_number, cast_, game_, log);
}

void BoxCheck::pitcher_line_dropped(const ScanContext& ctx, const TokenLine& line,
                                    DroppedPitcherLine why) {
  finding(ctx, dropped_line_message(line, why));
}

}  // namespace scorby
