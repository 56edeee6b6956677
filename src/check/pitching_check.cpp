/*
 * Checks the pitching lines of a game against what scorby made of them, and words the findings. A
 * team heading sets the current side in the game's pitching sums; each pitcher line after it adds
 * its figures to that side, so headings and pitcher lines must be passed in the order they stand.
 * For a pitcher line the decision is judged first, because a misread decision shifts the name and
 * the figures too, and the tests of those are then skipped. The message functions only build text,
 * while the two check functions also change the sums, the faults and the log.
 */
#include "check/pitching_check.h"

#include "check/box_figures.h"
#include "check/findings.h"
#include "check/line_layout.h"
#include "check/name_words.h"
#include "check/pitcher_figures.h"
#include "check/team_line_check.h"
#include "text/closest_names.h"
#include "text/token_text.h"

namespace scorby {

namespace {

// "(W,12" and the like: "(", the letter, ",", a number.
bool opens_record(std::string_view token, char letter) {
  // At least one digit must follow the comma, hence four characters: "(W,1" passes, "(W," does
  // not.
  return token.size() >= 4 && token[0] == '(' && token[1] == letter && token[2] == ',' &&
         all_digits(token.substr(3));
}

bool closes_record(std::string_view token) {
  return token.size() >= 2 && token.back() == ')' && all_digits(token.substr(0, token.size() - 1));
}

// Whether the decision at token `p` has the exact form for its letter, which the caller has
// already found to be a win, loss or save. A save is one token, "(S,4)". A win or loss is two,
// because the hyphen separates tokens: "(W,12-7)" gives "(W,12" and "7)". The innings must start
// right after, which also shows that scorby read the decision to its end.
bool written_as_meant(const TokenLine& line, int p, const PitchingFigures& f) {
  const std::string_view token = line.token(p);
  if (f.decision == kSaveLetter) {
    // Five characters are the least for "(S,n)"; the last is cut off so that the rest can be
    // tested as an opening.
    return f.innings_at == p + 1 && token.size() >= 5 && token.back() == ')' &&
           opens_record(token.substr(0, token.size() - 1), kSaveLetter);
  }
  return f.innings_at == p + 2 && opens_record(token, f.decision) &&
         closes_record(line.token(p + 1));
}

const char* why_left(LeftPitchingLines why) {
  switch (why) {
    case LeftPitchingLines::kFourOrFiveTokens:
      return "it holds four or five words";
    case LeftPitchingLines::kNoFigures:
      return "its fifth or sixth word is no figure";
    case LeftPitchingLines::kEndsInPeriod:
      return "it ends with a period";
  }
  // Reached only by a value outside the enumerators; the reason in the message is then empty.
  return "";
}

}  // namespace

// Tells a decision without a parenthesis, an unknown letter, an unclosed decision and a closed one
// of another form apart, in that order. Tokens count from 1, and the name stands in tokens 1 to p
// - 1.
std::string decision_fault(const TokenLine& line, int p, const PitchingFigures& f,
                           const PitcherIdentity& pitcher) {
  // The texts are made for a finding only.
  const auto name = [&pitcher] { return full_name(pitcher.first, pitcher.last); };
  if (!f.has_decision) {
    // "Hoyt W 1-0 9 ...": a decision letter read as the last name.
    const std::string_view letter = line.token(p - 1);
    // With `p` below 3 the letter would be the whole name, with no pitcher's name before it. The
    // letter must be one that counts in the records, so an ordinary one-letter last name such as
    // "X" gives no finding.
    if (p < 3 || letter.size() != 1 || !records_decision(letter[0])) {
      return {};
    }
    // The season record: "1-0" for a win or loss, "4" for a save.
    const int record_end = letter[0] == kSaveLetter ? p : p + 1;
    return format_text(
        "\"%s\" writes its decision without a parenthesis: scorby makes up a "
        "pitcher \"%s\", counts no decision and reads %s",
        written(line, 1, record_end).c_str(), name().c_str(), figures_read(f).c_str());
  }
  const bool known = records_decision(f.decision);
  if (known && written_as_meant(line, p, f)) return {};
  // The innings start after the token that closes the decision; without
  // one they start where the letter says.
  const bool closed = ends_with_char(line.token(f.innings_at - 1), ')');
  // Holds and blown saves, "(H,1)" and "(BS,1)", are no decisions of the records.
  if (closed && (f.decision == kHoldLetter || f.decision == kBlownSaveLetter)) return {};
  // Quotes the tokens that scorby took for the decision, up to the one before the innings.
  const std::string decision = written(line, p, f.innings_at - 1);
  const std::string named = name();
  // Where the innings are then read from, and what they come to.
  const std::string figures =
      closed ? std::string()
             : format_text(" and reads the innings from \"%.*s\": %s",
                           static_cast<int>(line.token(f.innings_at).size()),
                           line.token(f.innings_at).data(), figures_read(f).c_str());
  if (!known) {
    // A small letter gets a hint, since it looks right but is not counted.
    const bool lower = f.decision == 'w' || f.decision == 'l' || f.decision == 's';
    return format_text("unknown decision \"%s\" of %s%s: scorby counts no win, loss or save%s",
                       decision.c_str(), named.c_str(), lower ? " (only capitals count)" : "",
                       figures.c_str());
  }
  const bool save = f.decision == kSaveLetter;
  const bool win = f.decision == kWinLetter;
  const char* what = save ? "save" : win ? "win" : "loss";
  if (!closed) {
    return format_text("the decision \"%s\" of %s does not close: scorby counts the %s%s",
                       decision.c_str(), named.c_str(), what, figures.c_str());
  }
  // The decision is closed and its letter counts, so only the form is off: "(W,12)" lacks the
  // losses, yet the win is counted.
  const char* form = save ? "(S,n)" : win ? "(W,w-l)" : "(L,w-l)";
  return format_text("the decision \"%s\" of %s is not written %s: scorby still counts the %s",
                     decision.c_str(), named.c_str(), form, what);
}

// Each reason has its own text, but for a missing team or name the text also depends on whether
// the line looks like a heading, because a lost heading affects the pitchers below it and not just
// the line itself.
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
  // With `p` below 2 no word stands before the figures, so there is no name.
  if (left.p < 2) return {};
  const int s = left.figures.innings_at;
  // The innings and six figures need at least seven tokens from `s` on.
  if (line.count - s + 1 < kPitchingFigures + 1) return {};
  // A pitcher's name, then his innings and figures, one of them perhaps no
  // number: the words from the innings on are nearly all figures.
  int figures = 0;
  for (int i = s; i <= line.count; ++i) figures += digit_led(line.token(i)) ? 1 : 0;
  // One word in the range may fail to be a figure: of seven words six must be figures, of ten
  // words nine. Ordinary prose in the notes falls short of this.
  if (figures < kPitchingFigures || figures + 1 < line.count - s + 1) return {};
  return format_text(
      "a pitcher line ends the pitching lines (%s): scorby reads it, and the lines "
      "after it, as notes and counts none of their figures",
      why_left(left.why));
}

