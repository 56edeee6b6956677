#!/usr/bin/env python3
"""scorby-league -c read back by Python's csv module in strict mode.

Usage: league_csv_check.py SCORBY_LEAGUE SCORBY SOURCE_DIR

- The real 1981 games with -a: every record's row against the figures that an
  independent program counted (tests/realdata-1981/expected_*.csv), G included,
  and every rate against the reports' single-precision rules.
- The sample league: one row per roster line, in roster order, and the figures
  of each found row against scorby -a's listing of the same records.
- Names and team names that need quotes or are not UTF-8 in the box files.
"""
import csv
import io
import os
import re
import struct
import subprocess
import sys
import tempfile

HEADER = ("team,report,roster_name,roster_tag,found,first,last,league,club,last_club,G,AB,R,H,BI,"
          "2B,3B,HR,SB,CS,SF,S,E,BB,SO,PB,W,L,Sv,outs,IP,ER,WP,BK,AVG,OBP,SLG,ERA,Ratio,SO9"
          ).split(",")
BATTING_ONLY = ["AB", "BI", "2B", "3B", "SB", "CS", "SF", "S", "E", "PB", "AVG", "OBP", "SLG"]
PITCHING_ONLY = ["W", "L", "Sv", "outs", "IP", "ER", "WP", "BK", "ERA", "Ratio", "SO9"]

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def finish(success):
    """Ends the run: the first failures and status 1, or the line `success`."""
    for failure in failures[:40]:
        print(failure)
    if failures:
        print(f"{len(failures)} failures")
        sys.exit(1)
    print(success)


def f32(value):
    """The single-precision value nearest to `value`."""
    return struct.unpack("f", struct.pack("f", value))[0]


def run(program, cwd, *args):
    result = subprocess.run([program, *args], cwd=cwd, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, stdin=subprocess.DEVNULL, check=False)
    if result.returncode != 0:
        sys.exit(f"{program} {' '.join(args)} in {cwd} exited with {result.returncode}:\n"
                 f"{result.stderr.decode(errors='replace')}")
    return result.stdout


def read_csv(data, what):
    """The rows as dictionaries, after checking the bytes the way a strict reader would."""
    check(not data.startswith(b"\xef\xbb\xbf"), f"{what}: starts with a byte-order mark")
    check(data.endswith(b"\r\n"), f"{what}: the last row does not end with CR LF")
    check(data.count(b"\n") == data.count(b"\r\n"), f"{what}: a line feed without its CR")
    text = data.decode("utf-8")  # strict: raises on a byte that is not UTF-8
    rows = list(csv.reader(io.StringIO(text, newline=""), strict=True))
    check(rows[0] == HEADER, f"{what}: header {rows[0]}")
    for row in rows[1:]:
        check(len(row) == len(HEADER), f"{what}: a row of {len(row)} cells: {row}")
    return [dict(zip(HEADER, row)) for row in rows[1:]]


def rate_text(value):
    return "%.9g" % value


def share(part, whole):
    return f32(part / whole) if whole > 0 else 0.0


def per_outs(figure, factor, outs):
    if outs == 0:
        return 99.0 if figure != 0 else 0.0
    return f32(figure * factor / outs)


def check_rates(row, who):
    """Each rate cell is the single-precision value of the reports' rule, to nine digits."""
    n = {k: int(row[k]) for k in HEADER[10:34] if row[k] not in ("", ) and k != "IP"}
    if row["report"] == "batting":
        want = {"AVG": share(n["H"], n["AB"]),
                "OBP": share(n["H"] + n["BB"], n["AB"] + n["BB"] + n["SF"]),
                "SLG": share(n["H"] + n["2B"] + 2 * n["3B"] + 3 * n["HR"], n["AB"])}
    else:
        outs = n["outs"]
        want = {"ERA": per_outs(n["ER"], 27.0, outs),
                "Ratio": per_outs(n["H"] + n["BB"], 3.0, outs),
                "SO9": per_outs(n["SO"], 27.0, outs)}
        check(row["IP"] == f"{outs // 3}.{outs % 3}", f"{who}: IP {row['IP']} for {outs} outs")
    for column, value in want.items():
        check(row[column] == rate_text(value), f"{who}: {column} {row[column]}, {value} expected")
        check(f32(float(row[column])) == value, f"{who}: {column} does not read back")
    empty = PITCHING_ONLY if row["report"] == "batting" else BATTING_ONLY
    for column in empty:
        check(row[column] == "", f"{who}: {column} should be empty, is {row[column]!r}")


