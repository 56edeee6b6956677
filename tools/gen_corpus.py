#!/usr/bin/env python3
"""Writes a deterministic corpus of box files for scorby's benchmarks and checks.

One box file per league per day (al20010405.box, nl20010405.box, ...; with --leagues al or nl,
only that league's), in the newspaper wire
layout that scorby reads, until the files hold the requested number of megabytes (10^6 bytes;
the file that reaches the target is the last). Seasons run from 5 April to 1 October, about
2,000 games (3.4 MB) a season, starting in 2001. The players come from a pool of invented
names of the chosen size, spread over the 26 clubs, each player with one club for good. Two
roster files, batters and pitchers, name players who appear in the corpus, each with its
league tag, and expected_batters.csv and expected_pitchers.csv hold, row by row in roster
order, the figures that scorby's reports are to show for them. The same arguments give the
same bytes, whatever the number of jobs.

    python3 tools/gen_corpus.py --out DIR --megabytes 100 --players 2000 --seed 1

Every line is laid out so that scorby reads the corpus without a single diagnostic:
- names are letters (and an inner apostrophe) only, at most 14 characters a word, one to
  three words (scorby drops the first of three, and the rosters name the record so); no name word is a section keyword, a note keyword, a league word or a city word of
  either league (letter case ignored), so no pitcher reads as a team heading;
- lineup entries are name, position, at bats (one digit: at most 6 plate appearances), runs,
  hits, runs batted in; positions are never a single digit; the visiting column is never
  shorter than the home column, so a line with one entry belongs to the visiting club;
- pitcher lines carry 7, 8 or 9 tokens from the innings on (6, 2-3, 6 2-3 and the six figures);
- every note item ends with a period and a note line breaks only after a ',' or '.', with at
  most 20 tokens and 72 characters; a parenthesis never runs over a line end; the names in the
  notes are batters of the game's lineups (pitchers for WP and BALK, as in their lines);
- the first pitching-notes line always ends the pitching lines (4 tokens or more, or a last
  token ending with '.');
- San Diego and San Francisco never meet, since their pitching headings share the word San;
- the counts in parentheses, after home runs and steals (`HR--Fisk (7)`) and in the decisions
  (`(W,4-3)`, `(S,12)`), are season totals: in file order, within each year's files, each follows
  from the one before by the games between, as scorby-check's season check asks;
- as papers print them, about one game in four has a hit-by-pitch item in its pitching notes
  (`HBP--by Lopez (Fisk).`) and one in five a line after the pitcher lines for a pitcher who
  left without an out in an inning (`Lopez pitched to 2 batters in the 7th.`); scorby reads
  past both.
"""

import argparse
import datetime
import itertools
import multiprocessing
import os
import random
import sys

AMERICAN = ("AMERICAN LEAGUE", "al", "AL", [
    ("BAL", "Baltimore"), ("BOS", "Boston"), ("CAL", "California"), ("CHW", "Chicago"),
    ("CLE", "Cleveland"), ("DET", "Detroit"), ("KC", "Kansas City"), ("MIL", "Milwaukee"),
    ("MIN", "Minnesota"), ("NYY", "New York"), ("OAK", "Oakland"), ("SEA", "Seattle"),
    ("TEX", "Texas"), ("TOR", "Toronto"),
])
NATIONAL = ("NATIONAL LEAGUE", "nl", "NL", [
    ("MTL", "Montreal"), ("NYM", "New York"), ("STL", "St Louis"), ("CHC", "Chicago"),
    ("PIT", "Pittsburgh"), ("PHI", "Philadelphia"), ("SF", "San Francisco"), ("ATL", "Atlanta"),
    ("CIN", "Cincinnati"), ("HOU", "Houston"), ("LA", "Los Angeles"), ("SD", "San Diego"),
])
LEAGUES = (AMERICAN, NATIONAL)
TEAM_COUNT = len(AMERICAN[3]) + len(NATIONAL[3])
MIN_PER_TEAM = 10  # nine regulars and one pitcher
MIN_PLAYERS = MIN_PER_TEAM * TEAM_COUNT

