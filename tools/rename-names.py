#!/usr/bin/env python3
"""Renames identifiers across the tracked files, whole words only, and records them in the map.

Usage: tools/rename-names.py [--dry] [--only PATH ...] OLD=NEW[:where] ...
Run from the repository root. Every tracked text file is rewritten except docs/former-names.md, where
only the "name now" column follows (with --only, only the rows under those files' headings); each OLD gets a row of its own there ("where" names the file).
A file whose name (without extension) is OLD is moved to NEW. Occurrences inside string literals are
listed and left alone unless --strings is given: a text the user sees or a key in a file keeps its name.
"""
import os
import re
import subprocess
import sys

MAP = "docs/former-names.md"
TEXT = (".h", ".cpp", ".md", ".txt", ".sh", ".py", ".cmake", ".in")
STRING = re.compile(r'"(?:\\.|[^"\\\n])*"')


def tracked():
    out = subprocess.run(["git", "ls-files"], capture_output=True, text=True, check=True).stdout
    return [f for f in out.splitlines() if f.endswith(TEXT) or os.path.basename(f) == "CMakeLists.txt"]


def word(old):
    return re.compile(r"(?<![A-Za-z0-9_])" + re.escape(old) + r"(?![A-Za-z0-9_])")


def rewrite_code(text, pairs, strings, path, report):
    def one(segment):
        for old, new, _ in pairs:
            segment = word(old).sub(new, segment)
        return segment

    if strings:
        return one(text)
    # An include names a file, not a text: it follows a moved file.
    text = re.sub(r'^([ \t]*#[ \t]*include[ \t]*)"([^"\n]*)"', lambda m: m.group(1) + '"' + one(m.group(2)) + '"',
                  text, flags=re.M)
    out, last = [], 0
    for m in STRING.finditer(text):
        out.append(one(text[last:m.start()]))
        lit = m.group(0)
        for old, _, _ in pairs:
            if word(old).search(lit):
                report.append(f"{path}: left in a string: {lit}")
        out.append(lit)
        last = m.end()
    out.append(one(text[last:]))
    return "".join(out)


def rewrite_map(text, pairs, only):
    # With --only, a row follows only under a file heading (`folder/File.h`) within those paths.
    lines = []
    heading = ""
    for line in text.split("\n"):
        m = re.fullmatch(r"`([^`]+)`", line.strip())
        if m:
            heading = m.group(1)
        cells = line.split("|")
        in_scope = not only or any(heading.startswith(o) for o in only)
        if line.startswith("|") and len(cells) >= 4 and in_scope:
            for old, new, _ in pairs:
                cells[2:] = [word(old).sub(new, c) for c in cells[2:]]
            line = "|".join(cells)
        lines.append(line)
    text = "\n".join(lines)
    rows = "".join(f"| `{old}` | `{new}`{' (' + where + ')' if where else ''} |\n" for old, new, where in pairs)
    end = "<!-- renamed names: end -->"
    if end not in text:
        text = text.rstrip("\n") + "\n\n## Renamed names\n\n| former name | name now |\n| --- | --- |\n" + end + "\n"
    return text.replace(end, rows + end)


def main(argv):
    dry = "--dry" in argv
    strings = "--strings" in argv
    only = []
    pairs = []
    args = [a for a in argv if a not in ("--dry", "--strings")]
    i = 0
    while i < len(args):
        if args[i] == "--only":
            only.append(args[i + 1])
            i += 2
            continue
        old, rest = args[i].split("=", 1)
        new, _, where = rest.partition(":")
        pairs.append((old, new, where))
        i += 1
    if not pairs:
        sys.exit(__doc__)
    report = []
    changed = 0
    for path in tracked():
        if only and not any(path.startswith(o) for o in only) and path != MAP:
            continue
        text = open(path, encoding="utf-8").read()
        if path == MAP:
            new_text = rewrite_map(text, pairs, only)
        else:
            new_text = rewrite_code(text, pairs, strings, path, report)
        if new_text != text:
            changed += 1
            if not dry:
                open(path, "w", encoding="utf-8").write(new_text)
    for path in tracked():
        stem, ext = os.path.splitext(os.path.basename(path))
        for old, new, _ in pairs:
            if stem == old:
                target = os.path.join(os.path.dirname(path), new + ext)
                report.append(f"moved {path} -> {target}")
                if not dry:
                    subprocess.run(["git", "mv", path, target], check=True)
    print("\n".join(report))
    print(f"{changed} files changed")


if __name__ == "__main__":
    main(sys.argv[1:])
