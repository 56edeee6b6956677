#!/usr/bin/env python3
"""scorby-league -j read back by Python's json module, every value checked
against the text and CSV outputs of the same run.

Usage: league_json_check.py SCORBY_LEAGUE SOURCE_DIR

The sample league in every category, with its moves, without them, and in a
window: the standings against the text standings, the race against -r -c,
the gaps against -g and -c -g, the moves' worth against -c -v, each player's stints against -c's rows and
each team's moves against its section.
"""
import csv
import io
import json
import os
import re
import shutil
import sys
import tempfile

from league_csv_check import check, finish, run as run_bytes

EVERY_CATEGORY = "categories: AVG OBP SLG R H HR BI SB NSB / W Sv K ERA Ratio K9 IP\n"
TEXT_FORMATS = {"AVG": "%4.3f", "OBP": "%4.3f", "SLG": "%4.3f", "ERA": "%5.2f", "K9": "%5.2f",
                "Ratio": "%6.3f"}
FIGURES = ("G,AB,R,H,BI,2B,3B,HR,SB,CS,SF,S,E,BB,SO,PB,W,L,Sv,outs,IP,ER,WP,BK,AVG,OBP,SLG,ERA,"
           "Ratio,SO9").split(",")

PLAYER_KEYS = ["roster_name", "roster_tag", "found", "first", "last", "league", "club",
               "last_club", "gone", "reserved", "figures", "stints"]
GAP_KEYS = ["team", "category", "to_pass", "to_pass_unit", "points_gained", "to_minimum", "margin",
            "margin_unit", "points_at_risk"]


def run(program, cwd, *args):
    return run_bytes(program, cwd, *args).decode("utf-8")  # strict: fails on a byte not UTF-8


def read_json(text, what):
    def no_constant(name):
        raise ValueError(f"{what}: {name} is no JSON number")
    document = json.loads(text, parse_constant=no_constant)
    check(text.endswith("}\n"), f"{what}: does not end with the object and a line end")
    return document


def csv_rows(text):
    return list(csv.DictReader(io.StringIO(text, newline=""), strict=True))


def number(cell):
    """A CSV cell as the number JSON holds."""
    return float(cell) if re.search(r"[.eE]", cell) else int(cell)


def innings(outs):
    return f"{outs // 3}.{outs % 3}"


def as_text(category, value):
    """A category's JSON value as the text standings print it."""
    if category == "IP":
        return innings(value)
    if category in TEXT_FORMATS:
        return (TEXT_FORMATS[category] % value).strip()
    return str(value)


def as_csv_value(category, value):
    """A category's JSON value as the race's CSV holds it."""
    return innings(value) if category == "IP" else value


def points(value):
    return f"{value:.1f}"


def check_numbers(node, where):
    """Every figure is a JSON number, not a string."""
    if isinstance(node, dict):
        for key, value in node.items():
            if key in ("value", "points", "total", "rank", "change", "to_pass", "points_gained",
                       "margin", "points_at_risk") and value is not None:
                check(isinstance(value, (int, float)) and not isinstance(value, bool),
                      f"{where}.{key}: {value!r} is no number")
            check_numbers(value, f"{where}.{key}")
    elif isinstance(node, list):
        for i, value in enumerate(node):
            check_numbers(value, f"{where}[{i}]")


def check_standings(document, text, what):
    # The ranked teams' lines, not the notes under them; a mark after the
    # points a minimum governs.
    lines = [line for line in text.split("\f")[0].splitlines()[3:] if re.match(r" *\d+ ", line)]
    names = [c["name"] for c in document["categories"]]
    standings = document["standings"]
    check(len(lines) == len(standings), f"{what}: {len(lines)} text lines, {len(standings)} in JSON")
    for line, s in zip(lines, standings):
        words = line.split()
        want = [str(s["rank"]), s["team"]]
        for name in names:
            cell = s["categories"][name]
            want += [as_text(name, cell["value"]),
                     points(cell["points"]) + ("*" if cell["below_minimum"] else "")]
        want.append(points(s["total"]))
        check(words == want, f"{what}: standings line {words}, JSON {want}")


def check_race(document, race_csv, what):
    rows = csv_rows(race_csv)
    days = [(day["date"], s) for day in document["race"] for s in day["standings"]]
    check(len(rows) == len(days), f"{what}: {len(rows)} race rows, {len(days)} in JSON")
    for row, (date, s) in zip(rows, days):
        who = f"{what}: race {row['date']} {row['team']}"
        check(row["date"] == (date or ""), f"{who}: date {date}")
        check((row["rank"], row["team"]) == (str(s["rank"]), s["team"]), f"{who}: {s['team']}")
        check(number(row["total"]) == s["total"], f"{who}: total {s['total']}")
        change = s["change"]
        check(row["change"] == ("" if change is None else points(change)), f"{who}: change")
        for name, cell in s["categories"].items():
            check(list(cell) == ["value", "points", "below_minimum"], f"{who}: {name} {cell}")
            value = as_csv_value(name, cell["value"])
            check(row[name] == value if name == "IP" else number(row[name]) == value,
                  f"{who}: {name} {row[name]}, JSON {value}")
            check(number(row[name + "_pts"]) == cell["points"], f"{who}: {name} points")
    # The last date's standings are the final ones.
    if document["race"]:
        check(document["race"][-1]["standings"] ==
              [dict(s, change=c["change"]) for s, c in
               zip(document["standings"], document["race"][-1]["standings"])],
              f"{what}: the last date is not the standings")