# Words no name may be, compared in upper case.
RESERVED = {
    "AB", "TOTALS", "IP", "UMPIRES", "E", "DP", "LOB", "2B", "3B", "HR", "S", "SB", "CS", "SF",
    "SO", "BB", "WP", "PB", "BALK", "BY", "T", "A", "H", "R", "BI", "ER", "NATIONAL", "AMERICAN",
    "LEAGUE", "AT", "AL", "NL", "X",
}
for _league in LEAGUES:
    for _abbreviation, _city in _league[3]:
        RESERVED.update(word.upper() for word in _city.split())
        RESERVED.add(_abbreviation)

ONSETS = ["b", "c", "d", "f", "g", "h", "j", "k", "l", "m", "n", "p", "r", "s", "t", "v", "w",
          "y", "z", "bl", "br", "ch", "cl", "cr", "dr", "fl", "fr", "gl", "gr", "kr", "pl", "pr",
          "sh", "sk", "sl", "sm", "sn", "sp", "st", "sw", "th", "tr", "wh"]
VOWELS = ["a", "e", "i", "o", "u", "a", "e", "o", "ai", "ea", "ee", "ie", "oa", "oo", "ou"]
CODAS = ["", "", "", "n", "r", "l", "s", "t", "d", "m", "k", "ck", "ld", "lt", "nd", "ng", "nk",
         "nt", "rd", "rk", "rn", "rt", "sh", "ss", "st", "th", "x", "ll", "tt"]
SUFFIXES = ["", "", "", "", "", "son", "ton", "ley", "man", "er", "ski", "ez", "ello", "berg",
            "wood", "field", "ford", "ano"]
INITIALS = [c for c in "BCDFGHJKLMNPRW"]

AL_FIELD = ["c", "1b", "2b", "3b", "ss", "lf", "cf", "rf", "dh"]
NL_FIELD = ["c", "1b", "2b", "3b", "ss", "lf", "cf", "rf", "p"]
NOT_FIELDING = {"dh", "ph", "pr"}

# Entry fields of one lineup entry of one game.
PID, POS, REGULAR, AB, R, H, BI, D2, D3, HR, BB, SO, SH, SF, SB, CS, ERR = range(17)
FIELDS = 17

SEASON_START = (4, 5)
SEASON_DAYS = 180
FIRST_YEAR = 2001


def syllable(rng):
    return rng.choice(ONSETS) + rng.choice(VOWELS) + rng.choice(CODAS)


def fits(word, longest):
    return 2 <= len(word) <= longest and word.upper() not in RESERVED


def last_name(rng):
    while True:
        word = "".join(syllable(rng) for _ in range(rng.choice((1, 2, 2))))
        word = (word + rng.choice(SUFFIXES)).capitalize()
        roll = rng.random()
        if roll < 0.03:
            word = "Mc" + word
        elif roll < 0.05:
            word = "O'" + word
        if fits(word, 12):
            return word


def first_name(rng):
    while True:
        word = "".join(syllable(rng) for _ in range(rng.choice((1, 1, 2)))).capitalize()
        if fits(word, 7):
            return word


def record_name(name):
    """The name as scorby records it: of three words, the last two."""
    return " ".join(name.split()[-2:])


def build_pool(seed, players):
    """Returns the players' names (as written in the box files) and each club's batters and
    pitchers, as lists of player numbers."""
    rng = random.Random(f"{seed}:pool")
    names, seen = [], set()
    while len(names) < players:
        last = last_name(rng)
        roll = rng.random()
        if roll < 0.55:
            name = last
        elif roll < 0.85:
            name = rng.choice(INITIALS) + " " + last
        elif roll < 0.97:
            name = first_name(rng) + " " + last
        else:
            name = first_name(rng) + " " + first_name(rng) + " " + last
        if record_name(name).upper() not in seen:
            seen.add(record_name(name).upper())
            names.append(name)
    teams = []
    for team in range(TEAM_COUNT):
        members = list(range(team, players, TEAM_COUNT))
        pitchers = max(1, min(int(len(members) * 0.42), len(members) - 9))
        teams.append((members[pitchers:], members[:pitchers]))
    return names, teams


def umpire_names(seed):
    rng = random.Random(f"{seed}:umpires")
    return [last_name(rng) for _ in range(64)]


def token_count(text):
    return len(text.replace("-", " ").replace(":", " ").split())