std::string pitching_lines_end_early(const LeavingLine& left) {
  return format_text(
      "the pitching lines end here, before any pitcher line (%s): scorby reads this "
      "line and the lines after it as pitching notes",
      why_left(left.why));
}

// Both rows are checked before they index the table. A club paired with itself does not count as
// alike, and letter case is ignored.
bool headings_alike(const TeamTable& table, int visiting, int home) {
  return table.holds(visiting) && table.holds(home) && visiting != home &&
         equals_folded(table.rows[visiting].city1, table.rows[home].city1);
}

void check_heading(const TokenLine& line, int row, long long number, GameCheck& check) {
  const GameClubs& clubs = check.game.clubs;
  PitchingSums& pitching = check.game.pitching;
  GameFaults& faults = check.game.faults;
  FindingLog& log = check.log;
  const TeamTable& teams = *clubs.teams;
  // The home side needs a row that is the home club's and not also the visiting club's; otherwise
  // the heading goes to the visiting side.
  ClubSide side = row == clubs.rows[kHome] && row != clubs.rows[kVisiting] ? kHome : kVisiting;
  // Clubs whose headings begin alike: the first heading is the visiting one's.
  if (headings_alike(teams, clubs.rows[kVisiting], clubs.rows[kHome])) {
    // Here the row cannot tell the clubs apart, so the order does: the count is read before it is
    // raised below, giving 0 and the visiting side for the first heading, and the home side for
    // later ones.
    side = pitching.headings == 0 ? kVisiting : kHome;
  }
  // check_pitcher_line reads this side for the lines that follow, until the next heading changes
  // it.
  pitching.side = side;
  ++pitching.headings;
  // Keeps the first heading line of each side; 0 means none yet.
  if (pitching.heading_lines[side] == 0) pitching.heading_lines[side] = number;
  // A heading this long probably holds a pitcher's name and figures. Those are missing from the
  // sums, so the side's figures and decisions are marked as faulty and the words are noted as a
  // lost pitcher.
  if (line.count >= 6) {
    note_fault(faults, number, side, kPitchedFigures | kDecisions);
    note_lost_words(faults, number, line, 1, line.count, LostPlayers::kPitchers);
    add_finding(
        log, FindingKind::kPitcherAsHeading, number,
        format_text("\"%s\" is taken for the team heading of %s, since it begins with "
                    "the club's first city word: scorby counts nothing of the line",
                    written(line, 1, line.count).c_str(), city_name(teams.rows[row]).c_str()));
  }
}

