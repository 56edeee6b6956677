#!/usr/bin/env python3
"""scorby-league -w in a real browser: the page laid out by headless Chromium
through WebDriver at 1280x900 and at 390x844, each point asserted from the
laid-out elements.

Usage: league_browser_check.py SCORBY_LEAGUE SOURCE_DIR

The league: twelve teams dealt the players of the real 1981 games, ranked in
the classic eight, two of them with the same rosters (tied on every date), one
roster line naming a player without a game; the same teams in fifteen
categories. At both widths and in both leagues: Rank, Team and Total of every
row inside the viewport; the team column in place after the table is scrolled
to its end, and the same for the team tables' Name column; the hint that the
table scrolls shown exactly when it does; rates as baseball prints them; the
player without a game under his roster name. At 1280 the classic eight's table
does not scroll, at 390 it does. The chart on show fits the window, its text
no smaller than 11 CSS pixels, each team's line a path of steps with one step
a date with games, the tied teams' lines both seen, its date ticks on the
first of each month, and the 1981 strike drawn as a break.

Nothing is left in TMPDIR: Chromium, its driver and their caches write inside
one temporary folder, removed at the end, and the check compares TMPDIR before
and after.

Run it with Debian's python3 (/usr/bin/python3), which has python3-selenium;
chromium-driver gives the driver.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

from league_csv_check import check, finish
from league_page_check import race_rows, step_points

SIZES = ((1280, 900), (390, 844))
TEAMS = ["Aardvarks", "Badgers", "Coyotes", "Dingoes", "Egrets", "Falcons", "Gophers",
         "Herons", "Ibexes", "Jackals", "Kestrels", "Lynxes"]
TWINS = ("Kestrels", "Lynxes")  # the same rosters: tied on every date
NO_GAME = "Zebedee Quillfeather AL"  # on the Aardvarks' roster, in no box file
NO_GAME_SAID = ('"Zebedee Quillfeather" on line 17 in batters.Aardvarks matches no batter in the '
                'games; no name is near it.')
FIFTEEN = "categories: AVG OBP SLG R H HR BI SB / W Sv K ERA Ratio K9 IP\n"
MONTHS = {"May", "Jun", "Jul", "Aug", "Sep"}


def deal_league(source, folder):
    """The twelve teams, in the classic eight (`league`) and in fifteen
    categories (`league15`), with the 1981 games' box files."""
    games = os.path.join(source, "tests", "realdata-1981")
    os.makedirs(folder)
    for name in os.listdir(games):
        if name.endswith(".box"):
            shutil.copy(os.path.join(games, name), folder)
    players = {}
    for kind in ("batters", "pitchers"):
        with open(os.path.join(games, kind), encoding="latin-1") as f:
            players[kind] = [line.strip() for line in f if line.strip()]
    for t, team in enumerate(TEAMS):
        deal = TEAMS.index(TWINS[0]) if team == TWINS[1] else t
        for kind, lines in players.items():
            roster = lines[deal::len(TEAMS) + 1]  # every thirteenth player is left out
            if team == TEAMS[0] and kind == "batters":
                roster = roster + [NO_GAME]
            with open(os.path.join(folder, f"{kind}.{team}"), "w", encoding="latin-1") as f:
                f.write("\n".join(roster) + "\n")
    with open(os.path.join(folder, "league"), "w") as f:
        f.write("\n".join(TEAMS) + "\n")
    with open(os.path.join(folder, "league15"), "w") as f:
        f.write(FIFTEEN + "\n".join(TEAMS) + "\n")


def league_output(league, folder, *args):
    boxes = sorted(n for n in os.listdir(folder) if n.endswith(".box"))
    result = subprocess.run([league, *args, *boxes], cwd=folder, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, stdin=subprocess.DEVNULL, check=False)
    # The one message of the run: the rostered player of no game is said.
    said = [line for line in result.stderr.decode().splitlines() if line != NO_GAME_SAID]
    if result.returncode != 0 or said:
        sys.exit(f"scorby-league {' '.join(args)}: {result.returncode}\n{result.stderr.decode()}")
    return result.stdout


def browser(tmp):
    """Headless Chromium through chromium-driver, every file of theirs in `tmp`."""
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service

    env = dict(os.environ)
    # Short names: Chromium's sockets go in TMPDIR.
    for name, folder in (("TMPDIR", "t"), ("HOME", "h"), ("XDG_CACHE_HOME", "c"),
                         ("XDG_CONFIG_HOME", "g"), ("XDG_DATA_HOME", "d")):
        env[name] = os.path.join(tmp, folder)
        os.makedirs(env[name])
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    for argument in ("--headless", "--disable-gpu", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--disable-quic", "--hide-scrollbars",
                     "--force-device-scale-factor=1", f"--user-data-dir={tmp}/profile",
                     f"--disk-cache-dir={tmp}/cache", f"--crash-dumps-dir={tmp}/crashes"):
        options.add_argument(argument)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium's sandbox refuses to run as root
    driver = shutil.which("chromedriver") or "/usr/bin/chromedriver"
    service = Service(driver, env=env, log_path=os.path.join(tmp, "chromedriver.log"))
    return webdriver.Chrome(service=service, options=options)