def pack(pieces, first_line_leaves_pitching=False, width=72, max_tokens=20):
    """Joins note pieces (each ending with ',' or '.') into lines that break only between
    pieces."""
    lines, current, length, tokens = [], [], 0, 0
    for text in pieces:
        count = token_count(text)
        if current and (length + 1 + len(text) > width or tokens + count > max_tokens):
            # A short first notes line that does not end with a period would be read as a
            # pitcher line; it takes the next piece as well.
            keep = (first_line_leaves_pitching and not lines and tokens < 4
                    and not current[-1].endswith("."))
            if not keep:
                lines.append(" ".join(current))
                current, length, tokens = [], 0, 0
        length += len(text) + (1 if current else 0)
        tokens += count
        current.append(text)
    if current:
        lines.append(" ".join(current))
    return lines


def item_pieces(keyword, entries):
    """entries: texts of the names with their counts; returns the pieces of one note item."""
    if not entries:
        return []
    pieces = [entry + "," for entry in entries]
    pieces[0] = keyword + "--" + pieces[0]
    pieces[-1] = pieces[-1][:-1] + "."
    return pieces


class Season:
    """Everything that lasts for one season: the clubs' regulars and rotations, and the
    running records that the notes and decisions print."""

    def __init__(self, rng, names, teams):
        self.names = names
        self.teams = teams
        self.regulars = []
        self.rotation = []
        self.games = [0] * TEAM_COUNT
        for team, (batters, pitchers) in enumerate(teams):
            field = AL_FIELD if team < len(AMERICAN[3]) else NL_FIELD
            chosen = rng.sample(batters, len(field) if field is AL_FIELD else len(field) - 1)
            positions = list(field)
            rng.shuffle(positions)
            if field is NL_FIELD:
                chosen.insert(positions.index("p"), -1)  # the day's starting pitcher bats here
            self.regulars.append(list(zip(chosen, positions)))
            self.rotation.append(rng.sample(pitchers, min(5, len(pitchers))))
        self.wins, self.losses, self.saves = {}, {}, {}
        self.homers, self.steals = {}, {}
        # Each player's figures as the reports print them, in order of first appearance.
        self.batting = {}   # at bats, hits, HR, BI, SB, CS, 2B, 3B, runs, errors, SO, BB
        self.pitching = {}  # wins, losses, saves, outs, runs, earned runs, hits, BB, SO, HR


def bat(rng, entry, plate_appearances):
    for _ in range(plate_appearances):
        x = rng.random()
        on_base = False
        if x < 0.085:
            entry[BB] += 1
            on_base = True
        elif x < 0.255:
            entry[AB] += 1
            entry[SO] += 1
        elif x < 0.485:
            entry[AB] += 1
            entry[H] += 1
            if x < 0.41:
                on_base = True
            elif x < 0.455:
                entry[D2] += 1
            elif x < 0.46:
                entry[D3] += 1
            else:
                entry[HR] += 1
                entry[R] += 1
                entry[BI] += 1 + (rng.random() < 0.4) + (rng.random() < 0.1)
            if x < 0.46:
                entry[BI] += rng.random() < 0.22
        elif x < 0.493:
            entry[SH] += 1
        elif x < 0.5:
            entry[SF] += 1
            entry[BI] += 1
        else:
            entry[AB] += 1
        if on_base or (0.41 <= x < 0.46):
            if rng.random() < 0.3:
                entry[R] += 1
        if on_base and rng.random() < 0.07:
            if rng.random() < 0.72:
                entry[SB] += 1
            else:
                entry[CS] += 1


