#!/usr/bin/env python3
"""scorby-league -w as a person sees it: parsed by a strict HTML5 parser and
rendered by headless Chromium.

Usage: league_page_check.py SCORBY_LEAGUE SOURCE_DIR [--png PATH]

- The sample league with its moves, and the second sample league with its
  reserve and trades: the page parses with html5lib in strict
  mode; it fetches nothing and runs no script; the chart has one line a ranked
  team with one point a date, its lines stand in the order of the teams'
  totals on each date, and the teams' names stand at the lines' ends and in
  the legend; the standings and the changes are those of the text standings
  and of the race's CSV; each team's tables hold the figures of its text
  reports, its marks, the notes that explain them and its moves.
- With -v, the second sample's section of what each move was worth: each
  table a move, the trades first, its changes those of the CSV.
- The same league with a team name of markup characters and a Latin-1 player
  name: both come out escaped, in UTF-8.
- Undated box files: the same page without a chart.
- With -f, the free agents' section: the first twenty of each of the text's
  free agents' reports.
- Chromium renders the sample league's page to a PNG: the picture is not blank,
  and each team's colour is drawn inside the chart's plot area. With --png the
  picture is kept at PATH (the README's picture).

Run it with Debian's python3 (/usr/bin/python3), which has python3-html5lib.
"""
import csv
import io
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

import html5lib

from league_csv_check import check, finish, run

WINDOW = (1000, 730)  # the standings and the chart of the sample league
PLOT = (0xFA, 0xFA, 0xF5)  # the plot area's fill
SVG = "{http://www.w3.org/2000/svg}"


def parse(data, what):
    """The page's tree; a parse error or bytes that are no UTF-8 fail the check."""
    text = data.decode("utf-8")
    parser = html5lib.HTMLParser(strict=True, namespaceHTMLElements=False)
    try:
        return parser.parse(text)
    except html5lib.html5parser.ParseError as error:
        check(False, f"{what}: not strict HTML5: {error} at {parser.errors[:1]}")
        return html5lib.HTMLParser(namespaceHTMLElements=False).parse(text)


def text_of(element):
    return "".join(element.itertext()).strip()


def cells(row):
    return [text_of(c) for c in row if c.tag in ("td", "th")]


def check_self_contained(tree, what):
    head = tree.find("head")
    check(head.find("meta[@charset='utf-8']") is not None, f"{what}: no <meta charset=\"utf-8\">")
    viewport = head.find("meta[@name='viewport']")
    check(viewport is not None and "width=device-width" in viewport.get("content", ""),
          f"{what}: no viewport for phones")
    style = text_of(head.find("style"))
    check("@media print" in style, f"{what}: no print style")
    check("url(" not in style and "@import" not in style, f"{what}: the style fetches something")
    for element in tree.iter():
        if not isinstance(element.tag, str):
            continue
        check(element.tag not in ("script", "link", "img", "iframe", "object"),
              f"{what}: a <{element.tag}>")
        for name, value in element.attrib.items():
            check(not name.startswith("on"), f"{what}: an event handler {name}")
            if name in ("src", "href") or name.endswith("}href"):
                check(value.startswith("#"), f"{what}: {name}={value} leads off the page")


def text_standings(text, teams):
    """The text standings: the categories, and each line's words, the team's name one."""
    lines = text.split("\f")[0].split("\n")
    header = lines[1].split()
    rows = []
    for line in lines[3:]:
        if not line.strip() or not line.split()[0].isdigit():
            continue  # the lines under the table: what a minimum finds short, a cap's date
        rank, rest = line.split(None, 1)
        team = max((t for t in teams if rest.startswith(t)), key=len, default="")
        rows.append([rank, team] + rest[len(team):].split())
    return header[2:-1:2], rows


def race_rows(data):
    return list(csv.DictReader(io.StringIO(data.decode("utf-8"), newline=""), strict=True))


def same_figure(page, text):
    """A page cell against a text report's word: rates as baseball prints them
    on the page (.281) read as the text's (0.281)."""
    if page == text:
        return True
    try:
        return "." in page and float(page) == float(text)
    except ValueError:
        return False


def same_figures(page, text):
    return len(page) == len(text) and all(same_figure(p, t) for p, t in zip(page, text))


