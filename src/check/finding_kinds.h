// The kinds of finding, in one table: each kind's name (printed in
// brackets at the end of each finding of it, and named by -x), what it
// covers, and the text that scorby-check(1) gives it. A new kind is a new
// row here and a new entry in the manual's list; a test holds the two
// alike.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace scorby {

enum class FindingKind : std::uint8_t {
  kGameSkipped,
  kSameGame,
  kOtherLeague,
  kNoGame,
  kFileCutShort,
  kTextAfterCtrlZ,
  kReadError,
  kLineBytes,
  kLongLine,
  kKeywordCase,
  kTotals,
  kLineupLine,
  kLineupFigures,
  kMadeUpName,
  kLineTwice,
  kLoneHomeEntry,
  kRuns,
  kLineScore,
  kNoPlayer,
  kMisspeltName,
  kNameBetweenItems,
  kKeywordInItem,
  kNamesRunTogether,
  kParenthesis,
  kItemTwice,
  kNamedTwice,
  kCount,
  kItemLeftOpen,
  kErrorMoved,
  kLobMissing,
  kPitchedVsTotals,
  kPitchedVsNotes,
  kOuts,
  kPitcherFigures,
  kDecision,
  kPitcherLineDropped,
  kPitchingLinesEnd,
  kIpLine,
  kPitcherAsHeading,
  kPitcherBeforeHeading,
  kSanHeading,
  kDecisions,
  kProof,
  kExtraBaseHits,
  kSeasonCount,
  kRosterName,
  kRosterUnopened,
  kRosterTwice,
  kTwoTeams,
  kMovePassedOver,
  kMoveAfterFiles,
  kLeagueLine,
  kUndatedFile,
  kNoMatch,
  kUnopenedFile,
  kAcceptedUnmatched,
};

inline constexpr std::size_t kFindingKinds =
    static_cast<std::size_t>(FindingKind::kAcceptedUnmatched) + 1;

// What a finding of a kind stands on.
enum class Covers : std::uint8_t { kLine, kGame, kFile, kSeason, kRoster, kRun };

struct FindingKindEntry {
  FindingKind kind;
  std::string_view name;  // "lone-home-entry"
  Covers covers;
  std::string_view manual;  // scorby-check(1)'s text, as written there
};

// Every kind, in the table's order, which is the manual's.
std::span<const FindingKindEntry> finding_kinds();

const FindingKindEntry& kind_entry(FindingKind kind);

// The kind of that name; none for a name no kind has.
std::optional<FindingKind> kind_named(std::string_view name);

// "line", "game", ...: what a kind covers, as the manual says it.
std::string_view covers_name(Covers covers);

}  // namespace scorby