def lineup(rng, season, team, starter, relievers):
    """Returns the lineup entries of one club for one game and each entry's plate
    appearances."""
    batters = season.teams[team][0]
    regulars = season.regulars[team]
    regular_ids = {pid for pid, _ in regulars}
    entries, seen = [], set()
    for pid, pos in regulars:
        if pid == -1:
            pid = starter
        elif rng.random() < 0.08:
            # A day off: a bench player takes the position.
            stand_in = rng.choice(batters)
            if stand_in not in regular_ids and stand_in not in seen:
                pid = stand_in
        seen.add(pid)
        entries.append(new_entry(pid, pos, True))
    plate = [rng.choice((2, 3)) if e[POS] == "p" else rng.choice((3, 4, 4, 4, 5, 5, 6))
             for e in entries]
    for _ in range(rng.choice((0, 0, 1, 1, 2, 2, 3, 4))):
        pid = rng.choice(batters)
        if pid in seen:
            continue
        seen.add(pid)
        at = rng.randrange(len(entries))
        replaced = entries[at][POS]
        pos = rng.choice(("ph", "ph", "pr", "ph" if replaced == "p" else replaced))
        plate[at] = max(1, plate[at] - 1)
        entries.insert(at + 1, new_entry(pid, pos, False))
        plate.insert(at + 1, 0 if pos == "pr" else rng.choice((1, 1, 2)))
    if team >= len(AMERICAN[3]):
        for pid in relievers:
            if rng.random() < 0.3:
                entries.append(new_entry(pid, "p", False))
                plate.append(rng.choice((0, 1)))
    return entries, plate


def new_entry(pid, pos, regular):
    entry = [0] * FIELDS
    entry[PID], entry[POS], entry[REGULAR] = pid, pos, regular
    return entry


def trim(entries, plate, length):
    """Drops substitutes, last first, until the lineup is at most `length` entries long."""
    at = len(entries) - 1
    while len(entries) > length:
        if not entries[at][REGULAR]:
            del entries[at]
            del plate[at]
        at -= 1


def staff(rng, season, team):
    pitchers = season.teams[team][1]
    rotation = season.rotation[team]
    starter = rotation[season.games[team] % len(rotation)]
    season.games[team] += 1
    relievers = []
    for _ in range(rng.choice((0, 1, 1, 2, 2, 2, 3, 3, 4))):
        pid = rng.choice(pitchers)
        if pid != starter and pid not in relievers:
            relievers.append(pid)
    return starter, relievers


def split_outs(rng, total, count):
    """Shares a club's outs among its pitchers, the starter first."""
    if count == 1:
        return [total]
    starter = rng.randint(max(3, total - 6 - 3 * count), total - count)
    rest = total - starter
    bounds = [0] + sorted(rng.sample(range(1, rest), count - 2)) + [rest]
    shares = [bounds[i + 1] - bounds[i] for i in range(count - 1)]
    if count > 2 and rng.random() < 0.05:
        # A reliever who faced batters without getting anyone out.
        shares[1] += shares[0]
        shares[0] = 0
    return [starter] + shares


def spread(rng, units, weights, count):
    tally = [0] * count
    if units:
        for j in rng.choices(range(count), weights, k=units):
            tally[j] += 1
    return tally


def innings_text(outs):
    whole, thirds = divmod(outs, 3)
    if thirds == 0:
        return str(whole)
    return f"{thirds}-3" if whole == 0 else f"{whole} {thirds}-3"


def line_score(rng, runs, innings, skip_last):
    slots = [0] * innings
    played = innings - 1 if skip_last else innings
    for _ in range(runs):
        while True:
            j = rng.randrange(played)
            if slots[j] < 9:
                slots[j] += 1
                break
    digits = [str(s) for s in slots]
    if skip_last:
        digits[-1] = "x"
    return " ".join("".join(digits[i:i + 3]) for i in range(0, innings, 3))


def entry_text(name, entry):
    return f"{name:<15} {entry[POS]:<3}{entry[AB]:2d}{entry[R]:3d}{entry[H]:3d}{entry[BI]:3d}"


def counted(name, count):
    return name if count == 1 else f"{name} {count}"