def check_standings(tree, text, race, what):
    categories, lines = text_standings(text, {r["team"] for r in race})
    table = tree.find(".//table[@class='standings']")
    head = table.findall("thead/tr")
    dated = bool(race) and race[-1]["date"] != ""
    fixed = ["Rank", "Team", "Total", "Change"] + (["7 days"] if dated else [])
    sides = ["Batting", "Pitching"]  # the sample leagues rank both
    check(cells(head[0]) == fixed + sides, f"{what}: standings header {cells(head[0])}")
    expected_header = [x for c in categories for x in (c, "Pts")]
    check(cells(head[-1]) == expected_header, f"{what}: categories header {cells(head[-1])}")
    rows = [cells(r) for r in table.find("tbody")]
    check(len(rows) == len(lines), f"{what}: {len(rows)} standings rows, {len(lines)} lines")
    dates = sorted({r["date"] for r in race})
    totals = {(r["date"], r["team"]): float(r["total"]) for r in race}
    for row, line in zip(rows, lines):
        # The page: rank, team, total, the changes, the categories; the text:
        # rank, team, the categories, total.
        check(row[:2] == line[:2] and row[2] == line[-1], f"{what}: standings row {row} against {line}")
        check(same_figures(row[len(fixed):], line[2:-1]), f"{what}: categories {row} against {line}")
        if len(dates) >= 2:
            if (dates[-1], row[1]) not in totals or (dates[-2], row[1]) not in totals:
                check(False, f"{what}: {row[1]} is no team of the race")
                continue
            change = totals[(dates[-1], row[1])] - totals[(dates[-2], row[1])]
            check(row[3] == f"{change:+.1f}".replace("+0.0", "0.0"),
                  f"{what}: {row[1]}'s change {row[3]}, the race says {change}")


def step_points(d):
    """A team line's (x, y) on each date, from its path of steps: M x,y for the
    first date and after a break, H x V y for each date after."""
    points, words = [], d.replace(",", " ").split()
    at = 0
    while at < len(words):
        command = words[at][0]
        if command == "M":
            points.append((float(words[at][1:]), float(words[at + 1])))
            at += 2
        elif command == "H" and words[at + 1][0] == "V":
            points.append((float(words[at][1:]), float(words[at + 1][1:])))
            at += 2
        else:
            raise ValueError(f"not a path of steps: {d}")
    return points


def check_chart(tree, race, what):
    svgs = [s for s in tree.iter(f"{SVG}svg") if "chart" in s.get("class", "").split()]
    dates = sorted({r["date"] for r in race})
    if not dates or dates == [""]:
        check(not svgs, f"{what}: a chart of undated files")
        return None
    check([s.get("class") for s in svgs] == ["chart chart-wide", "chart chart-narrow"],
          f"{what}: charts {[s.get('class') for s in svgs]}")
    svg = svgs[0]
    lines = [p for p in svg.iter(f"{SVG}path") if p.get("class") == "team"]
    teams = [p.get("data-team") for p in lines]
    last = [r["team"] for r in race if r["date"] == dates[-1]]
    check(sorted(teams) == sorted(last), f"{what}: chart lines {teams}, teams {last}")
    texts = [text_of(t) for t in svg.iter(f"{SVG}text")]
    check("Date" in texts and "Points" in texts, f"{what}: axes without their labels")
    ticks = [text_of(t) for t in svg.iter(f"{SVG}text") if t.get("class") == "tick"]
    check(any(not t.replace(".", "").isdigit() for t in ticks), f"{what}: no date labelled")
    marks = [m for m in svg.iter(f"{SVG}circle")] + [
        t for t in svg.iter(f"{SVG}text") if t.get("class") == "end"]
    check(sorted(m.get("data-team") for m in marks) == sorted(teams * 2),
          f"{what}: the dots and names at the lines' ends carry {[m.get('data-team') for m in marks]}")
    ends = [text_of(t) for t in svg.iter(f"{SVG}text") if t.get("class") == "end"]
    # A team level with another on the last date says so at its line's end.
    totals = [r["total"] for r in race if r["date"] == dates[-1]]
    level = [f"{team} (tied)" if totals.count(total) > 1 else team
             for team, total in zip(last, totals)]
    check(ends == level, f"{what}: names at the lines' ends {ends}, standings {level}")
    legend = [text_of(li) for li in tree.find(".//ul[@class='legend']")]
    check(legend == last, f"{what}: legend {legend}, standings {last}")
    totals = {(r["date"], r["team"]): float(r["total"]) for r in race}
    heights = {}
    for line in lines:
        points = step_points(line.get("d"))
        check(len(points) == len(dates), f"{what}: {len(points)} points for {len(dates)} dates")
        check([x for x, _ in points] == sorted(x for x, _ in points), f"{what}: x not by date")
        if len(points) == len(dates):
            heights[line.get("data-team")] = [y for _, y in points]
    # A team with more points stands higher on every date: a smaller y.
    for d, date in enumerate(dates):
        for a in heights:
            for b in heights:
                if totals.get((date, a), 0) > totals.get((date, b), 0):
                    check(heights[a][d] < heights[b][d], f"{what}: {a} below {b} on {date}")
    return {p.get("data-team"): p.get("stroke") for p in lines}