def open_at(web, path, width, height):
    web.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < 600})
    web.get("file://" + path)
    return web.execute_script("return [window.innerWidth, window.innerHeight]")


# What the page shows, measured in the browser.
LAYOUT = r"""
const box = e => { const r = e.getBoundingClientRect();
  return [r.left, r.top, r.right, r.bottom]; };
const shown = e => e.getClientRects().length > 0 && getComputedStyle(e).visibility != 'hidden';
const table = document.querySelector('table.standings');
const rows = [];
for (const tr of table.tBodies[0].rows) {
  tr.scrollIntoView({block: 'center'});
  rows.push([...tr.cells].slice(0, 3).map(box).concat([tr.cells[1].textContent]));
}
window.scrollTo(0, 0);
const wide = table.parentElement;
const hint = document.querySelector('.standings-hint');
return {rows: rows, scroll: [wide.scrollWidth, wide.clientWidth], hint: shown(hint),
        cells: [...table.tBodies[0].rows[0].cells].map(c => c.textContent),
        header: [...table.tHead.rows[1].cells].map(c => c.textContent)};
"""

# Where a table's first cells stand before and after it is scrolled to its end.
SCROLLED = r"""
const [selector, cell] = arguments;
const table = document.querySelector(selector);
table.scrollIntoView({block: 'start'});
const wide = table.parentElement;
const at = () => [...table.tBodies[0].rows].map(r => r.cells[cell].getBoundingClientRect().left);
const last = () => { const r = table.tBodies[0].rows[0]; return r.cells[r.cells.length - 1]
  .getBoundingClientRect().left; };
wide.scrollLeft = 0;
const before = [at(), last()];
wide.scrollLeft = wide.scrollWidth;
const after = [at(), last(), wide.scrollLeft];
wide.scrollLeft = 0;
return [before, after];
"""

CHART = r"""
const shown = e => e.getClientRects().length > 0;
const charts = [...document.querySelectorAll('svg.chart')].filter(shown);
if (charts.length != 1) return {charts: charts.length};
const svg = charts[0];
svg.scrollIntoView();
const r = svg.getBoundingClientRect();
const texts = [...svg.querySelectorAll('text')].map(t =>
  [t.textContent, parseFloat(getComputedStyle(t).fontSize) *
     Math.hypot(t.getScreenCTM().a, t.getScreenCTM().b),
   t.getAttribute('class')]);
const lines = [...svg.querySelectorAll('path.team')].map(p => { const b = p.getBBox();
  return [p.dataset.team, p.getAttribute('d'), getComputedStyle(p).display, b.width, b.height,
          p.getAttribute('stroke'), p.getAttribute('stroke-dasharray')]; });
return {charts: 1, box: [r.left, r.right], texts: texts, lines: lines,
        breaks: svg.querySelectorAll('rect.break').length, width: window.innerWidth};
"""


def inside(box, width, height, what):
    left, top, right, bottom = box
    check(left >= 0 and right <= width + 0.5 and top >= 0 and bottom <= height + 0.5,
          f"{what}: at {[round(v) for v in box]}, outside the {width}x{height} window")


def check_standings(web, page, size, fifteen, what):
    width, height = open_at(web, page, *size)
    check((width, height) == size, f"{what}: a window of {width}x{height}")
    layout = web.execute_script(LAYOUT)
    check(len(layout["rows"]) == len(TEAMS), f"{what}: {len(layout['rows'])} rows")
    for row in layout["rows"]:
        for name, box in zip(("Rank", "Team", "Total"), row[:3]):
            inside(box, width, height, f"{what}: {row[3]}'s {name}")
    scroll_width, client_width = layout["scroll"]
    scrolls = scroll_width > client_width + 1
    check(scrolls == (fifteen or width < 1000),
          f"{what}: the table {'scrolls' if scrolls else 'does not scroll'}: "
          f"{scroll_width} in {client_width}")
    check(layout["hint"] == scrolls, f"{what}: the hint that the table scrolls "
          f"{'shown' if layout['hint'] else 'hidden'}, the table {scroll_width} in {client_width}")
    categories = layout["header"][::2]
    rates = {"AVG": r"\.\d{3}", "OBP": r"\.\d{3}", "SLG": r"\.\d{3}", "ERA": r"\d+\.\d\d",
             "Ratio": r"\d\.\d{3}", "K9": r"\d+\.\d\d"}
    values = layout["cells"][5::2]
    for category, value in zip(categories, values):
        if category in rates:
            check(re.fullmatch(rates[category], value), f"{what}: {category} shown as {value}")
    check(layout["header"][1::2] == ["Pts"] * len(categories), f"{what}: {layout['header']}")
    for selector, cell, name in (("table.standings", 1, "Team"), ("table.report", 0, "Name")):
        before, after = web.execute_script(SCROLLED, selector, cell)
        if after[2] == 0:
            check(width >= 1000, f"{what}: the {name} column's table does not scroll")
            continue
        check(after[0] == before[0], f"{what}: the {name} column moved from {before[0][:3]} "
              f"to {after[0][:3]} as the table scrolled")
        check(after[1] < before[1], f"{what}: the {name} column's table did not scroll")


