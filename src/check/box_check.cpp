#include "check/box_check.h"

#include <algorithm>
#include <cstring>

#include "batting/batting_notes.h"
#include "check/closest_names.h"
#include "check/lineup_check.h"
#include "check/note_items.h"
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

bool is_lineup_heading(const TokenLine& line) {
  return line.token(2) == "AB" || line.token(3) == "AB";
}

bool holds_at(const TokenLine& line) {
  for (int i = 2; i <= line.count; ++i) {
    const std::string_view token = line.token(i);
    if (token.size() == 2 && equals_folded(token, "at")) return true;
  }
  return false;
}

// The league that a heading names, as scorby tells it; kNoLeague for none.
std::uint8_t heading_league(const TokenLine& line) {
  const std::string_view first = line.token(1);
  if (first.size() == 8 && equals_folded(first, "NATIONAL")) return kNationalLeague;
  if (first.size() == 8 && equals_folded(first, "American")) return kAmericanLeague;
  return kNoLeague;
}

std::string record_name(const Batter& b) { return full_name(b.first, b.last); }
std::string record_name(const Pitcher& p) { return full_name(p.first, p.last); }

// "Jones (TOR)", or "nobody".
std::string credited_to(const NoteEntry& entry) {
  if (entry.batter != nullptr) {
    return format_text("%s (%s)", record_name(*entry.batter).c_str(), entry.batter->team);
  }
  if (entry.pitcher != nullptr) {
    return format_text("%s (%s)", record_name(*entry.pitcher).c_str(), entry.pitcher->team);
  }
  return "nobody";
}

}  // namespace

const SectionHandlers kCheckedHandlers = make_checked_handlers();

void BoxCheck::finding(const ScanContext& ctx, std::string message) {
  add_finding(log, ctx.line_number, std::move(message));
}