def game(rng, season, league_index, visiting, home, umpires):
    """Returns the lines of one game between two clubs (team numbers over both leagues) and
    adds its figures to the season's."""
    league = LEAGUES[league_index]
    base = 0 if league_index == 0 else len(AMERICAN[3])
    city = [league[3][visiting - base][1], league[3][home - base][1]]
    clubs = (visiting, home)

    staffs = [staff(rng, season, club) for club in clubs]
    lineups = [lineup(rng, season, club, *staffs[side]) for side, club in enumerate(clubs)]
    if len(lineups[1][0]) > len(lineups[0][0]):
        trim(*lineups[1], len(lineups[0][0]))
    for entries, plate in lineups:
        for entry, pa in zip(entries, plate):
            bat(rng, entry, pa)
    runs = [sum(e[R] for e in entries) for entries, _ in lineups]
    if runs[0] == runs[1]:
        side = rng.randrange(2)
        entries = lineups[side][0]
        rng.choice(entries[:9])[R] += 1
        rng.choice(entries[:9])[BI] += 1
        runs[side] += 1
    batting = [entries for entries, _ in lineups]

    lines = [f"{city[0]} {runs[0]} at {city[1]} {runs[1]}", ""]
    lines += lineup_lines(season.names, city, batting)
    lines.append("")
    home_wins = runs[1] > runs[0]
    lines.append(f"{city[0]:<14}{line_score(rng, runs[0], 9, False)} - {runs[0]}")
    lines.append(f"{city[1]:<14}{line_score(rng, runs[1], 9, home_wins)} - {runs[1]}")
    lines.append("")
    errors = charge_errors(rng, batting)
    lines += batting_notes(rng, season, city, batting)
    lines.append("")
    lines.append("                    IP  H  R ER BB SO HR")
    arms, outs = [], []
    for side in (0, 1):
        lines.append(city[side])
        pitched, side_outs = pitcher_lines(rng, season, staffs[side], batting[1 - side],
                                           24 if (side == 0 and home_wins) else 27,
                                           runs[1 - side], errors[side],
                                           (side == 1) == home_wins, abs(runs[0] - runs[1]))
        lines += pitched
        arms.append([staffs[side][0]] + staffs[side][1])
        outs.append(side_outs)
    relieved = [side for side in (0, 1) if len(arms[side]) > 1]
    if relieved and rng.random() < 0.2:
        side = rng.choice(relieved)
        lines.append(pitched_to(rng, season.names, arms[side], outs[side]))
    lines.append("")
    lines += pitching_notes(rng, season.names, batting, arms)
    lines.append("")
    crew = rng.sample(umpires, 4)
    lines.append(f"UMPIRES--Home, {crew[0]}; First, {crew[1]}; Second, {crew[2]}; "
                 f"Third, {crew[3]}.")
    lines.append("")
    lines.append("")

    for e in batting[0] + batting[1]:
        add_figures(season.batting, e[PID], (e[AB], e[H], e[HR], e[BI], e[SB], e[CS], e[D2],
                                             e[D3], e[R], e[ERR], e[SO], e[BB]))
    return lines


def add_figures(totals, pid, figures):
    held = totals.get(pid)
    if held is None:
        totals[pid] = list(figures)
    else:
        for i, value in enumerate(figures):
            held[i] += value


def lineup_lines(names, city, batting):
    """The column headings, the two lineups side by side and the TOTALS line."""
    lines = [f"{city[0]:<19}AB  R  H BI   {city[1]:<19}AB  R  H BI"]
    left, right = batting
    for i, entry in enumerate(left):
        text = entry_text(names[entry[PID]], entry)
        if i < len(right):
            text += "   " + entry_text(names[right[i][PID]], right[i])
        lines.append(text)
    totals = [f"{'TOTALS':<18}{sum(e[AB] for e in entries):3d}{sum(e[R] for e in entries):3d}"
              f"{sum(e[H] for e in entries):3d}{sum(e[BI] for e in entries):3d}"
              for entries in batting]
    lines.append(totals[0] + "   " + totals[1])
    return lines


def charge_errors(rng, batting):
    """Charges each club's errors to its fielders; returns the two clubs' error counts."""
    errors = [0, 0]
    for side, entries in enumerate(batting):
        fielders = [e for e in entries if e[POS] not in NOT_FIELDING]
        for _ in range(rng.choice((0, 0, 0, 1, 1, 1, 2, 3))):
            rng.choice(fielders)[ERR] += 1
            errors[side] += 1
    return errors


def listed(names, everyone, field, running=None):
    """Note entries of the batters with a count in `field`; with `running`, a season total in
    parentheses after each."""
    entries = []
    for e in everyone:
        if e[field]:
            text = counted(names[e[PID]], e[field])
            if running is not None:
                running[e[PID]] = running.get(e[PID], 0) + e[field]
                text += f" ({running[e[PID]]})"
            entries.append(text)
    return entries