# The columns of a gaps table line, as the text writes them.
GAP_COLUMNS = {"category": (0, 5), "value": (6, 12), "points": (13, 17), "to_pass": (19, 46),
               "gained": (47, 52), "margin": (54, 79), "at_risk": (80, 87)}


def gap_tables(text):
    """Each team's gaps of the text -g: team -> category -> cells."""
    page = text.split("\f")[1]
    tables, team = {}, None
    for line in page.splitlines()[1:]:
        match = re.match(r"(.*): rank \d+, [\d.]+ points$", line)
        if match:
            team = match.group(1)
            tables[team] = {}
        elif line and not line.startswith(("Cat ", "---")):
            cells = {k: line[a:b].strip() for k, (a, b) in GAP_COLUMNS.items()}
            tables[team][cells["category"]] = cells
    return tables


def check_gaps(document, text, gaps_csv, what):
    rows = csv_rows(gaps_csv)
    gaps = document["gaps"]
    check(len(rows) == len(gaps), f"{what}: {len(rows)} gap rows, {len(gaps)} in JSON")
    tables = gap_tables(text)
    final = {s["team"]: s for s in document["standings"]}
    for row, gap in zip(rows, gaps):
        who = f"{what}: gap {gap['team']} {gap['category']}"
        check(list(gap) == GAP_KEYS, f"{who}: keys {list(gap)}")
        value = final[gap["team"]]["categories"][gap["category"]]
        check((row["team"], row["category"]) == (gap["team"], gap["category"]), who)
        check(row["value"] == innings(value["value"]) if gap["category"] == "IP"
              else number(row["value"]) == value["value"], f"{who}: value")
        check(number(row["points"]) == value["points"], f"{who}: points")
        for key, csv_key in (("to_pass", "to_pass"), ("points_gained", "points_gained"),
                             ("margin", "margin"), ("points_at_risk", "points_at_risk")):
            want = "" if gap[key] is None else (
                str(gap[key]) if key in ("to_pass", "margin") else points(gap[key]))
            check(row[csv_key] == want, f"{who}: {csv_key} {row[csv_key]!r}, JSON {want!r}")
        cells = tables[gap["team"]][gap["category"]]
        check(cells["value"] == as_text(gap["category"], value["value"]), f"{who}: text value")
        to_pass = ("-" if gap["to_pass"] is None else f"{gap['to_pass']} {gap['to_pass_unit']}" +
                   (" to the minimum" if gap["to_minimum"] else ""))
        check(cells["to_pass"] == to_pass,
              f"{who}: text to pass {cells['to_pass']!r}")
        check(cells["margin"] == ("-" if gap["margin"] is None
                                  else f"{gap['margin']} {gap['margin_unit']}"),
              f"{who}: text margin {cells['margin']!r}")
        check(cells["gained"] == ("-" if gap["points_gained"] is None
                                  else points(gap["points_gained"])), f"{who}: text gains")
        check(cells["at_risk"] == ("-" if gap["points_at_risk"] is None
                                   else points(gap["points_at_risk"])), f"{who}: text at risk")


def check_worth(document, worth_csv, what):
    """Each move's change for each team and category, Total last, as -c -v's rows."""
    rows = [(r["date"], r["line"], r["move"], r["team"], r["category"], number(r["points_change"]))
            for r in csv_rows(worth_csv)]
    cells = []
    for move in document["worth"]:
        check(list(move) == ["date", "dated", "line", "move", "team", "changes"],
              f"{what}: worth keys {list(move)}")
        check(move["move"].startswith(move["team"] + " "), f"{what}: {move['move']} of {move['team']}")
        for change in move["changes"]:
            check(list(change) == ["team", "points_change", "total"],
                  f"{what}: worth change keys {list(change)}")
            for category, value in [*change["points_change"].items(), ("Total", change["total"])]:
                check(isinstance(value, float), f"{what}: worth {category} {value!r} is no number")
                cells.append((move["date"], str(move["line"]), move["move"], change["team"],
                              category, value))
    check(rows == cells, f"{what}: worth {cells[:3]}..., the CSV {rows[:3]}...")
    for category in [c["name"] for c in document["categories"]]:
        for move in document["worth"]:
            total = sum(c["points_change"][category] for c in move["changes"])
            check(total == 0, f"{what}: {move['move']}: {category} changes sum to {total}")