def check_real_games(league, source):
    games = os.path.join(source, "tests", "realdata-1981")
    rows = read_csv(run(league, games, "-c", "-a", "*.box"), "real games")
    expected = {}
    for report, name in (("batting", "expected_batting.csv"), ("pitching", "expected_pitching.csv")):
        with open(os.path.join(games, name), newline="") as f:
            for player in csv.DictReader(f):
                expected[(report, player["first"], player["last"])] = player
    columns = {"batting": {"G": "G", "AB": "AB", "R": "R", "H": "H", "BI": "RBI", "2B": "2B",
                           "3B": "3B", "HR": "HR", "SB": "SB", "CS": "CS", "SO": "SO", "BB": "BB",
                           "E": "E"},
               "pitching": {"G": "G", "W": "W", "L": "L", "Sv": "SV", "outs": "OUTS", "H": "H",
                            "R": "R", "ER": "ER", "BB": "BB", "SO": "SO", "HR": "HR"}}
    seen = set()
    for row in rows:
        key = (row["report"], row["first"], row["last"])
        who = f"real games, {row['report']} {row['first']} {row['last']}"
        check(row["team"] == "" and row["roster_name"] == "" and row["roster_tag"] == "",
              f"{who}: team or roster cells filled")
        check(row["found"] == "1" and row["league"] == "AL", f"{who}: found or league")
        check(row["club"] != "" and row["last_club"] != "", f"{who}: no club")
        if key not in expected:
            failures.append(f"{who}: no such player in the expected figures")
            continue
        seen.add(key)
        # The club of the latest lineup entry or pitcher line: the player's own club but for
        # Ron Jackson, traded from Minnesota to Detroit in August, and two Red Sox whose last
        # entry stands alone on its line, which counts for the visitors.
        last_club = {"jackr002": "DET", "valdj101": "DET", "lickj101": "NYY"}.get(
            expected[key]["retro_id"], expected[key]["team"])
        check(row["last_club"] == last_club,
              f"{who}: last_club {row['last_club']}, {last_club} expected")
        for ours, theirs in columns[row["report"]].items():
            check(row[ours] == expected[key][theirs],
                  f"{who}: {ours} {row[ours]}, {expected[key][theirs]} expected")
        check_rates(row, who)
    check(seen == set(expected), f"real games: players without a row: {set(expected) - seen}")


BATTER_LINE = re.compile(r"^(.{12}) (.{12}) (.{4}) (.{5}) +(-?\d+) +(-?\d+) +(-?\d+) +(-?\d+)$")
PITCHER_LINE = re.compile(r"^(.{4}) (.{11}) (.{4}) +(-?\d+) +(-?\d+) +(-?\d+) +(-?\d+)\.(\d)"
                          r" +(-?\d+) +(-?\d+) +(-?\d+) +(-?\d+) +(-?\d+) +(-?\d+)$")


def parse_listing(text):
    """scorby -a's lines, batters then pitchers: batters by (first, last, club), pitchers by
    (first[:4], last[:11], club) as the listing cuts the names."""
    batters, pitchers = {}, {}
    lines = text.rstrip("\f").splitlines()
    at = 0
    while at < len(lines) and BATTER_LINE.match(lines[at]):
        m = BATTER_LINE.match(lines[at])
        batters.setdefault((m[1].strip(), m[2].strip(), m[3].strip()),
                           {"AB": m[5], "R": m[6], "H": m[7], "BI": m[8]})
        at += 1
    for line in lines[at:]:
        m = PITCHER_LINE.match(line)
        if m is None:
            failures.append(f"listing: cannot read {line!r}")
            continue
        pitchers.setdefault((m[1].strip(), m[2].strip(), m[3].strip()), {
            "W": m[4], "L": m[5], "Sv": m[6],
            "outs": str(int(m[7]) * 3 + int(m[8])), "R": m[9], "ER": m[10], "H": m[11],
            "BB": m[12], "SO": m[13], "HR": m[14]})
    return batters, pitchers


