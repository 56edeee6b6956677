// The categories a rotisserie league can rank its teams in: what each is
// taken from, which way is better, and how the standings print it. The
// standings, and anything else that ranks or shows the teams, read this
// one table.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "reports/roster_totals.h"

namespace scorby {

// One team's figures, as its two totals lines compute them.
struct TeamTotals {
  std::string name;
  BattingTotals batting;
  PitchingTotals pitching;
};

enum class Side { kBatting, kPitching };
enum class Better { kHigher, kLower };
// A team without an out pitched is ranked on its value, or below every
// team that pitched (a rate over innings it has none of).
enum class WithoutOuts { kRanksOnValue, kRanksLast };
// How the value is printed: a whole number, as the reports print AVG, ERA,
// Ratio or innings.
enum class Shown { kWhole, kAverage, kPerNine, kRatio, kInnings };

struct Category {
  std::string_view name;  // as a categories line and the standings' header give it
  Side side;
  Better better;
  WithoutOuts without_outs;
  Shown shown;
  int width;                           // of the standings' value column
  double (*value)(const TeamTotals&);  // what is ranked; for IP, the outs
  // The sums that `value` and the rule of no outs read, of the category's
  // side: a race by date keeps only these.
  std::span<std::int32_t Batter::*const> batting_sums;
  std::span<std::int32_t Pitcher::*const> pitching_sums;
};

// Every category, the batting ones first, in the order of the list
// AVG OBP SLG R H HR BI SB NSB / W Sv K ERA Ratio K9 IP.
std::span<const Category> every_category();

// The category of that name, letter case aside, by its own name or one
// that roto players write for it (RBI, WHIP, SO, BA, SO9, SB-CS); nullptr
// when none.
const Category* find_category(std::string_view name);

// A league's categories in the standings' order: the batting ones, then
// the pitching ones, each headed by the name its categories line wrote.
struct Categories : std::vector<const Category*> {
  using std::vector<const Category*>::vector;
  std::vector<std::string> written;  // in the same order; empty: the table's names

  // What the standings and the page head category `i` with.
  std::string_view heading(std::size_t i) const {
    return i < written.size() ? std::string_view(written[i]) : (*this)[i]->name;
  }
};

// AVG HR BI SB / W Sv ERA Ratio: the categories of a league that names
// none.
Categories classic_categories();

// Reads the categories of a categories line ("AVG HR / W ERA": words
// split by blanks or tabs, the batting ones before the one '/', the
// pitching ones after it). What is wrong, each a sentence without its
// stop, is appended to `problems`; `categories` is filled only when
// nothing is.
void read_categories(std::string_view text, Categories& categories,
                     std::vector<std::string>& problems);

}  // namespace scorby