def check_players(document, players_csv, text, what):
    rows = csv_rows(players_csv)
    stints = []
    for team in document["teams"]:
        for report in ("batting", "pitching"):
            for player in team[report]:
                for stint in player["stints"]:
                    stints.append((team["team"], report, player, stint))
    check(len(rows) == len(stints), f"{what}: {len(rows)} player rows, {len(stints)} stints")
    for team, report, player, stint in stints:
        check(list(player) == PLAYER_KEYS, f"{what}: {team} player keys {list(player)}")
        check(list(stint) == ["from", "to", "figures"], f"{what}: {team} stint keys {list(stint)}")
        # The player's figures are his stints' added up.
        for column in ("AB", "H", "HR", "SB", "outs", "ER", "W", "SO"):
            if column in player["figures"]:
                total = sum(s["figures"][column] for s in player["stints"])
                check(player["figures"][column] == total,
                      f"{what}: {team} {player['roster_name']} {column} is not his stints'")
    for row, (team, report, player, stint) in zip(rows, stints):
        who = f"{what}: {team} {report} {row['roster_name']}"
        check((row["team"], row["report"]) == (team, report), f"{who}: team or report")
        check(row["found"] == ("1" if player["found"] else "0"), f"{who}: found")
        for key in ("roster_name", "roster_tag", "first", "last", "league", "club", "last_club"):
            check(row[key] == (player[key] or ""), f"{who}: {key} {player[key]!r}")
        for key in ("from", "to"):
            if key in row:
                check(row[key] == (stint[key] or ""), f"{who}: {key} {stint[key]!r}")
        figures = stint["figures"]
        for column in FIGURES:
            if row[column] == "":
                check(column not in figures, f"{who}: {column} should be left out")
            elif column == "IP":
                check(figures.get(column) == row[column], f"{who}: IP {figures.get(column)!r}")
            else:
                check(figures.get(column) == number(row[column]),
                      f"{who}: {column} {row[column]}, JSON {figures.get(column)!r}")
    # Each team's moves as its section lists them, and its players marked as
    # its reports mark them: "*" gone, "+" on reserve.
    for team in document["teams"]:
        section = text.split(f"\fTeam {team['team']}\n")[1].split("\f")[0]
        reports = [report.split("\n" + "-" * 79 + "\n")[1].split("\n" + "=" * 79)[0].split("\n")
                   for report in section.split("\n\n") if "\n" + "-" * 79 + "\n" in report]
        players = [p for report in ("batting", "pitching") for p in team[report]]
        lines = [line for report in reports for line in report]
        check(len(lines) == len(players), f"{what}: {team['team']}: {len(lines)} report lines")
        for line, player in zip(lines, players):
            check((line.endswith(" *"), line.endswith(" +")) == (player["gone"], player["reserved"]),
                  f"{what}: {team['team']} {player['roster_name']}: marks of {line!r}")
        listed = section.split("\nMoves\n")[1].splitlines() if "\nMoves\n" in section else []
        check(listed == [f"{m['date']} {m['move']}" +
                         (f" (dated {m['dated']})" if m["dated"] != m["date"] else "")
                         for m in team["moves"]],
              f"{what}: {team['team']}'s moves {listed}")


def check_run(league, folder, what, args):
    document = read_json(run(league, folder, "-j", *args), what)
    check(list(document) == ["categories", "window", "standings", "not_ranked", "race", "gaps",
                             "worth", "teams"], f"{what}: keys {list(document)}")
    check_numbers(document, what)
    text = run(league, folder, *args)
    check_standings(document, text, what)
    check_race(document, run(league, folder, "-r", "-c", *args), what)
    check_gaps(document, run(league, folder, "-g", *args), run(league, folder, "-c", "-g", *args),
               what)
    check_worth(document, run(league, folder, "-c", "-v", *args), what)
    check_players(document, run(league, folder, "-c", *args), text, what)
    return document


def main():
    league, source = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as folder:
        for name in os.listdir(os.path.join(source, "examples")):
            shutil.copy(os.path.join(source, "examples", name), folder)
        with open(os.path.join(folder, "league-all"), "w") as f:
            f.write(EVERY_CATEGORY + "Larks\nOwls\nRooks\n")
        # Ferrabee off the Rooks for the 6th only: two stints on one team.
        with open(os.path.join(folder, "moves"), "a") as f:
            f.write("19990406 Rooks drop batter Ferrabee\n19990407 Rooks add batter Ferrabee\n")
        moved = check_run(league, folder, "with moves", ["-l", "league-all", "-m", "moves", "*.box"])
        check(any(team["moves"] for team in moved["teams"]), "with moves: no team has a move")
        check(any(len(p["stints"]) == 2 for team in moved["teams"] for p in team["batting"]),
              "with moves: no player with two stints")
        check(len(moved["worth"]) >= 3, "with moves: the worth of fewer than three moves")
        check(any(c["total"] != 0 for m in moved["worth"] for c in m["changes"]),
              "with moves: no move worth a point")
        check(moved["window"] == {"first": "1999-04-05", "last": "1999-04-07"}, "the window")
        check_run(league, folder, "without moves", ["-l", "league-all", "*.box"])
        check_run(league, folder, "with the rules", ["-l", "league-rules", "-m", "moves-rules",
                                                     "*.box"])
        check_run(league, folder, "in a window", ["-l", "league", "-s", "19990406", "-m", "moves",
                                                  "*.box"])
    finish("scorby-league -j agrees with the text and CSV outputs")

if __name__ == "__main__":
    main()