MARKS = ("*", "+")  # gone, on reserve


def report_numbers(line):
    """A text report line's team and figures, and its mark apart ("" for none)."""
    words = line.split()
    mark = words[-1] if words[-1] in MARKS else ""
    return (words[:-1] if mark else words), mark


def check_table(table, report, figures, what):
    """A page table against a text report: its lines of `figures` numbers each, the totals."""
    lines = report.split("\n")
    players = lines[2:next(i for i, line in enumerate(lines) if line.startswith("="))]
    rows = [cells(r) for r in table.find("tbody")]
    check(len(rows) == len(players), f"{what}: {len(rows)} rows for {len(players)} report lines")
    club = -figures - (2 if figures == 13 else 1)  # a batter's position stands between
    for row, line in zip(rows, players):
        words, mark = report_numbers(line)
        shown = row[0].rsplit(" ", 1)[-1] if row[0].rsplit(" ", 1)[-1] in MARKS else ""
        check(shown == mark, f"{what}: {row[0]} marked unlike {line!r}")
        if words[-1] == "-":
            check(row[1:] == ["no game in these dates"], f"{what}: {row} for a line naming nobody")
            continue
        check(same_figures(row[-figures:], words[-figures:]), f"{what}: {row} against {line!r}")
        check(row[1] == words[club], f"{what}: {row[1]} club against {line!r}")
    totals = cells(table.find("tfoot/tr"))
    total_line = next(line for line in lines if "TOTALS:" in line)
    check(same_figures(totals[-figures:], total_line.split()[-figures:]),
          f"{what}: totals {totals} against {total_line!r}")


def check_sections(tree, text, what):
    """Each team's tables and moves against its text section."""
    pages = text.split("\f")[1:-1]
    sections = tree.findall(".//section")
    check(len(sections) == len(pages), f"{what}: {len(sections)} sections, {len(pages)} teams")
    for section, page in zip(sections, pages):
        name = page.split("\n")[0]
        check(text_of(section.find("h2")) == name, f"{what}: section {text_of(section.find('h2'))}")
        batting, rest = page.split("\n\n", 1)
        pitching = rest.split("\n\nMoves\n")[0].split("\n\nNo moves")[0]
        tables = section.findall(".//table")
        check(len(tables) == 2, f"{what}: {name}: {len(tables)} tables")
        check_table(tables[0], batting.split("\n", 1)[1], 13, f"{what}: {name} batting")
        check_table(tables[1], pitching, 12, f"{what}: {name} pitching")
        notes = [line for line in page.split("\n") if line[:2] in ("* ", "+ ")]
        shown = [text_of(p) for p in section.findall(".//p[@class='note']")]
        check(shown == notes, f"{what}: {name}: notes {shown}, text {notes}")
        moves = page.split("\nMoves\n")[1].strip().split("\n") if "\nMoves\n" in page else []
        listed = [text_of(li) for li in section.findall(".//ul[@class='moves']/li")]
        check(listed == moves, f"{what}: {name}: moves {listed}, text {moves}")


def check_league(league, folder, args, what):
    page = run(league, folder, "-w", *args)
    tree = parse(page, what)
    check_self_contained(tree, what)
    text = run(league, folder, *args).decode("latin-1")
    race = race_rows(run(league, folder, "-r", "-c", *args))
    check_standings(tree, text, race, what)
    colours = check_chart(tree, race, what)
    check_sections(tree, text, what)
    return page, tree, colours