void check_pitcher_line(const TokenLine& line, const PitcherLine& read, long long number,
                        GameCheck& check) {
  const GameClubs& clubs = check.game.clubs;
  GameCast& cast = check.cast;
  PitchingSums& pitching = check.game.pitching;
  OddNames& odd = check.odd;
  GameFaults& faults = check.game.faults;
  FindingLog& log = check.log;
  const PitchingFigures& f = read.figures;
  const PitcherIdentity& pitcher = *read.pitcher;
  const auto side = static_cast<ClubSide>(pitching.side);
  // The sums take the figures as scorby read them, even when a finding below says they were
  // misread, so that they match what scorby counts.
  PitchedFigures& sums = pitching.pitched[side];
  sums.h += f.h;
  sums.r += f.r;
  sums.so += f.so;
  sums.bb += f.bb;
  sums.hr += f.hr;
  // Innings are summed as outs so that thirds add up exactly: 5 innings and 2 thirds are 17.
  sums.outs += 3LL * f.whole + f.thirds;
  // Other letters, such as a hold's, are stored as '\0', the same as no decision.
  const bool counted = f.has_decision && records_decision(f.decision);
  cast.pitchers.push_back({&pitcher, side, counted ? f.decision : '\0', number});
  if (f.has_decision && f.decision == kWinLetter) ++pitching.wins;
  if (f.has_decision && f.decision == kLossLetter) ++pitching.losses;
  const auto report = [&](FindingKind kind, std::string message, unsigned scope) {
    note_fault(faults, number, side, scope);
    add_finding(log, kind, number, std::move(message));
  };
  const auto name = [&pitcher] { return full_name(pitcher.first, pitcher.last); };
  bool misread = false;  // the decision's finding tells the name scorby makes up
  if (std::string fault = decision_fault(line, read.p, f, pitcher); !fault.empty()) {
    // A decision read from the wrong tokens leaves the pitcher's own name
    // and figures unread too.
    misread = !f.has_decision || !ends_with_char(line.token(f.innings_at - 1), ')');
    if (misread) note_lost_words(faults, number, line, 1, read.p - 1, LostPlayers::kPitchers);
    report(FindingKind::kDecision, std::move(fault),
           misread ? kDecisions | kPitchedFigures : kDecisions);
  } else if (std::string figures = figures_fault(line, f, pitcher); !figures.empty()) {
    // Words past the six figures may be the next line's, such as a heading.
    const bool run_on = runs_past_layout(line, f);
    // The swallowed words may belong to the other club, so both sides are marked, and for
    // decisions as well. This is why the finding is added directly and not through `report`, which
    // marks one side only.
    note_fault(faults, number, run_on ? kBothSides : side,
               run_on ? kPitchedFigures | kDecisions : kPitchedFigures);
    add_finding(log, FindingKind::kPitcherFigures, number, std::move(figures));
  }
  if (std::string fault =
          misread ? std::string()
                  : record_name_fault(odd, read.pitcher, read.creation, line, 1, read.p - 1);
      !fault.empty()) {
    note_lost_words(faults, number, line, 1, read.p - 1, LostPlayers::kPitchers);
    add_finding(log, FindingKind::kMadeUpName, number,
                format_text("the name \"%s\" %s: scorby credits the line to a pitcher \"%s\"",
                            written(line, 1, read.p - 1).c_str(), fault.c_str(), name().c_str()));
  }
  // The figures have already gone to whatever side the sums hold, so that side is marked for
  // figures and decisions.
  if (pitching.headings == 0) {
    report(FindingKind::kPitcherBeforeHeading,
           "a pitcher line before this game's team headings: scorby counts it for the club of an "
           "earlier heading",
           kPitchedFigures | kDecisions);
  }
  const TeamTable& teams = *clubs.teams;
  // Only a record created by this line is told of, and only on the home side, where check_heading
  // went by order while scorby chose the visiting club. No fault is noted, since the game's sums
  // are not affected by the club stored.
  if (read.creation == Creation::kCreated && side == kHome &&
      headings_alike(teams, clubs.rows[kVisiting], clubs.rows[kHome])) {
    const TeamEntry& visiting = teams.rows[clubs.rows[kVisiting]];
    add_finding(
        log, FindingKind::kSanHeading, number,
        format_text("%s pitched for %s, but scorby stores %s as his club: both clubs' "
                    "headings begin with \"%.*s\", and scorby gives each such heading "
                    "to the visiting club",
                    name().c_str(), city_name(teams.rows[clubs.rows[kHome]]).c_str(), pitcher.team,
                    static_cast<int>(visiting.city1.size()), visiting.city1.data()));
  }
}

}  // namespace scorby
