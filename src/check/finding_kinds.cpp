/*
 * Keeps one constant table of finding kinds and answers three questions from it: the row of a
 * kind, the kind of a name, and the whole list. A kind's number is its row's index, so the lookup
 * by kind is a plain array access, and a check at compile time guards that match. Names go both
 * ways: `read_options` turns the argument of -x into a kind, and `print_finding` turns a kind back
 * into the name it prints. Nothing here changes at run time, so the check's thread and the main
 * thread can both read the table without a lock.
 */
#include "check/finding_kinds.h"

#include <array>

namespace scorby {

namespace {

using enum Covers;

// The size comes from the last enumerator, `kAcceptedUnmatched`, so that one must stay last in the
// enum: a kind added after it would not be counted, and its row would be one too many to compile.
// The texts are compared with the manual's by the test, which adds the "(covers)" word before and
// the closing period after; a period written here would come out double. Where a text is split
// over several literals, the blank at the end of a piece is part of the text.
constexpr std::array<FindingKindEntry, kFindingKinds> kKinds = {{
    {FindingKind::kGameSkipped, "game-skipped", kGame,
     "a game that scorby skips: a team line it cannot read (with the closest city), a missing or "
     "misspelt league heading, a game whose game before never ended"},
    {FindingKind::kSameGame, "same-game", kGame,
     "the same game twice in a run (the same clubs, date and line score), or read twice from one "
     "file: scorby counts it again"},
    {FindingKind::kOtherLeague, "other-league", kLine,
     "a league heading of the other league after the file's first: its games are read with the "
     "first league's clubs"},
    {FindingKind::kNoGame, "no-game", kFile, "a file that holds no game that scorby reads"},
    {FindingKind::kFileCutShort, "file-cut-short", kFile,
     "data that ends inside a game, or a last line that scorby reads nothing of: a file cut short"},
    {FindingKind::kTextAfterCtrlZ, "text-after-ctrl-z", kFile,
     "a byte 26 (Ctrl-Z) with text after it, which scorby does not read"},
    {FindingKind::kReadError, "read-error", kFile, "a file whose reading fails"},
    {FindingKind::kLineBytes, "line-bytes", kLine,
     "bytes that pasting leaves (a dash or blank beyond ASCII, a byte-order mark) or lines ended "
     "by carriage returns alone, and what scorby reads instead"},
    {FindingKind::kLongLine, "long-line", kLine,
     "a line longer than the 98 characters or 20 words that scorby reads"},
    {FindingKind::kKeywordCase, "keyword-case", kLine,
     "a section or notes keyword in another letter case, which scorby does not read as the "
     "keyword"},
    {FindingKind::kTotals, "totals", kGame, "a club's lineup entries against its TOTALS"},
    {FindingKind::kLineupLine, "lineup-line", kLine,
     "a lineup line that scorby passes over, or whose second entry or rest it drops"},
    {FindingKind::kLineupFigures, "lineup-figures", kLine,
     "a lineup entry whose at bats have two digits, or whose figures are no numbers or missing, "
     "which scorby misreads"},
    {FindingKind::kMadeUpName, "made-up-name", kLine,
     "a name of a lineup entry or pitcher line that holds what no name holds, of which scorby "
     "makes up a player"},
    {FindingKind::kLineTwice, "line-twice", kLine,
     "a lineup or pitcher line given twice: scorby counts it again"},
    {FindingKind::kLoneHomeEntry, "lone-home-entry", kLine,
     "a player first named alone in the home column: scorby stores the visiting club for him"},
    {FindingKind::kRuns, "runs", kGame,
     "the team line's scores, the line score and TOTALS disagree on the runs"},
    {FindingKind::kLineScore, "line-score", kLine,
     "a line score that scorby misreads (a misspelt city, a line that runs on into the next, no "
     "home line it can read), or whose hits and errors disagree with TOTALS and the E item"},
    {FindingKind::kNoPlayer, "no-player", kLine,
     "a name of the notes that is no player of the game, credited to another game's player or to "
     "nobody"},
    {FindingKind::kMisspeltName, "misspelt-name", kLine,
     "a lineup name new to the run and near a player of other games whom the notes name: scorby "
     "counts two players"},
    {FindingKind::kNameBetweenItems, "name-between-items", kLine,
     "a batter's name between items: its keyword or comma lost"},
    {FindingKind::kKeywordInItem, "keyword-in-item", kLine,
     "a keyword inside another item or a remark (a period missing), with every figure that moves "
     "and who gets it"},
    {FindingKind::kNamesRunTogether, "names-run-together", kLine,
     "two names of the notes run together by a lost comma"},
    {FindingKind::kParenthesis, "parenthesis", kLine,
     "a remark that does not close, or closes without its comma or period, so that scorby passes "
     "over what follows"},
    {FindingKind::kItemTwice, "item-twice", kLine, "the same notes item twice in a game"},
    {FindingKind::kNamedTwice, "named-twice", kLine, "a name twice in one notes item"},
    {FindingKind::kCount, "count", kLine, "a count in the notes that no game holds"},
    {FindingKind::kItemLeftOpen, "item-left-open", kLine,
     "a notes item still open where the notes end, read on into the next game or file"},
    {FindingKind::kErrorMoved, "error-moved", kLine,
     "an E name that is a pitcher of the game, whose error scorby credits to a batter of that last "
     "name"},
    {FindingKind::kLobMissing, "lob-missing", kGame,
     "a game whose notes give no LOB for a club, in a file whose other games give them"},
    {FindingKind::kPitchedVsTotals, "pitched-vs-totals", kGame,
     "a club's pitchers against the other club's TOTALS (hits, runs)"},
    {FindingKind::kPitchedVsNotes, "pitched-vs-notes", kGame,
     "a club's pitchers against the notes (strikeouts, walks, home runs)"},
    {FindingKind::kOuts, "outs", kGame,
     "a club's pitchers' outs against the other club's innings in the line score"},
    {FindingKind::kPitcherFigures, "pitcher-figures", kLine,
     "a pitcher line whose innings or figures are no numbers, whose earned runs are more than its "
     "runs, or that holds words after its figures"},
    {FindingKind::kDecision, "decision", kLine,
     "a decision that scorby does not know, not written (W,w-l), (L,w-l) or (S,n), or without its "
     "parenthesis"},
    {FindingKind::kPitcherLineDropped, "pitcher-line-dropped", kLine,
     "a pitcher line that scorby drops"},
    {FindingKind::kPitchingLinesEnd, "pitching-lines-end", kLine,
     "a line that ends the pitching lines before their end"},
    {FindingKind::kIpLine, "ip-line", kLine,
     "an IP line that holds more after its columns (a line end lost)"},
    {FindingKind::kPitcherAsHeading, "pitcher-as-heading", kLine,
     "a pitcher line taken for a team heading"},
    {FindingKind::kPitcherBeforeHeading, "pitcher-before-heading", kLine,
     "a pitcher line before the game's team headings"},
    {FindingKind::kSanHeading, "san-heading", kLine,
     "in a game of San Diego and San Francisco, a home pitcher whose new record gets the visiting "
     "club"},
    {FindingKind::kDecisions, "decisions", kGame,
     "the game's wins, losses and saves: one win on the winning side, one loss on the losing side, "
     "at most one save, never to the winner"},
    {FindingKind::kProof, "proof", kGame,
     "a side that comes to the plate more often than its runs, runners left on base and the other "
     "side's outs allow"},
    {FindingKind::kExtraBaseHits, "extra-base-hits", kLine,
     "a batter whose doubles, triples and home runs in the notes are more than his hits"},
    {FindingKind::kSeasonCount, "season-count", kSeason,
     "a season count of the notes, a record, saves, holds or blown saves that does not follow from "
     "the one before"},
    {FindingKind::kRosterName, "roster-name", kRoster,
     "a roster line or an add that matches no record, with the records it may have meant"},
    {FindingKind::kRosterUnopened, "roster-unopened", kRoster,
     "a roster file that cannot be opened"},
    {FindingKind::kRosterTwice, "roster-twice", kRoster,
     "the same player twice on a team's roster"},
    {FindingKind::kTwoTeams, "two-teams", kRoster, "a player on two teams' rosters at once"},
    {FindingKind::kMovePassedOver, "move-passed-over", kRoster,
     "a move that scorby-league passes over"},
    {FindingKind::kMoveAfterFiles, "move-after-files", kRoster,
     "a move dated after the last box file"},
    {FindingKind::kLeagueLine, "league-line", kRoster,
     "a wrong line of the league file (a setting, or a team alike another but for case) that "
     "stops scorby-league"},
    {FindingKind::kUndatedFile, "undated-file", kRun,
     "with -m, a box file whose name holds no date"},
    {FindingKind::kNoMatch, "no-match", kRun, "a pattern that matches no file"},
    {FindingKind::kUnopenedFile, "unopened-file", kRun, "a wildcard match that cannot be opened"},
    {FindingKind::kAcceptedUnmatched, "accepted-unmatched", kRun,
     "an accepted finding that matches none of the run"},
}};

// The table's rows stand in the order of the kinds.
constexpr bool in_order() {
  // Goes by the array's full size, not by the rows written. A forgotten row leaves a zero-filled
  // one at the end, whose kind reads as `kGameSkipped`, number 0, and so fails at any index but 0.
  for (std::size_t i = 0; i < kKinds.size(); ++i) {
    // With the first two rows swapped, index 0 would hold `kSameGame`, number 1, and the answer is
    // false at once.
    if (static_cast<std::size_t>(kKinds[i].kind) != i) return false;
  }
  return true;
}
// Stops the build when a row is out of place; otherwise `kind_entry` would hand out another kind's
// name. It looks at the `kind` fields alone: a wrong name, cover or text gets past it.
static_assert(in_order());

}  // namespace

// The span points into static storage, so it stays valid for the whole run. Its rows are const:
// `findings_summary` copies them into a vector before it sorts them by name.
std::span<const FindingKindEntry> finding_kinds() { return kKinds; }

// The reference is to the table's own row and never dangles, so callers may keep it or the views
// in it.
const FindingKindEntry& kind_entry(FindingKind kind) {
  // No bounds check: `kind` must be one of the enumerators. `kOtherLeague`, for example, has the
  // number 2 and gets the third row.
  return kKinds[static_cast<std::size_t>(kind)];
}

// The whole name must match, letter case included: "lone-home" does not find "lone-home-entry".
// The first match wins, so two rows must not share a name, or -x could never reach the second.
std::optional<FindingKind> kind_named(std::string_view name) {
  for (const FindingKindEntry& entry : kKinds) {
    if (entry.name == name) return entry.kind;
  }
  // An empty name ends here too, since no row's name is empty. For -x, no kind means a usage
  // error, and the run stops before any box file is read.
  return std::nullopt;
}

// These words are part of what the test compares with the manual, so a word changed here must
// change there as well.
std::string_view covers_name(Covers covers) {
  // Without a default case, a compiler that warns about switches can point out a new `Covers`
  // value that has no word yet.
  switch (covers) {
    case kLine:
      return "line";
    case kGame:
      return "game";
    case kFile:
      return "file";
    case kSeason:
      return "season";
    case kRoster:
      return "roster";
    case kRun:
      return "run";
  }
  // Reached only by a value outside the enumerators; without a return here, such a value would run
  // off the end of the function, which is undefined behaviour.
  return "";
}

}  // namespace scorby