def left_on_base(rng, batting, side):
    """Runners left on base, at least as many as the box score's proof needs: every plate
    appearance ends in a run, a runner left on base or one of the other club's outs (27, or 24
    for a home club that wins without batting in the ninth)."""
    runs = [sum(e[R] for e in entries) for entries in batting]
    outs = 24 if side == 1 and runs[1] > runs[0] else 27
    plate = sum(e[AB] + e[BB] + e[SH] + e[SF] for e in batting[side])
    return max(rng.randint(2, 13), plate - runs[side] - outs)


def batting_notes(rng, season, city, batting):
    names, everyone = season.names, batting[0] + batting[1]
    pieces = item_pieces("E", listed(names, everyone, ERR))
    double_plays = [rng.choice((0, 0, 1, 1, 1, 2, 3)) for _ in city]
    pieces += item_pieces("DP", [f"{city[s]} {double_plays[s]}" for s in (0, 1) if double_plays[s]])
    pieces += item_pieces("LOB", [f"{city[s]} {left_on_base(rng, batting, s)}" for s in (0, 1)])
    pieces += item_pieces("2B", listed(names, everyone, D2))
    pieces += item_pieces("3B", listed(names, everyone, D3))
    pieces += item_pieces("HR", listed(names, everyone, HR, season.homers))
    pieces += item_pieces("SB", listed(names, everyone, SB, season.steals))
    pieces += item_pieces("CS", listed(names, everyone, CS))
    pieces += item_pieces("S", listed(names, everyone, SH))
    pieces += item_pieces("SF", listed(names, everyone, SF))
    return pack(pieces)


def pitcher_lines(rng, season, staff_of_club, opponents, total_outs, scored, errors, won,
                  margin):
    """One club's pitcher lines against the other club's batters."""
    starter, relievers = staff_of_club
    arms = [starter] + relievers
    count = len(arms)
    outs = split_outs(rng, total_outs, count)
    weights = [o + 1 for o in outs]
    homers = spread(rng, sum(e[HR] for e in opponents), weights, count)
    other_hits = spread(rng, sum(e[H] - e[HR] for e in opponents), weights, count)
    walks = spread(rng, sum(e[BB] for e in opponents), weights, count)
    strikeouts = spread(rng, sum(e[SO] for e in opponents), weights, count)
    run_of = rng.choices(range(count), weights, k=scored) if scored else []
    unearned = min(scored, rng.randint(0, errors))
    allowed = [0] * count
    earned = [0] * count
    for k, j in enumerate(run_of):
        allowed[j] += 1
        earned[j] += k >= unearned
    decided = [[0, 0, 0] for _ in arms]  # wins, losses, saves
    texts = [""] * count
    if won:
        winner = 0 if outs[0] >= 15 or count == 1 else max(range(1, count), key=lambda j: outs[j])
        w = season.wins[arms[winner]] = season.wins.get(arms[winner], 0) + 1
        texts[winner] = f"(W,{w}-{season.losses.get(arms[winner], 0)})"
        decided[winner][0] = 1
        if winner != count - 1 and margin <= 3 and rng.random() < 0.7:
            sv = season.saves[arms[-1]] = season.saves.get(arms[-1], 0) + 1
            texts[-1] = f"(S,{sv})"
            decided[-1][2] = 1
    else:
        loser = 0 if count == 1 or rng.random() < 0.7 else rng.randrange(1, count)
        losses = season.losses[arms[loser]] = season.losses.get(arms[loser], 0) + 1
        texts[loser] = f"(L,{season.wins.get(arms[loser], 0)}-{losses})"
        decided[loser][1] = 1
    lines = []
    for j, pid in enumerate(arms):
        hits = homers[j] + other_hits[j]
        head = season.names[pid] + (" " + texts[j] if texts[j] else "")
        lines.append(f"{head:<17} {innings_text(outs[j]):>5}{hits:3d}{allowed[j]:3d}"
                     f"{earned[j]:3d}{walks[j]:3d}{strikeouts[j]:3d}{homers[j]:3d}")
        add_figures(season.pitching, pid, (*decided[j], outs[j], allowed[j], earned[j], hits,
                                           walks[j], strikeouts[j], homers[j]))
    return lines, outs


def ordinal(number):
    return f"{number}{ {1: 'st', 2: 'nd', 3: 'rd'}.get(number, 'th')}"


