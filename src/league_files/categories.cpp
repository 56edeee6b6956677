/*
 * Holds the table of scoring categories and reads a league's choice from text such as "AVG HR / W
 * ERA". read_categories splits the text at its one slash and has read_side look up each word with
 * find_category, which knows the table's names and their aliases. A word that cannot be used
 * becomes a message in problems, and the caller's categories change only when the whole text was
 * good. Categories are handed around as pointers into the table, so the same category is always
 * the same pointer.
 */
#include "league_files/categories.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "league_files/lines.h"
#include "reports/rates.h"
#include "text/closest_names.h"
#include "text/token_text.h"

namespace scorby {

namespace {

// A double holds every 32-bit count and every difference of two exactly, so equal counts stay
// equal when compared.
double whole(std::int64_t value) { return static_cast<double>(value); }
// Widening a float is exact, so two teams with equal rates still tie as doubles.
double rate(float value) { return static_cast<double>(value); }

// What each category reads of the sums; the innings are whole and thirds.
template <class Record>
using Sums = std::int32_t Record::*const[];
constexpr Sums<Batter> kAverage = {&Batter::h, &Batter::ab};
constexpr Sums<Batter> kOnBase = {&Batter::h, &Batter::bb, &Batter::ab, &Batter::sf};
constexpr Sums<Batter> kSlugging = {&Batter::h, &Batter::doubles, &Batter::triples, &Batter::hr,
                                    &Batter::ab};
constexpr Sums<Batter> kRuns = {&Batter::r};
constexpr Sums<Batter> kHits = {&Batter::h};
constexpr Sums<Batter> kHomers = {&Batter::hr};
constexpr Sums<Batter> kRunsIn = {&Batter::bi};
constexpr Sums<Batter> kSteals = {&Batter::sb};
constexpr Sums<Batter> kNetSteals = {&Batter::sb, &Batter::cs};
constexpr Sums<Pitcher> kWins = {&Pitcher::w};
constexpr Sums<Pitcher> kSaves = {&Pitcher::sv};
constexpr Sums<Pitcher> kStrikeouts = {&Pitcher::so};
constexpr Sums<Pitcher> kStrikeoutsPerNine = {&Pitcher::so, &Pitcher::ip_whole,
                                              &Pitcher::ip_thirds};
constexpr Sums<Pitcher> kEarnedRuns = {&Pitcher::er, &Pitcher::ip_whole, &Pitcher::ip_thirds};
constexpr Sums<Pitcher> kHitsAndWalks = {&Pitcher::h, &Pitcher::bb, &Pitcher::ip_whole,
                                         &Pitcher::ip_thirds};
constexpr Sums<Pitcher> kInnings = {&Pitcher::ip_whole, &Pitcher::ip_thirds};

// The value of a category that is one counter summed: its only sum.
template <const auto& kSum>
double batting_count(const TeamTotals& t) {
  // The counter is read through the same array that the category's row lists as its sums, so the
  // value and the list cannot disagree.
  return whole(t.batting.sums.*kSum[0]);
}

template <const auto& kSum>
double pitching_count(const TeamTotals& t) {
  return whole(t.pitching.sums.*kSum[0]);
}

// The empty list for the side a category does not read; each row of the table fills one side and
// leaves the other empty.
constexpr std::span<std::int32_t Batter::*const> kNoBatting;
constexpr std::span<std::int32_t Pitcher::*const> kNoPitching;

// ERA, Ratio and K9 rank a team without an out last, since their value then says nothing: an ERA
// of 0.00 in no innings would otherwise lead, lower being better. IP needs no such rule, because
// its value is the number of outs, where none is already the lowest; 9.1 innings are 28 outs and
// beat 9.0 with 27. NSB widens to 64 bits before it subtracts, so it cannot overflow, and it may
// be negative: 3 steals and 5 times caught give -2.
constexpr Category kCategories[] = {
    {"AVG", Side::kBatting, Better::kHigher, WithoutOuts::kRanksOnValue, Shown::kAverage, 5,
     [](const TeamTotals& t) { return rate(t.batting.rates.average); }, kAverage, kNoPitching},
    {"OBP", Side::kBatting, Better::kHigher, WithoutOuts::kRanksOnValue, Shown::kAverage, 5,
     [](const TeamTotals& t) { return rate(t.batting.rates.on_base); }, kOnBase, kNoPitching},
    {"SLG", Side::kBatting, Better::kHigher, WithoutOuts::kRanksOnValue, Shown::kAverage, 5,
     [](const TeamTotals& t) { return rate(t.batting.rates.slugging); }, kSlugging, kNoPitching},
    {"R", Side::kBatting, Better::kHigher, WithoutOuts::kRanksOnValue, Shown::kWhole, 4,
     batting_count<kRuns>, kRuns, kNoPitching},
    {"H", Side::kBatting, Better::kHigher, WithoutOuts::kRanksOnValue, Shown::kWhole, 4,
     batting_count<kHits>, kHits, kNoPitching},
    {"HR", Side::kBatting, Better::kHigher, WithoutOuts::kRanksOnValue, Shown::kWhole, 4,
     batting_count<kHomers>, kHomers, kNoPitching},
    {"BI", Side::kBatting, Better::kHigher, WithoutOuts::kRanksOnValue, Shown::kWhole, 4,
     batting_count<kRunsIn>, kRunsIn, kNoPitching},
    {"SB", Side::kBatting, Better::kHigher, WithoutOuts::kRanksOnValue, Shown::kWhole, 4,
     batting_count<kSteals>, kSteals, kNoPitching},
    {"NSB", Side::kBatting, Better::kHigher, WithoutOuts::kRanksOnValue, Shown::kWhole, 4,
     [](const TeamTotals& t) { return whole(std::int64_t{t.batting.sums.sb} - t.batting.sums.cs); },
     kNetSteals, kNoPitching},
    {"W", Side::kPitching, Better::kHigher, WithoutOuts::kRanksOnValue, Shown::kWhole, 3,
     pitching_count<kWins>, kNoBatting, kWins},
    {"Sv", Side::kPitching, Better::kHigher, WithoutOuts::kRanksOnValue, Shown::kWhole, 3,
     pitching_count<kSaves>, kNoBatting, kSaves},
    {"K", Side::kPitching, Better::kHigher, WithoutOuts::kRanksOnValue, Shown::kWhole, 4,
     pitching_count<kStrikeouts>, kNoBatting, kStrikeouts},
    {"ERA", Side::kPitching, Better::kLower, WithoutOuts::kRanksLast, Shown::kPerNine, 5,
     [](const TeamTotals& t) { return rate(t.pitching.rates.era); }, kNoBatting, kEarnedRuns},
    {"Ratio", Side::kPitching, Better::kLower, WithoutOuts::kRanksLast, Shown::kRatio, 6,
     [](const TeamTotals& t) { return rate(t.pitching.rates.ratio); }, kNoBatting, kHitsAndWalks},
    {"K9", Side::kPitching, Better::kHigher, WithoutOuts::kRanksLast, Shown::kPerNine, 5,
     [](const TeamTotals& t) { return rate(t.pitching.rates.strikeouts_per_nine); }, kNoBatting,
     kStrikeoutsPerNine},
    {"IP", Side::kPitching, Better::kHigher, WithoutOuts::kRanksOnValue, Shown::kInnings, 6,
     [](const TeamTotals& t) { return whole(outs_of(t.pitching.sums)); }, kNoBatting, kInnings},
};

// The names roto players write for a category, and its own.
constexpr std::pair<std::string_view, std::string_view> kAliases[] = {
    {"RBI", "BI"}, {"WHIP", "Ratio"}, {"SO", "K"}, {"BA", "AVG"}, {"SO9", "K9"}, {"SB-CS", "NSB"}};

// Batting categories first, then pitching. The order is the order of the points in the standings,
// so ERA and Ratio sit at indexes 6 and 7. Each name must be in the table or the aliases, as
// classic_categories does not check for a null result.
constexpr std::string_view kClassic[] = {"AVG", "HR", "BI", "SB", "W", "Sv", "ERA", "Ratio"};

// A name is near a word when edits of half the longer of the two, or
// fewer, make one of the other.
bool near(std::string_view word, std::string_view name, int edits) {
  // The half is rounded up: a longer word of 3 letters allows 2 edits, one of 5 allows 3, and one
  // of a single letter allows 1.
  return edits <= static_cast<int>((std::max(word.size(), name.size()) + 1) / 2);
}

// "Unknown category WHP (did you mean WHIP?)": the names nearest the word,
// the table's before the aliases; every name when none is near.
std::string unknown_category(std::string_view word) {
  std::vector<std::string_view> names;
  for (const Category& c : kCategories) names.push_back(c.name);
  for (const auto& [alias, name] : kAliases) names.push_back(alias);
  int nearest = 0;
  std::vector<std::string_view> nearest_names;
  for (const std::string_view name : names) {
    const int edits = edit_distance(word, name);
    // nearest means something only once a name is held, hence the tests for an empty list. Names
    // as near as the best are added, and a nearer one clears the list: for WHP, names such as OBP
    // and H are held at two edits until WHIP comes at one.
    if (!near(word, name, edits) || (!nearest_names.empty() && edits > nearest)) continue;
    if (!nearest_names.empty() && edits < nearest) nearest_names.clear();
    nearest = edits;
    nearest_names.push_back(name);
  }
  std::string text = "Unknown category " + std::string(word);
  if (nearest_names.empty()) {
    text += " (the categories:";
    for (const Category& c : kCategories) text += " " + std::string(c.name);
    return text + ")";
  }
  text += " (did you mean ";
  for (std::size_t i = 0; i < nearest_names.size(); ++i) {
    // Gives "A", "A or B" or "A, B or C": the last name takes " or " and the ones between take a
    // comma.
    if (i > 0) text += i + 1 == nearest_names.size() ? " or " : ", ";
    text += nearest_names[i];
  }
  return text + "?)";
}

const char* side_name(Side side) { return side == Side::kBatting ? "batting" : "pitching"; }

// The categories of one side of the '/'.
void read_side(std::string_view text, Side side, Categories& categories,
               std::vector<std::string>& problems) {
  const std::vector<std::string_view> words = words_of(text);
  const bool batting = side == Side::kBatting;
  // An empty side is a problem of its own, so a league must name at least one category on each
  // side.
  if (words.empty()) {
    problems.push_back(std::string("No ") + side_name(side) + " category " +
                       (batting ? "before" : "after") + " the /");
  }
  for (const std::string_view word : words) {
    const Category* category = find_category(word);
    if (category == nullptr) {
      problems.push_back(unknown_category(word));
    } else if (category->side != side) {
      // The first part names the side the category belongs to, the second the place where it was
      // found: ERA left of the slash gives "ERA is a pitching category, before the /".
      problems.push_back(std::string(category->name) + " is a " + side_name(category->side) +
                         " category, " + (batting ? "before" : "after") + " the /");
    } else if (std::find(categories.begin(), categories.end(), category) != categories.end()) {
      // Pointers are compared, not words, so "WHIP Ratio" is caught as well: both find the same
      // row, and the message names Ratio.
      problems.push_back("Category " + std::string(category->name) + " given twice");
    } else {
      // The category and the word as the league wrote it are added together, so that the two lists
      // stay in step.
      categories.push_back(category);
      categories.written.emplace_back(word);
    }
  }
}

}  // namespace

std::span<const Category> every_category() { return kCategories; }

// Finds a category by its own name or an alias, without regard to letter case; null when neither
// fits. The pointer stays good for the whole run, as the table is static.
const Category* find_category(std::string_view name) {
  for (const Category& category : kCategories) {
    if (equals_folded(category.name, name)) return &category;
  }
  for (const auto& [alias, own] : kAliases) {
    // The second call ends in the table, since each alias stands for a name that is there; an
    // alias of an alias would work, but a circle of them would never return.
    if (equals_folded(alias, name)) return find_category(own);
  }
  return nullptr;
}

Categories classic_categories() {
  Categories categories;
  for (const std::string_view name : kClassic) categories.push_back(find_category(name));
  return categories;
}

// Adds what is wrong to problems and leaves categories as it was unless the text is good
// throughout.
void read_categories(std::string_view text, Categories& categories,
                     std::vector<std::string>& problems) {
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) {
    problems.emplace_back("No / between the batting and the pitching categories");
    return;
  }
  if (text.find('/', slash + 1) != std::string_view::npos) {
    problems.emplace_back("More than one /");
    return;
  }
  // Problems the caller already had must not make this text fail, so only growth from here on
  // counts.
  const std::size_t before = problems.size();
  Categories read;
  read_side(text.substr(0, slash), Side::kBatting, read, problems);
  // Read even when the batting side failed, so that the problems of both sides are told in one go.
  // Both go into the same list, which puts batting first.
  read_side(text.substr(slash + 1), Side::kPitching, read, problems);
  if (problems.size() == before) categories = std::move(read);
}

}  // namespace scorby