def check_worth(league, folder, args, what):
    """With -v the page's worth section holds the CSV's changes, the trades first."""
    tree = parse(run(league, folder, "-w", "-v", *args), what)
    rows = race_rows(run(league, folder, "-c", "-v", *args))
    changes = {}
    for row in rows:
        key = (row["date"], row["line"], row["move"])
        changes.setdefault(key, {}).setdefault(row["team"], []).append(row["points_change"])
    tables = tree.findall(".//section[@class='worth']//table")
    check(len(tables) == len(changes), f"{what}: {len(tables)} tables, {len(changes)} moves")
    trades = [key for key in changes if " trade " in key[2]]
    order = trades + [key for key in changes if key not in trades]
    for table, key in zip(tables, order):
        date, line, move = key
        caption = text_of(table.find("caption"))
        check(caption.startswith(f"{date} {move}") and caption.endswith(f"(line {line})"),
              f"{what}: caption {caption!r} for {key}")
        for tr in table.findall("tbody/tr"):
            shown = cells(tr)
            plain = [c.lstrip("+") for c in shown[1:]]  # the CSV has no plus sign
            check(plain == changes[key][shown[0]], f"{what}: {key} {shown}")


def check_free_agents(league, folder, args):
    """-w -f: the free agents' section shows the first twenty of each of the
    text's free agents' reports, in their order, with their figures."""
    tree = parse(run(league, folder, "-w", "-f", *args), "free agents")
    section = tree.find(".//section[@id='free-agents']")
    check(section is not None, "free agents: no section")
    if section is None:
        return
    text = run(league, folder, "-f", *args).decode("latin-1").split("\f")[-2]
    check(text_of(section.find("h2")) == text.split("\n")[0], f"free agents: {text_of(section.find('h2'))}")
    reports = text.split("\n", 1)[1].split("\n\n")
    tables = section.findall(".//table")
    check(len(tables) == 2, f"free agents: {len(tables)} tables")
    for table, report, figures in zip(tables, reports, (13, 12)):
        lines = report.split("\n")
        players = lines[2:next(i for i, line in enumerate(lines) if line.startswith("="))]
        rows = [cells(r) for r in table.find("tbody")]
        check(len(players) > 20 and len(rows) == 20, f"free agents: {len(rows)} of {len(players)}")
        for row, line in zip(rows, players):
            check(same_figures(row[-figures:], line.split()[-figures:]),
                  f"free agents: {row} against {line!r}")


def check_escapes(league, source, tmp):
    """A team named with markup characters and a Latin-1 batter's name."""
    folder = os.path.join(tmp, "escapes")
    shutil.copytree(os.path.join(source, "examples"), folder)
    team = 'Rooks & "Co" <b>'
    for kind in ("batters", "pitchers"):
        os.rename(os.path.join(folder, f"{kind}.Rooks"), os.path.join(folder, f"{kind}.{team}"))
    for name in os.listdir(folder):
        path = os.path.join(folder, name)
        with open(path, "rb") as f:
            data = f.read()
        data = data.replace(b"Ashcombe", b"Ash\xf1combe")
        if name in ("league", "moves"):
            data = data.replace(b"Rooks", team.encode())
        with open(path, "wb") as f:
            f.write(data)
    page, tree, _ = check_league(league, folder, ["-l", "league", "-m", "moves", "*.box"],
                                 "escapes")
    names = [text_of(r.find("td[2]")) for r in tree.find(".//table[@class='standings']/tbody")]
    check(team in names, f"escapes: the team's name read back as {names}")
    check(b"<b>" not in page and b"&amp; &quot;Co&quot; &lt;b&gt;" in page,
          "escapes: the team's name is not escaped")
    check("Ashñcombe".encode() in page, "escapes: the Latin-1 name is not UTF-8")
    lines = [p.get("data-team") for p in tree.iter(f"{SVG}path") if p.get("class") == "team"]
    check(team in lines, f"escapes: data-team read back as {lines}")


def check_undated(league, source, tmp):
    """Undated box files: standings and sections, no chart."""
    folder = os.path.join(tmp, "undated")
    shutil.copytree(os.path.join(source, "examples"), folder)
    os.rename(os.path.join(folder, "al19990405.box"), os.path.join(folder, "al-opening.box"))
    page, _, _ = check_league(league, folder, ["-l", "league", "*.box"], "undated")
    check(b"<svg class=\"chart " not in page, "undated: a chart")


