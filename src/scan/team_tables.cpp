/*
 * Holds the club rows of the two leagues and wraps each array as a TeamTable of pointer and
 * length.
 */
#include "scan/team_tables.h"

namespace scorby {

namespace {

constexpr TeamEntry kAmericanRows[] = {
    {"BAL", "Baltimore", ""}, {"BOS", "Boston", ""},    {"CAL", "California", ""},
    {"CHW", "Chicago", ""},   {"CLE", "Cleveland", ""}, {"DET", "Detroit", ""},
    {"KC", "Kansas", "City"}, {"MIL", "Milwaukee", ""}, {"MIN", "Minnesota", ""},
    {"NYY", "New", "York"},   {"OAK", "Oakland", ""},   {"SEA", "Seattle", ""},
    {"TEX", "Texas", ""},     {"TOR", "Toronto", ""},
};

constexpr TeamEntry kNationalRows[] = {
    {"MTL", "Montreal", ""},    {"NYM", "New", "York"},    {"STL", "St", "Louis"},
    {"CHC", "Chicago", ""},     {"PIT", "Pittsburgh", ""}, {"PHI", "Philadelphia", ""},
    {"SF", "San", "Francisco"}, {"ATL", "Atlanta", ""},    {"CIN", "Cincinnati", ""},
    {"HOU", "Houston", ""},     {"LA", "Los", "Angeles"},  {"SD", "San", "Diego"},
};

}  // namespace

// The lengths are written by hand and must match the arrays: holds() tests against them alone, so
// 13, Toronto, is the last row here.
const TeamTable kAmericanLeagueTable{kAmericanRows, 14};
const TeamTable kNationalLeagueTable{kNationalRows, 12};

}  // namespace scorby