def pitched_to(rng, names, arms, outs):
    """The line for a pitcher who left without an out in the inning after his last out."""
    j = rng.randrange(len(arms) - 1)
    inning = min(9, sum(outs[:j + 1]) // 3 + 1)
    batters = rng.choice((1, 1, 2, 3))
    return (f"{names[arms[j]]} pitched to {batters} batter{'s' if batters > 1 else ''} in the "
            f"{ordinal(inning)}.")


def pitching_notes(rng, names, batting, staffs):
    """The notes after the pitcher lines; `staffs` holds each club's pitchers."""
    everyone, arms = batting[0] + batting[1], staffs[0] + staffs[1]
    pieces = item_pieces("SO", listed(names, everyone, SO))
    pieces += item_pieces("BB", listed(names, everyone, BB))
    if rng.random() < 0.25:
        hit = []
        for _ in range(rng.choice((1, 1, 1, 1, 2))):
            side = rng.randrange(2)
            hit.append(f"by {names[rng.choice(staffs[side])]} "
                       f"({names[rng.choice(batting[1 - side])[PID]]})")
        pieces += item_pieces("HBP", hit)
    if rng.random() < 0.3:
        pieces += item_pieces("WP", [names[rng.choice(arms)]])
    if rng.random() < 0.08:
        catchers = [e for e in everyone if e[POS] == "c"]
        pieces += item_pieces("PB", [names[rng.choice(catchers)[PID]]])
    if rng.random() < 0.03:
        pieces += item_pieces("BALK", [names[rng.choice(arms)]])
    pieces.append(f"T--{rng.choice((2, 2, 2, 3))}:{rng.randrange(60):02d}.")
    pieces.append(f"A--{rng.randint(4000, 56000):,}.")
    return pack(pieces, first_line_leaves_pitching=True)


def pairings(rng, league_index):
    """Returns the day's games of one league as (visiting, home) team numbers."""
    base = 0 if league_index == 0 else len(AMERICAN[3])
    clubs = list(range(base, base + len(LEAGUES[league_index][3])))
    avoid = ({base + 6, base + 11} if league_index == 1 else None)  # San Francisco, San Diego
    while True:
        playing = [c for c in clubs if rng.random() < 0.9]
        if len(playing) % 2:
            playing.pop(rng.randrange(len(playing)))
        rng.shuffle(playing)
        games = [(playing[i], playing[i + 1]) for i in range(0, len(playing), 2)]
        if not avoid or all(set(g) != avoid for g in games):
            return games


def write_season(task):
    """Writes one season's box files, or only those up to the one that reaches `budget` bytes
    when it is not None; returns each file's name and size and the season's figures of every
    batter and pitcher."""
    out, seed, index, crlf, budget, leagues = task
    names, teams, umpires = POOL
    rng = random.Random(f"{seed}:season:{index}")
    season = Season(rng, names, teams)
    start = datetime.date(FIRST_YEAR + index, *SEASON_START)
    newline = "\r\n" if crlf else "\n"
    written = []
    for day in range(SEASON_DAYS):
        date = start + datetime.timedelta(days=day)
        for league_index, league in enumerate(LEAGUES):
            if league_index not in leagues:
                continue
            games = pairings(rng, league_index)
            if not games:
                continue
            lines = [league[0], ""]
            for visiting, home in games:
                lines += game(rng, season, league_index, visiting, home, umpires)
            data = newline.join(lines).encode("ascii")
            name = f"{league[1]}{date:%Y%m%d}.box"
            with open(os.path.join(out, name), "wb") as f:
                f.write(data)
            written.append((name, len(data)))
            if budget is not None:
                budget -= len(data)
                if budget <= 0:
                    return written, season.batting, season.pitching
    return written, season.batting, season.pitching


POOL = None


def share_pool(pool):
    global POOL
    POOL = pool


def club_of(pid):
    """Returns the player's league (0 or 1) and club abbreviation."""
    team = pid % TEAM_COUNT
    if team < len(AMERICAN[3]):
        return 0, AMERICAN[3][team][0]
    return 1, NATIONAL[3][team - len(AMERICAN[3])][0]


def write_roster(directory, file_name, columns, chosen, figures, names, newline):
    """Writes a roster file and, beside it, the figures its report is to show, row by row in
    roster order."""
    roster_path = os.path.join(directory, file_name)
    expected_path = os.path.join(directory, f"expected_{file_name}.csv")
    with open(roster_path, "w", encoding="ascii", newline=newline) as roster, \
            open(expected_path, "w", encoding="ascii") as expected:
        expected.write("first,last,league,team," + ",".join(columns) + "\n")
        for pid in chosen:
            league_index, club = club_of(pid)
            tag = LEAGUES[league_index][2]
            name = record_name(names[pid])
            roster.write(f"{name} {tag}\n")
            first, _, last = name.rpartition(" ")
            expected.write(",".join([first, last, tag, club] + [str(v) for v in figures[pid]])
                           + "\n")


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--out", required=True, help="directory to write (created if missing)")
    parser.add_argument("--megabytes", type=float, required=True,
                        help="size of the corpus in 10^6 bytes")
    parser.add_argument("--players", type=int, default=2000, help="size of the player pool")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--roster", type=int, default=100,
                        help="batters named in the batting roster (half as many pitchers)")
    parser.add_argument("--jobs", type=int, default=1, help="seasons written at once")
    parser.add_argument("--crlf", action="store_true", help="end lines with CR LF")
    parser.add_argument("--leagues", choices=("both", "al", "nl"), default="both",
                        help="the leagues whose daily files are written")
    args = parser.parse_args(argv)
    leagues = {"both": (0, 1), "al": (0,), "nl": (1,)}[args.leagues]
    if args.players < MIN_PLAYERS:
        parser.error(f"--players must be at least {MIN_PLAYERS} (ten per club)")
    if args.megabytes <= 0:
        parser.error("--megabytes must be positive")
    os.makedirs(args.out, exist_ok=True)
    if any(name.endswith(".box") for name in os.listdir(args.out)):
        parser.error(f"{args.out} already holds box files; choose an empty directory")

    names, teams = build_pool(args.seed, args.players)
    pool = (names, teams, umpire_names(args.seed))
    share_pool(pool)
    target = int(args.megabytes * 1_000_000)
    total = 0

    def task(index, budget):
        return (args.out, args.seed, index, args.crlf, budget, leagues)

    def seasons():
        if args.jobs <= 1:
            for index in itertools.count():
                yield write_season(task(index, target - total))
        else:
            with multiprocessing.get_context("fork").Pool(
                    args.jobs, initializer=share_pool, initargs=(pool,)) as workers:
                for first in itertools.count(0, args.jobs):
                    batch = [task(index, None) for index in range(first, first + args.jobs)]
                    yield from workers.map(write_season, batch, chunksize=1)

    kept, batting, pitching = set(), {}, {}
    generated = seasons()
    for index, (files, season_batting, season_pitching) in enumerate(generated):
        before = total
        total += sum(size for _, size in files)
        if total >= target:
            generated.close()  # no season is being written any more
            if args.jobs > 1:
                # The season ran past the target: write it again up to the target, so that
                # its figures cover the kept files only.
                files, season_batting, season_pitching = write_season(task(index, target - before))
                total = before + sum(size for _, size in files)
        kept.update(name for name, _ in files)
        for totals, season_totals in ((batting, season_batting), (pitching, season_pitching)):
            for pid, figures in season_totals.items():
                add_figures(totals, pid, figures)
        if total >= target:
            break
    # Files after the one that reached the target, and seasons still being written then.
    for name in os.listdir(args.out):
        if name.endswith(".box") and name not in kept:
            os.remove(os.path.join(args.out, name))

    rng = random.Random(f"{args.seed}:rosters")
    newline = "\r\n" if args.crlf else "\n"
    write_roster(args.out, "batters",
                 ("AB", "H", "HR", "BI", "SB", "CS", "2B", "3B", "R", "E", "SO", "BB"),
                 rng.sample(list(batting), min(args.roster, len(batting))), batting, names,
                 newline)
    write_roster(args.out, "pitchers",
                 ("W", "L", "SV", "OUTS", "R", "ER", "H", "BB", "SO", "HR"),
                 rng.sample(list(pitching), min(args.roster // 2, len(pitching))), pitching,
                 names, newline)
    print(f"{args.out}: {total} bytes in {len(kept)} box files, {len(batting)} batters, "
          f"{len(pitching)} pitchers", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