def png_pixels(path):
    """Width, height and rows of (r, g, b) of an 8-bit RGB or RGBA PNG."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "no PNG"
    at, idat = 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), f"a PNG of depth {depth}, colour type {colour}"
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def render(page, tmp):
    """The page as headless Chromium draws it, as a PNG file."""
    chromium = shutil.which("chromium")
    if chromium is None:
        sys.exit("chromium is not installed: tools/ensure-deps installs it")
    html = os.path.join(tmp, "page.html")
    with open(html, "wb") as f:
        f.write(page)
    png = os.path.join(tmp, "page.png")
    command = [chromium, "--headless", "--disable-gpu", "--no-first-run",
               "--disable-background-networking", "--disable-component-update", "--disable-sync",
               "--hide-scrollbars", "--force-device-scale-factor=1",
               f"--user-data-dir={os.path.join(tmp, 'profile')}", f"--screenshot={png}",
               f"--window-size={WINDOW[0]},{WINDOW[1]}", "file://" + html]
    if os.geteuid() == 0:
        command.insert(1, "--no-sandbox")  # Chromium's sandbox refuses to run as root
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            stdin=subprocess.DEVNULL, timeout=120, check=False)
    if result.returncode != 0 or not os.path.exists(png):
        sys.exit(f"chromium could not render the page:\n{result.stderr.decode(errors='replace')}")
    return png


def check_picture(png, colours):
    width, height, rows = png_pixels(png)
    check((width, height) == WINDOW, f"picture: {width}x{height}")
    seen = {pixel for row in rows for pixel in row}
    check(len(seen) > 50, f"picture: only {len(seen)} colours: blank")
    plot = [(x, y) for y, row in enumerate(rows) for x, pixel in enumerate(row) if pixel == PLOT]
    check(len(plot) > 20000, f"picture: the plot area covers {len(plot)} pixels")
    if not plot:
        return
    left, right = min(x for x, _ in plot), max(x for x, _ in plot)
    top, bottom = min(y for _, y in plot), max(y for _, y in plot)
    for team, colour in colours.items():
        rgb = tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))
        drawn = sum(1 for y in range(top, bottom + 1) for x in range(left, right + 1)
                    if max(abs(a - b) for a, b in zip(rows[y][x], rgb)) <= 24)
        check(drawn >= 150, f"picture: {team}'s line ({colour}) has {drawn} pixels in the chart")


def check_gaps(league, folder, args):
    """-w -g parses, and each team's gaps table holds the cells of the text -g."""
    tree = parse(run(league, folder, "-w", "-g", *args), "gaps")
    text = run(league, folder, "-g", *args).decode("utf-8").split("\f")[1]
    tables = {}
    for block in text.split("\n\n")[1:]:
        lines = block.strip("\n").split("\n")
        team = lines[0].split(": rank ")[0]
        tables[team] = [[line[a:b].strip() for a, b in ((0, 5), (6, 12), (13, 17), (19, 46),
                                                      (47, 52), (54, 79), (80, 87))]
                        for line in lines[3:]]
    for section in tree.iter("section"):
        team = text_of(section.find("h2"))[len("Team "):]
        table = section.find(".//table[@class='gaps']")
        check(table is not None, f"gaps: {team} has no table")
        if table is not None:
            rows = [cells(r) for r in table.find("tbody")]
            check(rows == tables.get(team), f"gaps: {team}'s table {rows}, text {tables.get(team)}")


def main():
    league, source = sys.argv[1:3]
    keep = sys.argv[sys.argv.index("--png") + 1] if "--png" in sys.argv else None
    with tempfile.TemporaryDirectory() as tmp:
        sample = os.path.join(source, "examples")
        page, _, colours = check_league(league, sample, ["-l", "league", "-m", "moves", "*.box"],
                                        "sample")
        check(len(set(colours.values())) == len(colours), f"sample: colours {colours}")
        check_league(league, sample, ["-l", "league-rules", "-m", "moves-rules", "*.box"],
                     "the second sample")
        check_worth(league, sample, ["-l", "league-rules", "-m", "moves-rules", "*.box"],
                    "the second sample's worth")
        check_free_agents(league, sample, ["-l", "league", "-m", "moves", "*.box"])
        check_escapes(league, source, tmp)
        check_undated(league, source, tmp)
        check_gaps(league, sample, ["-l", "league", "-m", "moves", "*.box"])
        png = render(page, tmp)
        check_picture(png, colours)
        if keep:
            shutil.copyfile(png, keep)
    finish("the page parses, agrees with the text output and renders its chart")


if __name__ == "__main__":
    main()
