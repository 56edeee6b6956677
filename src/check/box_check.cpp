#include "check/box_check.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "check/line_bytes.h"
#include "check/line_layout.h"
#include "check/lower_case_keywords.h"
#include "check/pitcher_figures.h"
#include "check/pitching_check.h"
#include "check/team_line_check.h"
#include "command_line/file_date.h"
#include "registry/league.h"
#include "scan/game_header.h"
#include "scan/note_entries.h"
#include "text/closest_names.h"
#include "text/token_text.h"

namespace scorby {

namespace {

// What scorby reads in place of the rest of a game after a section
// keyword in lower case.
const char* read_instead(std::string_view keyword) {
  if (keyword == "TOTALS")
    return "it reads the lines from here on as lineup lines, up to a TOTALS line";
  if (keyword == "AB") return "it reads the heading as a lineup line";
  if (keyword == "IP") {
    return "it reads the pitcher lines and the pitching notes as batting notes, up to an IP line";
  }
  return "the game does not end here, and scorby reads on as its pitching notes";
}

// The figures that a section keyword in lower case leaves unread.
unsigned unread_after(std::string_view keyword) {
  if (keyword == "IP") return kNotedFigures | kPitchedFigures | kDecisions;
  if (keyword == "UMPIRES") return 0;
  return kAllFigures;
}

// The figures that data ending in `section` leaves unread.
unsigned unread_after_end(int section) {
  return section == kBattingLines ? kAllFigures : kNotedFigures | kPitchedFigures | kDecisions;
}

// The columns of the pitching lines' heading: IP and the six figures.
constexpr int kPitchingColumns = kPitchingFigures + 1;

bool in_game_section(int section) { return section != kLeagueHeading && section != kTeamLine; }

// A name of the notes whose season count is lost to its player.
[[gnu::cold, gnu::noinline]] void lose_season_name(SeasonCounts& season, const TokenLine& line,
                                                   const NameEntry& name, long long number) {
  note_lost_name(season, full_name(name.first(line), name.last(line)), number);
}

}  // namespace

void BoxCheck::at_line(const FileCursor& at, const TokenLine& line) {
  if (at.line_number != line_) begin_line(at, line);
}

void BoxCheck::begin_line(const FileCursor& at, const TokenLine& line) {
  line_ = at.line_number;
  // The slots hold the entries of this line, if any came before.
  begin_lineup_line(line_);
  lower_keywords_ = 0;
  passed_name_told_ = false;
  // What is wrong with the line as a whole comes before what its handler did.
  check_line(line, section_);
}

void BoxCheck::begin_lineup_line(long long number) {
  // Without a branch: whether the slots are this line's is hard to foresee
  // where the entries of a line are told.
  const bool same = lineup_line_ == number;
  lineup_line_ = number;
  lineup_.count = same ? lineup_.count : 0;
  lineup_.rest_at = same ? lineup_.rest_at : 0;
}

void BoxCheck::finding(FindingKind kind, long long line, std::string message) {
  add_finding(log, kind, line, std::move(message));
}

void BoxCheck::derail(long long line, unsigned scope) {
  if (in_game_) note_derailment(game_.faults, line, scope);
  if (derailed_at_ != 0) return;
  derailed_at_ = line;
  derail_from_ = log.pending.size();
}

void BoxCheck::settle_derailment() {
  if (derailed_at_ == 0) return;
  for (std::size_t i = derail_from_; i < log.pending.size(); ++i) {
    Finding& f = log.pending[i];
    if (f.cause == 0 && f.line >= derailed_at_) f.cause = derailed_at_;
  }
  derailed_at_ = 0;
}

void BoxCheck::open_item(const ScanContext& ctx, Notes notes, const char* where,
                         const char* whose) {
  end_item(notes_, log);
  const int state = notes == Notes::kBatting ? ctx.notes.sp_state : ctx.notes.ex_state;
  if (state != kBetweenItems) {
    finding(FindingKind::kItemLeftOpen, ctx.file.line_number,
            open_item_message(notes, state, where, whose));
  }
}

void BoxCheck::print_waiting() {
  if (unopened_.empty()) return;
  print_unlined(log, FindingKind::kUnopenedFile, unopened_,
                "cannot be opened (" + unopened_reason_ + "): scorby passes it over");
  unopened_.clear();
}

std::string BoxCheck::take_waiting() {
  std::string waiting = unopened_.empty() ? std::string() : unopened_ + ": " + unopened_reason_;
  unopened_.clear();
  return waiting;
}

void BoxCheck::file_begun(const ScanContext& ctx, const FileBegun&) {
  print_waiting();
  ++files;
  league_ = kNoLeague;
  section_ = kLeagueHeading;
  date_ = file_date(ctx.file.path);
  begin_season_file(season_, ctx.file.path, date_);
  games_before_ = games;
  path_ = ctx.file.path;
  in_game_ = false;
  derailed_at_ = 0;
  stopped_at_ = 0;
  unclosed_umpires_ = 0;
  waited_line_ = 0;
  file_gives_left_on_base_ = false;
  without_left_on_base_.clear();
  notes_.previous_line = 0;
  skipped_.forget();
  skipped_.no_heading_reported = false;
  line_ = 0;
  lineup_line_ = 0;
}

void BoxCheck::data_stopped(const ScanContext&, const DataStopped& stopped) {
  const long long line = stopped.line;
  const std::size_t text_after = stopped.text_after;
  stopped_at_ = line;
  finding(FindingKind::kTextAfterCtrlZ, line,
          format_text("a byte 26 (Ctrl-Z) ends the data here: scorby reads nothing of the "
                      "%zu characters of text after it",
                      text_after));
  derail(line, kAllFigures);
}

void BoxCheck::data_unended(const ScanContext&, const DataUnended& unended) {
  const long long line = unended.line;
  // Inside a game the data's end is a finding of its own.
  if (stopped_at_ != 0 || in_game_section(section_)) return;
  if (line == unclosed_umpires_) {
    finding(FindingKind::kFileCutShort, line,
            "the data ends inside this UMPIRES line, before its period (a file cut short?): "
            "any games after it are not in the file");
  } else if (line == waited_line_ && games > games_before_) {
    finding(FindingKind::kFileCutShort, line,
            format_text("the data ends inside \"%s\", a line that scorby reads nothing "
                        "of (a file cut short?): any games after it are not in the file",
                        waited_text_.c_str()));
  }
}

void BoxCheck::file_ended(const ScanContext& ctx, const FileEnded& ended) {
  const int read_error = ended.read_error;
  const long long last = std::max(ctx.file.line_number, 1LL);
  if (read_error != 0) {
    finding(FindingKind::kReadError, ctx.file.line_number,
            format_text("reading stopped after this line (%s): scorby counts the lines "
                        "before it and goes on with the next file",
                        std::strerror(read_error)));
    derail(last, kAllFigures);
  } else if (in_game_section(section_)) {
    // The section the file ends in: that of its last line with tokens.
    // What the cut line itself drew follows from the cut; a byte 26 is the
    // cause of the cut.
    const bool explained = stopped_at_ != 0 || (derailed_at_ != 0 && derailed_at_ <= last);
    for (Finding& f : log.pending) {
      if (!explained && f.line == last && f.cause == 0) f.cause = last;
    }
    add_finding(log, FindingKind::kFileCutShort, last,
                data_end_message(section_, in_game_ ? club_name(game_.clubs, kHome)
                                                    : std::string("the home club")),
                stopped_at_);
    if (in_game_) note_derailment(game_.faults, last, unread_after_end(section_));
  }
  end_game();
  if (section_ == kBattingNotes) {
    open_item(ctx, Notes::kBatting, "at the end of the file", "the next file's");
  }
  if (section_ == kPitchingNotes) {
    open_item(ctx, Notes::kPitching, "at the end of the file", "the next file's");
  }
  if (file_gives_left_on_base_) {
    for (Finding& f : without_left_on_base_)
      add_finding(log, f.kind, f.line, std::move(f.message), f.cause);
  }
  if (games == games_before_ && log.pending.empty()) {
    finding(FindingKind::kNoGame, 1,
            "the file holds no game that scorby reads (a league heading, a team line and the "
            "lineups): scorby counts nothing of it");
  }
  settle_derailment();
  print_pending(log, ctx.file.path);
}

void BoxCheck::file_unopened(const FileCursor& at, const FileUnopened& unopened) {
  unopened_ = at.path;
  unopened_reason_ = std::strerror(unopened.error);
}

void BoxCheck::line_handled(const ScanContext& ctx, const TokenLine& line,
                            const LineHandled& handled) {
  const int before = handled.before;
  const int after = handled.after;
  at_line(ctx.file, line);
  section_ = after;
  if (handled.telling == Telling::kFirst && before != kLeagueHeading) {
    check_league_heading(ctx, line);
  }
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

void BoxCheck::check_line(const TokenLine& line, int section) {
  // The plain splitter takes plain bytes only.
  if (line.bytes == TokenBytes::kWrittenAnew && !plain_bytes(line.raw)) check_line_bytes(line);
  if ((line.raw.size() > static_cast<std::size_t>(kLineKeep) || line.count == kMaxTokens) &&
      in_game_section(section) && line.token(1) != "UMPIRES") {
    check_line_length(line, section);
  }
  if (const std::string_view keyword = lower_case_section_keyword(line, section);
      !keyword.empty()) {
    const std::string word(
        keyword == "AB" ? (equals_folded(line.token(2), "AB") ? line.token(2) : line.token(3))
                        : line.token(1));
    const std::string meant(keyword);
    finding(FindingKind::kKeywordCase, line_,
            format_text("\"%s\" is written in lower case, so scorby does not read it as "
                        "%s: %s",
                        word.c_str(), meant.c_str(), read_instead(keyword)));
    derail(line_, unread_after(keyword));
  }
}

void BoxCheck::lose_line(const TokenLine& line) {
  if (!in_game_) return;
  note_fault(game_.faults, line_, kBothSides, kAllFigures);
  note_lost_words(game_.faults, line_, line, 1, line.count, LostPlayers::kBatters);
  note_lost_words(game_.faults, line_, line, 1, line.count, LostPlayers::kPitchers);
}

void BoxCheck::check_line_bytes(const TokenLine& line) {
  for (ByteFault& fault : byte_faults(line)) {
    finding(FindingKind::kLineBytes, line_, std::move(fault.message));
    if (fault.cuts_line) {
      derail(line_, kAllFigures);
    } else {
      lose_line(line);
    }
  }
}

void BoxCheck::check_line_length(const TokenLine& line, int section) {
  std::string fault = unread_text_fault(line);
  if (fault.empty()) return;
  finding(FindingKind::kLongLine, line_, std::move(fault));
  // A notes item cut short runs on into the lines after it.
  if (section == kBattingNotes || section == kPitchingNotes) {
    derail(line_, kNotedFigures);
  } else {
    lose_line(line);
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
    if (before == kTeamLine && after == kTeamLine) {
      waited_line_ = ctx.file.line_number;
      waited_text_ = written(line, 1, line.count);
    }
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
    if (lineup_.count > 0)
      check_repeated_line(line, number, kBothSides, kEntryFigures, "its entries");
    check_lineup_line(line, lineup_, home_column_, number, check_);
  }
}

void BoxCheck::after_line_score(const ScanContext& ctx, const TokenLine& line, int after) {
  line_score_line(ctx, line);
  if (after == kLineScore) {
    check_line_score_city(ctx, line);
    watch_for_skipped_game(ctx, line, kLineScore);
  } else {
    check_line_score_end(ctx, line);
  }
}

void BoxCheck::after_batting_notes(const ScanContext& ctx, const TokenLine& line, int after) {
  if (after == kPitchingLines) {
    open_item(ctx, Notes::kBatting, "where the batting notes end", "the next game's");
    if (!in_game_) return;
    game_.pitching.ip_line = ctx.file.line_number;
    // IP, H, R, ER, BB, SO, HR: what follows came from another line.
    if (line.count > kPitchingColumns) {
      finding(FindingKind::kIpLine, ctx.file.line_number,
              format_text("the IP line holds \"%s\" after its columns (a line end lost?): scorby "
                          "passes it over",
                          written(line, kPitchingColumns + 1, line.count).c_str()));
      derail(ctx.file.line_number, kPitchedFigures | kDecisions);
    }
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
    resolve_errors(check_);
    if (in_game_) game_.noted.pitching_notes = true;
    return;
  }
  if (after == kTeamLine) {
    open_item(ctx, Notes::kPitching, "where the pitching notes end", "the next game's");
    end_game();
    std::string_view text = line.raw;
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
      text.remove_suffix(1);
    }
    unclosed_umpires_ =
        line.token(1) == "UMPIRES" && !ends_with_char(text, '.') ? ctx.file.line_number : 0;
    return;
  }
  notes_line(line, Notes::kPitching, ctx.file.line_number);
  watch_for_skipped_game(ctx, line, kPitchingNotes);
}

void BoxCheck::start_game(const ScanContext& ctx, const TokenLine& line) {
  end_game();
  settle_derailment();
  in_game_ = true;
  ++games;
  start_sums(game_, ctx.game.teams, ctx.game.visiting, ctx.game.home);
  game_.team_line = {ctx.file.line_number,
                     read_scores(line, *ctx.game.teams, ctx.game.visiting, ctx.game.home)};
  cast_.clear();
  game_key_.reset();
  lines_.clear();
  start_game_notes(notes_);
  notes_.previous_line = 0;  // a period missing in the game before is that game's
  home_column_ = -1;
  skipped_.forget();
}

void BoxCheck::end_game() {
  if (!in_game_) return;
  resolve_errors(check_);
  compare_game(game_, cast_, log);
  if (std::optional<Finding> f = missing_left_on_base(game_)) {
    without_left_on_base_.push_back(std::move(*f));
  } else if (game_.pitching.ip_line != 0) {
    file_gives_left_on_base_ = true;
  }
  // The names that the game's faults took from their players.
  for (const GameFaults::LostWord& lost : game_.faults.lost) {
    if (!lost.word.empty()) note_lost_name(season_, lost.word, lost.line);
  }
  // A game read again is counted again by scorby, and said so, but tells
  // the season nothing new.
  const GameRead read = check_repeated_game() ? GameRead::kAgain : GameRead::kFirstTime;
  end_season_game(season_, read, log);
  if (read == GameRead::kFirstTime) {
    for (const GameCast::Batted& batted : cast_.lineup) {
      count_lineup_batter(season_, *batted.batter, batted.line);
    }
  }
  in_game_ = false;
  skipped_.forget();
}

long long BoxCheck::check_repeated_line(const TokenLine& line, long long number, int side,
                                        unsigned scope, const char* counted) {
  const long long first = lines_.repeated(line.raw, number);
  if (first != 0) {
    note_fault(game_.faults, number, side, scope);
    finding(FindingKind::kLineTwice, number,
            format_text("the line repeats line %lld (a line given twice?): scorby counts "
                        "%s again",
                        first, counted));
  }
  return first;
}

bool BoxCheck::check_repeated_game() {
  if (!game_key_) return false;
  // The files read are numbered as the season counts keep them.
  const auto file = static_cast<std::uint32_t>(season_.files.size() - 1);
  const std::optional<GamePlace> first =
      repeated_game(repeated_, *game_key_, file, game_.team_line.line);
  if (!first) return false;
  const long long line = game_.team_line.line;
  const std::string& path = season_.files[first->file];
  if (path == path_ && first->line == line) {
    finding(FindingKind::kSameGame, line,
            "this game was read before from this same file (a file named twice?): scorby "
            "counts it again");
    return true;
  }
  const std::string where = path == path_ ? format_text("line %lld", first->line)
                                          : format_text("%s:%lld", path.c_str(), first->line);
  finding(FindingKind::kSameGame, line,
          format_text("the same game as %s (the same clubs, date and line score): scorby "
                      "counts it again",
                      where.c_str()));
  return true;
}

void BoxCheck::check_league_heading(const ScanContext& ctx, const TokenLine& line) {
  // NATIONAL and AMERICAN have eight letters: nearly every line is told by that.
  if (line.token(1).size() != 8) return;
  const std::uint8_t named = league_of_heading(line);
  if (named == kNoLeague || league_ == kNoLeague || named == league_) return;
  finding(FindingKind::kOtherLeague, ctx.file.line_number,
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
  finding(FindingKind::kGameSkipped, at, std::move(message));
}

void BoxCheck::line_score_line(const ScanContext& ctx, const TokenLine& line) {
  if (!in_game_) return;
  const GameClubs& clubs = game_.clubs;
  // No two clubs of a league begin with the same city words: the city
  // scorby finds first is the game's club's whose city the line begins with.
  int last = 0;
  int side = -1;
  if (city_at(clubs.teams->rows[clubs.rows[kVisiting]], line, 1, last)) {
    side = kVisiting;
  } else if (city_at(clubs.teams->rows[clubs.rows[kHome]], line, 1, last)) {
    side = kHome;
  }
  LineScoreFigures& score = game_.line_score;
  if (side < 0 || score.lines[static_cast<std::size_t>(side)] != 0) return;
  score.sides[static_cast<std::size_t>(side)] = read_line_score(line, last);
  score.lines[static_cast<std::size_t>(side)] = ctx.file.line_number;
  const std::array<LineScore, 2>& sides = score.sides;
  if (sides[kVisiting].innings && sides[kHome].innings) {
    // What tells the game from every other is known now, long before the
    // game ends and is looked up.
    game_key_ = game_key(league_, clubs.rows[kVisiting], clubs.rows[kHome], date_.value_or(0),
                         sides[kVisiting].innings_text, sides[kHome].innings_text);
    prefetch_game(repeated_, *game_key_);
  }
  if (side != kVisiting) return;
  // The home club's line run on into the visiting club's.
  const TeamEntry& home = clubs.teams->rows[clubs.rows[kHome]];
  for (int i = last + 1; i <= line.count; ++i) {
    const std::string_view token = line.token(i);
    if (token.size() != home.city1.size() || !equals_folded(token, home.city1)) continue;
    finding(FindingKind::kLineScore, ctx.file.line_number,
            format_text("the line score's line of %s runs on into \"%s\" (a line end lost?): "
                        "scorby reads on to a line that begins with \"%.*s\"",
                        club_name(clubs, kVisiting).c_str(), written(line, i, line.count).c_str(),
                        static_cast<int>(home.city1.size()), home.city1.data()));
    derail(ctx.file.line_number, kNotedFigures | kPitchedFigures | kDecisions);
    return;
  }
}

void BoxCheck::check_line_score_city(const ScanContext& ctx, const TokenLine& line) {
  const long long number = ctx.file.line_number;
  const LineScoreFigures& score = game_.line_score;
  if (!in_game_ || score.lines[kVisiting] == number || score.lines[kHome] == number) return;
  // A line of the line score: up to three words, then innings and runs.
  int city_end = 0;
  while (city_end < 3 && line.has(city_end + 1) && !digit_led(line.token(city_end + 1))) {
    ++city_end;
  }
  if (city_end == 0 || !read_line_score(line, city_end).innings) return;
  const std::string written_city = written(line, 1, city_end);
  int closest = kVisiting;
  int best = -1;
  for (int side = 0; side < 2; ++side) {
    const int distance = edit_distance(written_city, club_name(game_.clubs, side));
    if (best < 0 || distance < best) {
      best = distance;
      closest = side;
    }
  }
  const std::string city = club_name(game_.clubs, closest);
  if (closest == kVisiting) {
    finding(FindingKind::kLineScore, number,
            format_text("\"%s\" is no city of this game (closest: %s): scorby passes the "
                        "line over, as it passes over the visiting club's line",
                        written_city.c_str(), city.c_str()));
    return;
  }
  const TeamEntry& home = game_.clubs.teams->rows[game_.clubs.rows[kHome]];
  finding(FindingKind::kLineScore, number,
          format_text("\"%s\" is no city of this game (closest: %s), so the line score "
                      "does not end here: scorby reads on to a line that begins with "
                      "\"%.*s\"",
                      written_city.c_str(), city.c_str(), static_cast<int>(home.city1.size()),
                      home.city1.data()));
  derail(number, kNotedFigures | kPitchedFigures | kDecisions);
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
  finding(FindingKind::kLineScore, number,
          format_text("the line score has no line of %s that scorby can read: it %sends "
                      "the line score here, at the first line that begins with \"%s\"",
                      club_name(game_.clubs, kHome).c_str(), passed.c_str(), word.c_str()));
}

void BoxCheck::notes_line(const TokenLine& line, Notes notes, long long number) {
  if (!in_game_) return;
  if (notes == Notes::kBatting && game_.noted.first_line == 0 && line.count > 0) {
    game_.noted.first_line = number;
  }
  check_lower_case_keywords(line, notes, lower_keywords_, number, check_);
}

// A line's entries and its rest come before its other events, and draw no
// finding: the line is looked at as a whole at its next event.
void BoxCheck::lineup_entry(const FileCursor& at, const TokenLine&, const LineupEntry& entry) {
  begin_lineup_line(at.line_number);
  if (lineup_.count < 2) lineup_.entries[static_cast<std::size_t>(lineup_.count++)] = entry;
}

void BoxCheck::lineup_rest(const FileCursor& at, const TokenLine&, const LineupRestUnread& rest) {
  begin_lineup_line(at.line_number);
  lineup_.rest_at = rest.start;
  lineup_.rest = rest.why;
}

void BoxCheck::note_lower_case_keywords(const TokenLine& line, const NotesStep& step) {
  for (int i = step.from; i <= step.to && i <= kMaxTokens; ++i) {
    if (lower_case_item(step.notes, line.token(i)) != kBetweenItems) lower_keywords_ |= 1u << i;
  }
}

void BoxCheck::notes_step(const FileCursor& at, const TokenLine& line, const NotesStep& step) {
  at_line(at, line);
  const long long number = at.line_number;
  // The rules by how often they come, told by tests that a branch foresees
  // better than the jump of a switch: most steps are name entries.
  const NotesRule rule = step.rule;
  if (rule == NotesRule::kNameEntry) {
    name_entry(line, step, number);
  } else if (rule == NotesRule::kKeyword) {
    passing_item_ = false;
    notes_.previous_line = 0;
    notes_.reading_past = false;
    // An item given twice holds the same figures: the season counts them once.
    item_again_ = in_game_ && check_keyword(line, step, number, check_);
  } else if (rule == NotesRule::kSkipped) {
    // A club item's word is one token, a keyword in lower case or in
    // capitals at times.
    const KeywordReading keyword = read_keyword(step.notes, line.token(step.from));
    if (keyword.in_capitals != kBetweenItems) lower_keywords_ |= 1u << step.from;
    if (in_game_) check_club_item(line, step, keyword, number, check_);
    // A word of a club item ends its line when nothing follows it there.
    notes_.previous_line = number;
    notes_.previous_open = step.to == line.count && !ends_entry(line.token(step.to));
  } else if (rule == NotesRule::kPassedOver) {
    // The names of an item whose keyword is in lower case are that
    // keyword's finding.
    if (lower_case_item(step.notes, line.token(step.from)) != kBetweenItems) {
      lower_keywords_ |= 1u << step.from;
      passing_item_ = true;
      passing_line_ = number;
    } else if (passing_item_ && in_game_) {
      // The item's names lose what they count, this game and in the season.
      note_lost_words(game_.faults, passing_line_, line, step.from, step.from,
                      LostPlayers::kBatters);
    }
    const bool read_past_word = read_past(notes_, line, step.from);
    if (in_game_ && !passed_name_told_ && !passing_item_ && !read_past_word) {
      passed_name_told_ = check_passed_over(line, step, number, check_);
    }
  } else {
    // A label, or the words of a parenthesis passed over.
    note_lower_case_keywords(line, step);
    if (rule == NotesRule::kParenthesis) {
      check_parenthesis_end(line, step, number, check_);
    }
  }
  if (step.state_after == kBetweenItems) {
    end_item(notes_, log);
    item_again_ = false;
  }
}

void BoxCheck::name_entry(const TokenLine& line, const NotesStep& entry, long long number) {
  remember_parenthesis(notes_, line, entry, number);
  if (in_game_) {
    const std::size_t before = log.pending.size();
    check_note_entry(line, entry, number, check_);
    if (entry.notes == Notes::kBatting) {
      count_for_season(line, entry, number, log.pending.size() == before);
    }
  }
  notes_.previous_line = number;
  notes_.previous_open = entry.terminator == '\0' && !entry.parenthesis_open;
  if (notes_.reads_on_from != 0) derail(notes_.reads_on_from, kNotedFigures);
  notes_.reads_on_from = 0;
}

void BoxCheck::count_for_season(const TokenLine& line, const NotesStep& entry, long long number,
                                bool without_finding) {
  if (item_again_) return;
  // A keyword read as a name (a period missing) leaves the rest of its
  // item in the item before: every name up to the period is misread.
  const long long swallowed = notes_.swallowed.line;
  // A name without a finding is one of the game's batters, but in the E
  // item, whose names of other games' batters are told at the game's end.
  const bool credited =
      entry.batter != nullptr && without_finding && swallowed == 0 &&
      (entry.state_before != kErrorItem || cast_.batters.side_of(entry.batter) >= 0);
  if (credited) {
    // A remark's first word may write the season count: "(7)".
    const std::optional<std::int32_t> written =
        entry.parenthesis_at > 0 ? remark_count(line.token(entry.parenthesis_at)) : std::nullopt;
    count_noted(season_, *entry.batter, entry.state_before, entry.entry.count, written, number);
  } else if (entry.batter == nullptr || cast_.batters.side_of(entry.batter) < 0) {
    // The name's season count is lost to its player (an error is no count
    // a season keeps, and pitchers make errors without batting).
    if (entry.state_before != kErrorItem) {
      lose_season_name(season_, line, entry.entry, number);
    }
  } else {
    // The player's season counts lose what the name meant.
    note_misread(season_, entry.batter, nullptr, swallowed != 0 ? swallowed : number);
  }
}

void BoxCheck::count_decision_for_season(const TokenLine& line, const PitcherLine& read,
                                         long long number) {
  const PitchingFigures& f = read.figures;
  if (!f.has_decision) return;
  const int end = std::min(f.innings_at, line.count + 1);  // the decision's tokens end before it
  std::array<std::string_view, kMaxTokens> decision{};
  for (int i = read.p; i < end; ++i) decision[static_cast<std::size_t>(i - read.p)] = line.token(i);
  const std::span<const std::string_view> tokens(decision.data(),
                                                 static_cast<std::size_t>(end - read.p));
  const char letter = f.decision;
  const bool counted = records_decision(letter);
  // Holds and blown saves that close are notations scorby leaves alone;
  // any other letter is a decision it does not count.
  const bool notation = (letter == kHoldLetter || letter == kBlownSaveLetter) && !tokens.empty() &&
                        tokens.back().ends_with(')');
  if (counted || notation) {
    count_decision(season_, *read.pitcher, decision_count(tokens, letter), number);
  } else {
    note_misread(season_, nullptr, read.pitcher, number);
  }
}

void BoxCheck::pitching_heading(const FileCursor& at, const TokenLine& line,
                                const PitchingHeading& heading) {
  const int row = heading.row;
  at_line(at, line);
  if (in_game_) {
    check_heading(line, row, at.line_number, check_);
  }
}

void BoxCheck::pitcher_line(const FileCursor& at, const TokenLine& line, const PitcherLine& read) {
  at_line(at, line);
  if (!in_game_) return;
  const long long first = check_repeated_line(line, at.line_number, game_.pitching.side,
                                              kPitchedFigures | kDecisions, "the pitcher");
  check_pitcher_line(line, read, at.line_number, check_);
  // A line given twice is the same decision: the season counts it once.
  if (first == 0) count_decision_for_season(line, read, at.line_number);
}

void BoxCheck::pitcher_line_dropped(const FileCursor& at, const TokenLine& line,
                                    const PitcherLineDropped& dropped) {
  const DroppedPitcherLine why = dropped.why;
  at_line(at, line);
  finding(FindingKind::kPitcherLineDropped, at.line_number, dropped_line_message(line, why));
  if (!in_game_) return;
  const int side = game_.pitching.headings > 0 ? game_.pitching.side : kBothSides;
  note_fault(game_.faults, at.line_number, side, kPitchedFigures | kDecisions);
  note_lost_words(game_.faults, at.line_number, line, 1, line.count, LostPlayers::kPitchers);
}

void BoxCheck::pitching_lines_left(const FileCursor& at, const TokenLine& line,
                                   const LeavingLine& left) {
  at_line(at, line);
  std::string message = pitcher_line_ending_section(line, left);
  if (message.empty() && in_game_ && cast_.pitchers.empty()) {
    message = pitching_lines_end_early(left);
  }
  if (message.empty()) return;
  finding(FindingKind::kPitchingLinesEnd, at.line_number, std::move(message));
  derail(at.line_number, kNotedFigures | kPitchedFigures | kDecisions);
}

}  // namespace scorby