void BoxCheck::open_item(const ScanContext& ctx, Notes notes, const char* where,
                         const char* whose) {
  const int state = notes == Notes::kBatting ? ctx.sp_state : ctx.ex_state;
  if (state == kBetweenItems) return;
  const char* kind = notes == Notes::kBatting ? "batting" : "pitching";
  if (notes == Notes::kBatting && state == kInParenthesis) {
    finding(ctx, format_text("a parenthesis of the batting notes is still open %s: scorby passes "
                             "over %s batting notes up to a closing parenthesis",
                             where, whose));
    return;
  }
  const std::string keyword(item_keyword(notes, state));
  finding(ctx, format_text("the %s item is still open %s (a period missing?): scorby reads %s %s "
                           "notes as names of it",
                           keyword.c_str(), where, whose, kind));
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

void BoxCheck::forget_team_line() {
  candidate_message_.clear();
  candidate_line_ = 0;
  fallback_message_.clear();
  fallback_line_ = 0;
  skip_reported_ = false;
}

void BoxCheck::file_begun(const ScanContext&) {
  print_waiting();
  ++files;
  league_ = kNoLeague;
  section_ = kLeagueHeading;
  no_heading_reported_ = false;
  in_game_ = false;
  forget_team_line();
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
  entry_count_ = 0;
  dropped_at_ = 0;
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
      lineup_line(ctx, line, after);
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
    resolve_errors();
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
  batters_.clear();
  pitchers_.clear();
  unfound_errors_.clear();
  home_column_ = -1;
  pitching_side_ = kVisiting;
  forget_team_line();
}

void BoxCheck::end_game() {
  if (!in_game_) return;
  resolve_errors();
  compare_game(game_, log);
  in_game_ = false;
  forget_team_line();
}

void BoxCheck::check_league_heading(const ScanContext& ctx, const TokenLine& line) {
  const std::uint8_t named = heading_league(line);
  if (named == kNoLeague || league_ == kNoLeague || named == league_) return;
  finding(ctx, format_text("a %s heading in a file of %s games: scorby goes on reading the file "
                           "with the clubs of the %s (give each league a file of its own)",
                           league_name(named), league_name(league_), league_name(league_)));
}

void BoxCheck::keep_candidate(const ScanContext& ctx, const TokenLine& line, int section) {
  if (section == kLeagueHeading) {
    if (equals_folded(line.token(line.count), "LEAGUE")) {
      candidate_line_ = ctx.line_number;
      candidate_message_ = format_text(
          "\"%s\" is no league heading (AMERICAN LEAGUE or NATIONAL LEAGUE): scorby reads no "
          "game of the file",
          written(line, 1, line.count).c_str());
    }
  } else if (holds_at(line)) {
    candidate_line_ = ctx.line_number;
    skip_reported_ = false;
    if (section == kTeamLine) candidate_message_ = unread_team_line(line, league_);
  } else if (section == kTeamLine && candidate_line_ == 0) {
    fallback_line_ = ctx.line_number;
    fallback_message_ = unread_team_line(line, league_);
  }
}

std::string BoxCheck::skipped_game(int section, long long& at) {
  switch (section) {
    case kLeagueHeading:
      if (candidate_line_ != 0) return candidate_message_;
      return "no league heading (AMERICAN LEAGUE or NATIONAL LEAGUE) comes before this game: "
             "scorby reads no game of the file";
    case kTeamLine:
      if (candidate_line_ != 0) return candidate_message_;
      if (fallback_line_ == 0)
        return "no team line comes before this lineup: scorby skips the game";
      at = fallback_line_;
      return fallback_message_;
    case kLineScore:
      return format_text(
          "the line score of the game before has no line of %s, the home club: scorby reads "
          "nothing more of that game and skips this one",
          city_name(game_.teams->rows[game_.rows[kHome]]).c_str());
    case kBattingNotes:
      return "the game before has no IP line: scorby reads the rest of it, and this game, as its "
             "batting notes";
    default:
      return "the game before ends in no UMPIRES line: scorby reads this game as its pitching "
             "notes and skips it";
  }
}

void BoxCheck::watch_for_skipped_game(const ScanContext& ctx, const TokenLine& line, int section) {
  if (!is_lineup_heading(line) && line.token(1) != "TOTALS") {
    keep_candidate(ctx, line, section);
    return;
  }
  if (skip_reported_ || (section == kLeagueHeading && no_heading_reported_)) return;
  no_heading_reported_ = no_heading_reported_ || section == kLeagueHeading;
  long long at = candidate_line_ != 0 ? candidate_line_ : ctx.line_number;
  std::string message = skipped_game(section, at);
  // This is a new game's lineup: the game before has ended, however scorby
  // reads on.
  end_game();
  skip_reported_ = true;
  add_finding(log, at, std::move(message));
}

void BoxCheck::lineup_line(const ScanContext& ctx, const TokenLine& line, int after) {
  if (!in_game_) return;
  if (after == kLineScore) {
    game_.totals = read_totals(line);
    game_.totals_line = ctx.line_number;
    return;
  }
  if (is_lineup_heading(line)) {
    if (home_column_ < 0) home_column_ = home_column_of_heading(line);
    return;
  }
  if (!report_lost_words(ctx, line)) return;
  // A lone entry counts for the column it stands in.
  const bool lone = entry_count_ == 1 && dropped_at_ == 0 && entries_[0].figures + 3 >= line.count;
  const int home_from = home_column_ >= 0 ? home_column_ : kDefaultHomeColumn;
  const Side lone_side = first_column(line) >= home_from ? kHome : kVisiting;
  bool misread = false;  // a later entry of a misread line is misread with it
  for (int i = 0; i < entry_count_; ++i) {
    const Side side = lone ? lone_side : i == 0 ? kVisiting : kHome;
    credit_entry(ctx, line, entries_[i], side, misread);
    if (lone && side == kHome && entries_[i].creation == Creation::kCreated) {
      const Batter& batter = *entries_[i].batter;
      finding(ctx, format_text("%s stands alone on his line in the home column: scorby counts "
                               "every lone entry for the visiting club, so it stores %s as his "
                               "club",
                               record_name(batter).c_str(), batter.team));
    }
  }
}

bool BoxCheck::report_lost_words(const ScanContext& ctx, const TokenLine& line) {
  if (entry_count_ == 0 && dropped_at_ == 0) {
    if (line.count < 6 && holds_figures(line)) {
      finding(ctx, format_text("\"%s\" is a lineup line of fewer than six words: scorby passes "
                               "over its figures",
                               written(line, 1, line.count).c_str()));
    }
    return false;
  }
  if (dropped_at_ != 0) {
    finding(ctx, format_text("scorby cannot tell the name in \"%s\", since none of its third to "
                             "fifth words is a one-digit at bats figure: it drops the rest of "
                             "the line",
                             written(line, dropped_at_, line.count).c_str()));
  } else if (entry_count_ == 1) {
    if (std::string lost = lost_words(line, entries_[0].figures + 4); !lost.empty()) {
      finding(ctx, std::move(lost));
    }
  }
  return true;
}

void BoxCheck::credit_entry(const ScanContext& ctx, const TokenLine& line, const LineupEntry& entry,
                            Side side, bool& misread) {
  const LineupFigures figures = credited_figures(line, entry);
  for (std::size_t f = 0; f < figures.size(); ++f) game_.entries[side][f] += figures[f];
  batters_.add(entry.batter, side);
  if (misread) return;
  if (std::string fault = entry_fault(line, entry); !fault.empty()) {
    finding(ctx, std::move(fault));
    misread = true;
  }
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

void BoxCheck::notes_line(const TokenLine& line, Notes notes, long long line_number) {
  if (!in_game_) return;
  for (int i = 1; i <= line.count; ++i) {
    if ((in_entries_ >> i & 1) != 0) continue;
    const int state = lower_case_item(notes, line.token(i));
    if (state == kBetweenItems) continue;
    const std::string token(line.token(i));
    const std::string keyword(item_keyword(notes, state));
    add_finding(log, line_number,
                format_text("\"%s\" is written in lower case, so scorby does not read it as "
                            "%s: it passes over the item",
                            token.c_str(), keyword.c_str()));
  }
}

void BoxCheck::resolve_errors() {
  for (const UnfoundError& error : unfound_errors_) {
    bool pitched = false;
    for (const GamePitcher& p : pitchers_) {
      const bool same_last = equals_folded(cut_name(error.last), p.pitcher->last);
      const bool same_first =
          error.first.empty() || equals_folded(cut_name(error.first), p.pitcher->first);
      pitched = pitched || (same_last && same_first);
    }
    if (pitched) continue;
    add_finding(log, error.line,
                format_text("\"%s\" of the E item is no player of this game: scorby credits the "
                            "error to nobody",
                            full_name(error.first, error.last).c_str()));
  }
  unfound_errors_.clear();
}

void BoxCheck::lineup_entry(const ScanContext&, const TokenLine&, const LineupEntry& entry) {
  if (entry_count_ < 2) entries_[entry_count_++] = entry;
}

void BoxCheck::lineup_dropped(const ScanContext&, const TokenLine&, int start) {
  dropped_at_ = start;
}

bool BoxCheck::entry_names_keyword(const ScanContext& ctx, const TokenLine& line,
                                   const NoteEntry& entry) {
  // A keyword can be a player's initial too (S Pennywhistle): a name read
  // as a player of this game has it in its record.
  const auto same = [&entry](const auto& record) {
    return equals_folded(cut_name(entry.name->first), record.first) &&
           equals_folded(cut_name(entry.name->last), record.last);
  };
  const auto a_player_of_the_game = [&] {
    return (entry.batter != nullptr && same(*entry.batter) &&
            batters_.side_of(entry.batter) >= 0) ||
           (entry.pitcher != nullptr && same(*entry.pitcher));
  };
  bool in_parenthesis = false;
  for (int i = entry.from; i <= entry.to; ++i) {
    const std::string_view token = line.token(i);
    if (entry.notes == Notes::kBatting && i > entry.from && !in_parenthesis &&
        token.starts_with('(')) {
      in_parenthesis = true;
    }
    if (in_parenthesis) {
      in_parenthesis = !closes_parenthesis(token);
      continue;
    }
    const bool keyword = item_of(entry.notes, token) != kBetweenItems;
    const int lower = keyword ? kBetweenItems : lower_case_item(entry.notes, token);
    if (!keyword && lower == kBetweenItems) continue;
    if (a_player_of_the_game()) return false;
    const std::string name = full_name(entry.name->first, entry.name->last);
    const std::string item(item_keyword(entry.notes, entry.state));
    const char* what = credit_word(entry.notes, entry.state);
    const std::string word(token);
    if (keyword) {
      finding(ctx, format_text("%s stands inside the %s item (a period missing before it?): "
                               "scorby reads \"%s\" as a name and credits the %s to %s",
                               word.c_str(), item.c_str(), name.c_str(), what,
                               credited_to(entry).c_str()));
    } else {
      const std::string meant(item_keyword(entry.notes, lower));
      finding(ctx, format_text("\"%s\" is written in lower case, so scorby does not read it as %s: "
                               "it reads \"%s\" as a name of the %s item and credits the %s to %s",
                               word.c_str(), meant.c_str(), name.c_str(), item.c_str(), what,
                               credited_to(entry).c_str()));
    }
    return true;
  }
  return false;
}

void BoxCheck::credit_of_game(const ScanContext& ctx, const NoteEntry& entry) {
  // "\"Lopez\" of the E item ... the error": the start of each finding.
  const auto report = [&](const char* fault, const char* credit_to, const char* rest) {
    const std::string name = full_name(entry.name->first, entry.name->last);
    const std::string item(item_keyword(entry.notes, entry.state));
    finding(ctx, format_text("\"%s\" of the %s item %s: scorby credits the %s to %s%s",
                             name.c_str(), item.c_str(), fault,
                             credit_word(entry.notes, entry.state), credit_to, rest));
  };
  if (entry.notes == Notes::kPitching && (entry.state == 'W' || entry.state == 'A')) {
    bool pitched = false;
    for (const GamePitcher& p : pitchers_) pitched = pitched || p.pitcher == entry.pitcher;
    if (pitched) return;
    report("pitched in no line of this game", credited_to(entry).c_str(),
           entry.pitcher != nullptr ? ", a pitcher of another game" : "");
    return;
  }
  if (entry.batter == nullptr) {
    if (entry.notes == Notes::kBatting && entry.state == 'E') {
      // Pitchers field without batting; their names are known at the end of the pitching lines.
      unfound_errors_.push_back(
          {ctx.line_number, std::string(entry.name->first), std::string(entry.name->last)});
      return;
    }
    report("is no player of this game", "nobody", "");
    return;
  }
  const int side = batters_.side_of(entry.batter);
  if (side < 0) {
    report("has no lineup entry in this game", credited_to(entry).c_str(),
           ", a player of another game");
    return;
  }
  const long long count = entry.name->count;
  if (entry.notes == Notes::kBatting) {
    if (entry.state == 'H') game_.noted_hr[side] += count;
  } else if (entry.state == 'K') {
    game_.noted_so[side] += count;
  } else if (entry.state == 'B') {
    game_.noted_bb[side] += count;
  }
}

void BoxCheck::note_entry(const ScanContext& ctx, const TokenLine& line, const NoteEntry& entry) {
  for (int i = entry.from; i <= entry.to && i <= kMaxTokens; ++i) in_entries_ |= 1u << i;
  if (entry.parenthesis_open) {
    for (int i = entry.from + 1; i <= entry.to; ++i) {
      if (line.token(i).starts_with('(')) {
        open_parenthesis_ = line.token(i);
        open_parenthesis_line_ = ctx.line_number;
        open_parenthesis_at_ = i;
        break;
      }
    }
  }
  if (!in_game_) return;
  if (entry_names_keyword(ctx, line, entry)) return;
  credit_of_game(ctx, entry);
}

void BoxCheck::parenthesis_ended(const ScanContext& ctx, const TokenLine& line, int from, int to,
                                 ParenthesisEnd end) {
  std::string opened = "a parenthesis";
  const bool same_line = open_parenthesis_line_ == ctx.line_number;
  if (!open_parenthesis_.empty()) {
    opened = "the parenthesis at \"" + open_parenthesis_ + "\"";
    if (!same_line) opened += format_text(" on line %lld", open_parenthesis_line_);
  }
  const bool closed_in_name = ends_with_char(open_parenthesis_, ')');
  // The words passed over, from the one after the parenthesis's start.
  const int passed_from = same_line && open_parenthesis_at_ > 0 ? open_parenthesis_at_ + 1 : from;
  const std::string passed = written(line, passed_from, to);
  open_parenthesis_.clear();
  if (end == ParenthesisEnd::kUnclosed) {
    finding(ctx, format_text("%s does not close on its line: scorby passes over \"%s\" and ends "
                             "the item there",
                             opened.c_str(), passed.c_str()));
    return;
  }
  // A new parenthesis or a keyword among the words passed over: the remark
  // should have closed before them.
  bool stray = false;
  for (int i = from; i <= to; ++i) {
    const std::string_view token = line.token(i);
    stray = stray || token.starts_with('(') || (i < to && batting_item_of(token) != kBetweenItems);
  }
  if (!stray) return;
  if (closed_in_name) {
    finding(ctx, format_text("%s stays open, since a \")\" closes only with a comma or period "
                             "after it: scorby passes over \"%s\"",
                             opened.c_str(), passed.c_str()));
  } else {
    finding(ctx, format_text("%s is not closed: scorby passes over \"%s\" as part of it",
                             opened.c_str(), passed.c_str()));
  }
}

void BoxCheck::pitching_heading(const ScanContext& ctx, const TokenLine& line, int row) {
  if (!in_game_) return;
  int side = row == game_.rows[kHome] && row != game_.rows[kVisiting] ? kHome : kVisiting;
  // Clubs whose headings begin alike: the first heading is the visiting one's.
  if (headings_alike(*game_.teams, game_.rows[kVisiting], game_.rows[kHome])) {
    side = game_.headings == 0 ? kVisiting : kHome;
  }
  pitching_side_ = side;
  ++game_.headings;
  if (game_.heading_lines[side] == 0) game_.heading_lines[side] = ctx.line_number;
  if (line.count >= 6) {
    finding(ctx, format_text("\"%s\" is taken for the team heading of %s, since it begins with "
                             "the club's first city word: scorby counts nothing of the line",
                             written(line, 1, line.count).c_str(),
                             city_name(game_.teams->rows[row]).c_str()));
  }
}

void BoxCheck::pitcher_line(const ScanContext& ctx, const TokenLine& line, int p,
                            const Pitcher& pitcher, Creation creation) {
  if (!in_game_) return;
  const PitchingFigures f = read_pitching_figures(line, p);
  const auto side = static_cast<Side>(pitching_side_);
  PitchedFigures& sums = game_.pitched[side];
  sums.h += f.h;
  sums.r += f.r;
  sums.so += f.so;
  sums.bb += f.bb;
  sums.hr += f.hr;
  pitchers_.push_back({&pitcher, side});
  if (f.has_decision && f.decision == 'W') ++game_.wins;
  if (f.has_decision && f.decision == 'L') ++game_.losses;
  if (std::string fault = decision_fault(line, p, f, pitcher); !fault.empty()) {
    finding(ctx, std::move(fault));
  }
  if (game_.headings == 0) {
    finding(ctx,
            "a pitcher line before this game's team headings: scorby counts it for the club "
            "of an earlier heading");
  }
  const TeamTable& teams = *game_.teams;
  if (creation == Creation::kCreated && side == kHome &&
      headings_alike(teams, game_.rows[kVisiting], game_.rows[kHome])) {
    const TeamEntry& visiting = teams.rows[game_.rows[kVisiting]];
    finding(ctx, format_text("%s pitched for %s, but scorby stores %s as his club: both clubs' "
                             "headings begin with \"%.*s\", and scorby gives each such heading to "
                             "the visiting club",
                             record_name(pitcher).c_str(),
                             city_name(teams.rows[game_.rows[kHome]]).c_str(), pitcher.team,
                             static_cast<int>(visiting.city1.size()), visiting.city1.data()));
  }
}

void BoxCheck::pitcher_line_dropped(const ScanContext& ctx, const TokenLine& line,
                                    DroppedPitcherLine why) {
  finding(ctx, dropped_line_message(line, why));
}

}  // namespace scorby
