// A good game for the tests and the fuzz targets: every section of a box
// score, read without a diagnostic, and the full listing's lines of the
// records it makes.
#pragma once

namespace scorby_test {

inline constexpr char kGoodGame[] =
    "AMERICAN LEAGUE\n"
    "Toronto 3 at Boston 5\n"
    "Toronto            AB  R  H BI   Boston             AB  R  H BI\n"
    "Garcia          2b  4  1  2  0   Remy            2b  4  2  2  1\n"
    "Lloyd Moseby    cf  4  0  1  2   Rice            lf  3  1  1  2\n"
    "TOTALS              8  1  3  2   TOTALS              7  3  3  3\n"
    "Toronto       000 100 020 - 3\n"
    "Boston        200 010 20x - 5\n"
    "E--Garcia. 2B--Remy, Moseby. HR--Rice (4).\n"
    "                    IP  H  R ER BB SO HR\n"
    "Toronto\n"
    "Stieb (L,3-4)         8  3  5  4  2  6  1\n"
    "Boston\n"
    "Torrez (W,5-2)        9  3  3  3  1  4  0\n"
    "SO--Garcia, Rice 2. BB--Moseby. WP--Stieb.\n"
    "UMPIRES--Home, Kaiser; First, Palermo.\n";

// Its batters and its pitchers in the full listing, in order of creation.
inline constexpr char kGoodGameBatters[] =
    "             Garcia        TOR    2b   4   1   2   0\n"
    "             Remy          BOS    2b   4   2   2   1\n"
    "       Lloyd Moseby        TOR    cf   4   0   1   2\n"
    "             Rice          BOS    lf   3   1   1   2\n";
inline constexpr char kGoodGamePitchers[] =
    "     Stieb        TOR  0  1  0  8.0   5   4   3   2   6  1\n"
    "     Torrez       BOS  1  0  0  9.0   3   3   3   1   4  0\n";

}  // namespace scorby_test
