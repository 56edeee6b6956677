#!/usr/bin/env python3
"""Checks that every message a manual page lists begins its own line.

Usage: man_page_messages.py PAGE...   check the pages' DIAGNOSTICS and FINDINGS
       man_page_messages.py --self-test

A page lists its messages as the tags of .TP and .TQ; a message whose macro
is lost runs into the text before it, where only the rendered page shows it.
So each page is rendered by groff with lines long enough that a paragraph
is one line, its fonts kept as overstrikes. A message is set in bold with
italic placeholders: a sentence that starts in bold, or with an italic word
straight followed by bold, is a message, and it must start its line. groff
marks where an input line ended a sentence with two spaces, which is where a
message without its own macro starts.
"""

import re
import subprocess
import sys
import tempfile

SECTIONS = ("DIAGNOSTICS", "FINDINGS")


def render(page):
    """The page as lines of (character, font) pairs, font R, B or I."""
    text = subprocess.run(
        ["groff", "-man", "-Tutf8", "-P-c", "-rLL=5000n", page],
        capture_output=True, check=True).stdout.decode("utf-8")
    lines = []
    for raw in text.split("\n"):
        line, i = [], 0
        while i < len(raw):
            char, font = raw[i], "R"
            while i + 2 < len(raw) and raw[i + 1] == "\b":
                following = raw[i + 2]
                font = "I" if char == "_" and following != "_" else "B"
                char = following
                i += 2
            line.append((char, font))
            i += 1
        lines.append(line)
    return lines


def text_of(line):
    return "".join(char for char, _ in line)


def starts_message(line, at):
    """Whether the words from `at` on begin as a message does."""
    font = line[at][1]
    if font == "B":
        return True
    if font != "I":
        return False
    rest = at
    while rest < len(line) and line[rest][1] == "I":
        rest += 1
    return rest < len(line) and line[rest][1] == "B"


def run_together(page):
    """The rendered lines of the page's sections of messages where a message
    starts inside a line."""
    found = []
    in_section = False
    for line in render(page):
        text = text_of(line)
        if text[:1].strip():  # a heading
            in_section = text.strip() in SECTIONS
        elif in_section and any(starts_message(line, match.end())
                                for match in re.finditer(r"[.:]  (?=\S)", text)):
            found.append(text.strip())
    return found


def check(pages):
    failed = False
    for page in pages:
        for text in run_together(page):
            failed = True
            print(f"{page}: a message runs into the text before it: {text}")
    return 1 if failed else 0


# Small pages and whether a message runs together in them.
CASES = [
    ("each message its own tag", False, """\
.TP
.BI "No team on line " N .
.TQ
.B "prog: wrong settings"
What follows.
.TP
.IB PROGRAM ": illegal option"
Prose may start a sentence with a placeholder.
.I N
is the line number.
.TP
Usage text
.nf
.B "PROG v1.0."
.B "Usage: prog file"
.fi
.TP
.B "prog: no file"
.B \\-b
was the last word.
"""),
    ("a message after text, its .TP missing", True, """\
.TP
.B "prog: cannot read"
Exit status 1.
.BI "prog: no team in " file
Exit status 2.
"""),
    ("a message starting with a placeholder, its .TP missing", True, """\
.TP
.B "prog: cannot read"
Exit status 1.
.IB PROGRAM ": illegal option"
Exit status 2.
"""),
    ("two messages in a text, its .nf missing", True, """\
.TP
Usage text
.B "PROG v1.0."
.B "Usage: prog file"
"""),
]


def self_test():
    failed = False
    with tempfile.TemporaryDirectory() as folder:
        for name, expected, body in CASES:
            page = f"{folder}/page.1"
            with open(page, "w", encoding="utf-8") as out:
                out.write(".TH PROG 1\n.SH DIAGNOSTICS\n" + body + ".SH SEE ALSO\nnothing\n")
            if bool(run_together(page)) != expected:
                failed = True
                print(f"self-test: {name}: {'not ' if expected else ''}found to run together")
    return 1 if failed else 0


if __name__ == "__main__":
    if sys.argv[1:] == ["--self-test"]:
        sys.exit(self_test())
    sys.exit(check(sys.argv[1:]))