def roster_names(path):
    names = []
    with open(path) as f:
        for line in f:
            tokens = line.split()
            if tokens and tokens[-1].upper() in ("AL", "NL"):
                tag = tokens.pop().upper()
            else:
                tag = ""
            if tokens:
                names.append((" ".join(tokens[:2]), tag))
    return names


def check_sample_league(league, scorby, source):
    examples = os.path.join(source, "examples")
    rows = read_csv(run(league, examples, "-c", "-l", "league", "*.box"), "sample league")
    batters, pitchers = parse_listing(run(scorby, examples, "-a", "*.box").decode())
    want = []
    for team in ("Larks", "Owls", "Rooks"):
        for report, kind in (("batting", "batters"), ("pitching", "pitchers")):
            for name, tag in roster_names(os.path.join(examples, f"{kind}.{team}")):
                want.append((team, report, name, tag))
    check([(r["team"], r["report"], r["roster_name"], r["roster_tag"]) for r in rows] == want,
          "sample league: the rows are not the roster lines in order")
    found = 0
    for row in rows:
        who = f"sample league, {row['team']} {row['report']} {row['roster_name']}"
        if row["found"] == "0":
            check(all(row[c] == "" for c in HEADER[5:]), f"{who}: not found, yet cells filled")
            continue
        found += 1
        if row["report"] == "batting":
            record = batters.get((row["first"], row["last"], row["club"]))
        else:
            record = pitchers.get((row["first"][:4], row["last"][:11], row["club"]))
        if record is None:
            failures.append(f"{who}: not in scorby -a's listing")
            continue
        for column, value in record.items():
            check(row[column] == value, f"{who}: {column} {row[column]}, {value} in the listing")
        check(int(row["G"]) >= 1, f"{who}: G {row['G']}")
        check_rates(row, who)
    check(found == len(rows) - 1, f"sample league: {len(rows) - found} rows not found")


def check_quoting(league):
    with tempfile.TemporaryDirectory() as tmp:
        names = [b'O"Neil', b"Smith,Jr", b"Mu\xf1oz", b"Pe\xc3\xb1a"]
        lineup = b"".join(name + b" ss 4 1 2 0\n" for name in names)
        with open(os.path.join(tmp, "g.box"), "wb") as f:
            f.write(b"AMERICAN LEAGUE\nToronto 1 at Boston 2\n" + lineup + b"TOTALS\n")
        team = 'Aces, "Inc"'
        with open(os.path.join(tmp, "league"), "w") as f:
            f.write(team + "\n")
        with open(os.path.join(tmp, "batters." + team), "wb") as f:
            f.write(b"\n".join(names) + b"\n")
        with open(os.path.join(tmp, "pitchers." + team), "wb") as f:
            f.write(b"")
        data = run(league, tmp, "-c", "-l", "league", "g.box")
        check(b'"Aces, ""Inc"""' in data and b'"O""Neil"' in data and b'"Smith,Jr"' in data,
              f"quoting: cells not quoted as RFC 4180 asks: {data!r}")
        rows = read_csv(data, "quoting")
        check([r["last"] for r in rows] == ['O"Neil', "Smith,Jr", "Muñoz", "Peña"],
              f"quoting: names read back as {[r['last'] for r in rows]}")
        check(all(r["team"] == team and r["found"] == "1" for r in rows),
              "quoting: the team cell or a lookup")


def main():
    league, scorby, source = sys.argv[1:4]
    check_real_games(league, source)
    check_sample_league(league, scorby, source)
    check_quoting(league)
    finish("the CSV reads back and agrees with the records")


if __name__ == "__main__":
    main()
