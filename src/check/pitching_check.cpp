#include "check/pitching_check.h"

#include "check/box_figures.h"
#include "check/closest_names.h"
#include "check/findings.h"
#include "check/line_layout.h"
#include "check/team_line_check.h"
#include "text/token_text.h"

namespace scorby {

namespace {

// Six figures after the innings.
constexpr int kPitchingFigures = 6;

// "(W,12" and the like: "(", the letter, ",", a number.
bool opens_record(std::string_view token, char letter) {
  return token.size() >= 4 && token[0] == '(' && token[1] == letter && token[2] == ',' &&
         all_digits(token.substr(3));
}

bool closes_record(std::string_view token) {
  return token.size() >= 2 && token.back() == ')' && all_digits(token.substr(0, token.size() - 1));
}

bool written_as_meant(const TokenLine& line, int p, const PitchingFigures& f) {
  const std::string_view token = line.token(p);
  if (f.decision == kSaveLetter) {
    return f.innings_at == p + 1 && token.size() >= 5 && token.back() == ')' &&
           opens_record(token.substr(0, token.size() - 1), kSaveLetter);
  }
  return f.innings_at == p + 2 && opens_record(token, f.decision) &&
         closes_record(line.token(p + 1));
}

}  // namespace

std::string decision_fault(const TokenLine& line, int p, const PitchingFigures& f,
                           const Pitcher& pitcher) {
  if (!f.has_decision) return {};
  const bool known =
      f.decision == kWinLetter || f.decision == kLossLetter || f.decision == kSaveLetter;
  if (known && written_as_meant(line, p, f)) return {};
  const std::string decision = written(line, p, f.innings_at - 1);
  const std::string name = full_name(pitcher.first, pitcher.last);
  if (!known) {
    const bool lower = f.decision == 'w' || f.decision == 'l' || f.decision == 's';
    return format_text("unknown decision \"%s\" of %s%s: scorby counts no win, loss or save",
                       decision.c_str(), name.c_str(), lower ? " (only capitals count)" : "");
  }
  const bool save = f.decision == kSaveLetter;
  const bool win = f.decision == kWinLetter;
  const char* form = save ? "(S,n)" : win ? "(W,w-l)" : "(L,w-l)";
  const char* what = save ? "save" : win ? "win" : "loss";
  return format_text("the decision \"%s\" of %s is not written %s: scorby still counts the %s",
                     decision.c_str(), name.c_str(), form, what);
}

std::string dropped_line_message(const TokenLine& line, DroppedPitcherLine why) {
  // A short line without figures was meant for a team heading.
  const bool heading_like = line.count <= 3 && first_figure_at(line) == 0;
  const auto no_heading = [&line](const char* then) {
    return format_text("\"%s\" is no team heading of this game's clubs: scorby drops it and %s",
                       written(line, 1, line.count).c_str(), then);
  };
  switch (why) {
    case DroppedPitcherLine::kNoTeam:
      return heading_like ? no_heading("every pitcher line until one")
                          : "a pitcher line before any team heading: scorby drops it";
    case DroppedPitcherLine::kNoName:
      return heading_like ? no_heading("counts the pitchers below it for the club above")
                          : "a pitching line with no name before its figures: scorby drops it";
    case DroppedPitcherLine::kTooFewFigures:
      return "a pitcher line with too few figures (innings and six more): scorby drops it";
    case DroppedPitcherLine::kNoMemory:
      return "no memory is left for a new pitcher: scorby drops the line";
  }
  return {};
}

std::string pitcher_line_ending_section(const TokenLine& line, const LeavingLine& left) {
  if (left.p < 2) return {};
  const int s = left.figures.innings_at;
  if (line.count - s + 1 < kPitchingFigures + 1) return {};
  for (int i = s; i <= line.count; ++i) {
    if (!digit_led(line.token(i))) return {};
  }
  const char* why = ends_with_char(line.token(line.count), '.')
                        ? "it ends with a period"
                        : "its fifth or sixth word is no figure";
  return format_text(
      "a pitcher line ends the pitching lines (%s): scorby reads it, and the lines "
      "after it, as notes and counts none of their figures",
      why);
}

bool headings_alike(const TeamTable& table, int visiting, int home) {
  return table.holds(visiting) && table.holds(home) && visiting != home &&
         equals_folded(table.rows[visiting].city1, table.rows[home].city1);
}

void check_heading(const TokenLine& line, int row, long long number, const GameClubs& clubs,
                   PitchingSums& pitching, FindingLog& log) {
  const TeamTable& teams = *clubs.teams;
  ClubSide side = row == clubs.rows[kHome] && row != clubs.rows[kVisiting] ? kHome : kVisiting;
  // Clubs whose headings begin alike: the first heading is the visiting one's.
  if (headings_alike(teams, clubs.rows[kVisiting], clubs.rows[kHome])) {
    side = pitching.headings == 0 ? kVisiting : kHome;
  }
  pitching.side = side;
  ++pitching.headings;
  if (pitching.heading_lines[side] == 0) pitching.heading_lines[side] = number;
  if (line.count >= 6) {
    add_finding(
        log, number,
        format_text("\"%s\" is taken for the team heading of %s, since it begins with "
                    "the club's first city word: scorby counts nothing of the line",
                    written(line, 1, line.count).c_str(), city_name(teams.rows[row]).c_str()));
  }
}

void check_pitcher_line(const TokenLine& line, const PitcherLine& read, long long number,
                        const GameClubs& clubs, GameCast& cast, PitchingSums& pitching,
                        FindingLog& log) {
  const PitchingFigures& f = read.figures;
  const Pitcher& pitcher = *read.pitcher;
  const auto side = static_cast<ClubSide>(pitching.side);
  PitchedFigures& sums = pitching.pitched[side];
  sums.h += f.h;
  sums.r += f.r;
  sums.so += f.so;
  sums.bb += f.bb;
  sums.hr += f.hr;
  cast.pitchers.push_back({&pitcher, side});
  if (f.has_decision && f.decision == kWinLetter) ++pitching.wins;
  if (f.has_decision && f.decision == kLossLetter) ++pitching.losses;
  if (std::string fault = decision_fault(line, read.p, f, pitcher); !fault.empty()) {
    add_finding(log, number, std::move(fault));
  }
  if (pitching.headings == 0) {
    add_finding(log, number,
                "a pitcher line before this game's team headings: scorby counts it for the club "
                "of an earlier heading");
  }
  const TeamTable& teams = *clubs.teams;
  if (read.creation == Creation::kCreated && side == kHome &&
      headings_alike(teams, clubs.rows[kVisiting], clubs.rows[kHome])) {
    const TeamEntry& visiting = teams.rows[clubs.rows[kVisiting]];
    add_finding(log, number,
                format_text("%s pitched for %s, but scorby stores %s as his club: both clubs' "
                            "headings begin with \"%.*s\", and scorby gives each such heading "
                            "to the visiting club",
                            full_name(pitcher.first, pitcher.last).c_str(),
                            city_name(teams.rows[clubs.rows[kHome]]).c_str(), pitcher.team,
                            static_cast<int>(visiting.city1.size()), visiting.city1.data()));
  }
}

}  // namespace scorby