def check_chart(web, page, size, dates, what):
    width, _ = open_at(web, page, *size)
    chart = web.execute_script(CHART)
    check(chart["charts"] == 1, f"{what}: {chart['charts']} charts on show")
    if chart["charts"] != 1:
        return
    left, right = chart["box"]
    check(left >= 0 and right <= width, f"{what}: the chart spans {left:.0f} to {right:.0f}")
    for text, pixels, kind in chart["texts"]:
        check(pixels >= 11, f"{what}: {kind} text {text!r} drawn {pixels:.1f} pixels high")
    ticks = {t for t, _, kind in chart["texts"] if kind == "tick" and not t.isdigit()}
    check(ticks and ticks <= MONTHS, f"{what}: date ticks {sorted(ticks)}")
    check(chart["breaks"] >= 1, f"{what}: the strike is not drawn as a break")
    lines = {line[0]: line for line in chart["lines"]}
    check(sorted(lines) == sorted(TEAMS), f"{what}: lines of {sorted(lines)}")
    steps = {}
    for team, d, display, box_width, box_height, _, _ in chart["lines"]:
        try:
            points = step_points(d)
        except ValueError as error:
            check(False, f"{what}: {team}: {str(error)[:100]}")
            continue
        check(len(points) == len(dates), f"{what}: {team}: {len(points)} steps, {len(dates)} dates")
        xs = [x for x, _ in points]
        check(xs == sorted(set(xs)), f"{what}: {team}: steps not one a date in order")
        check(display != "none" and box_width > 0 and box_height > 0, f"{what}: {team} not drawn")
        steps[team] = points
    looks = {(line[5], line[6]) for line in chart["lines"]}
    check(len(looks) == len(TEAMS), f"{what}: {len(looks)} looks for {len(TEAMS)} lines")
    a, b = (steps.get(t) for t in TWINS)
    if a and b:
        check(all(abs(p[1] - q[1]) >= 2 for p, q in zip(a, b)),
              f"{what}: the tied teams' lines lie on each other")


def check_no_game(web, page, size, what):
    open_at(web, page, *size)
    rows = web.execute_script(
        "return [...document.querySelectorAll('tr.missing')].map(r => [...r.cells].map("
        "c => [c.textContent, c.getClientRects().length > 0]))")
    name = " ".join(NO_GAME.split()[:2])
    check([[name, True], ["no game in these dates", True]] in rows,
          f"{what}: the player without a game shows as {rows}")


def main():
    league, source = (os.path.abspath(a) for a in sys.argv[1:3])
    parent = tempfile.gettempdir()
    before = set(os.listdir(parent))
    tmp = tempfile.mkdtemp(prefix="lb")
    web = None
    try:
        folder = os.path.join(tmp, "league")
        deal_league(source, folder)
        pages = {}
        for name in ("league", "league15"):
            pages[name] = os.path.join(tmp, f"{name}.html")
            with open(pages[name], "wb") as f:
                f.write(league_output(league, folder, "-w", "-l", name))
        race = race_rows(league_output(league, folder, "-r", "-c", "-l", "league"))
        dates = sorted({r["date"] for r in race})
        web = browser(tmp)
        for size in SIZES:
            at = f"{size[0]}x{size[1]}"
            check_standings(web, pages["league"], size, False, f"classic eight at {at}")
            check_standings(web, pages["league15"], size, True, f"fifteen categories at {at}")
            check_chart(web, pages["league"], size, dates, f"chart at {at}")
            check_no_game(web, pages["league"], size, f"no game at {at}")
    finally:
        if web is not None:
            web.quit()
        shutil.rmtree(tmp, ignore_errors=True)
    left = set(os.listdir(parent)) - before
    check(not left, f"left in {parent}: {sorted(left)}")
    finish("the page lays out on a wide and on a narrow screen")


if __name__ == "__main__":
    main()
