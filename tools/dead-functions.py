#!/usr/bin/env python3
"""Lists functions of the product sources whose name is used nowhere but in their own
declarations and definitions (tests, bench and tools do not count as a use).

A candidate is not proof: a name shared by two classes counts the other's calls, and a
virtual override, a Qt event handler, a slot connected by its string name or a function
taken as a pointer in a table must be checked by hand. Overrides (`override` on the line),
constructors, destructors, operators, lambdas and Qt's event handlers are left out.

A function only tests call is marked "tests use it", with its kind from
tools/test-only-functions.tsv when it is listed there: (b) part of its class's interface that
tests observe through, (c) a seam for tests. The last line counts them all, listed or not.

Usage: tools/dead-functions.py [root] [folder ...]   (default: every product folder)
"""
import json
import os
import re
import subprocess
import sys

FOLDERS = "base platform model midi edit controls sequencer banks library generators piano ui models app".split()
OTHER = ["tests", "bench", "tools"]

root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
os.chdir(root)
report_folders = sys.argv[2:] or FOLDERS


def sources(folders):
    for top in folders:
        for dirpath, _, files in os.walk(top):
            for f in files:
                if f.endswith((".cpp", ".h")):
                    yield os.path.join(dirpath, f)


def strip_comments(text):
    # Keeps line numbers: block comments become blank lines of the same count. String literals
    # are emptied: a child named after its accessor is not a call of it.
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    text = re.sub(r'"(?:[^"\\\n]|\\.)*"', '""', text)
    return [re.sub(r"//.*", "", line) for line in text.split("\n")]


def tags(folders):
    out = subprocess.run(
        ["ctags", "--output-format=json", "--c++-kinds=fp", "--fields=+nKzSeE", "--extras=-q",
         "--language-force=C++", "-f", "-"] + sorted(sources(folders)),
        capture_output=True, text=True, check=True).stdout
    return [json.loads(l) for l in out.splitlines() if l.startswith("{")]


kinds = {}
for row in open(os.path.join("tools", "test-only-functions.tsv"), encoding="utf-8"):
    if row.strip() and not row.startswith("#"):
        name, kind, _ = row.rstrip("\n").split("\t", 2)
        kinds[name] = kind

product = {p: strip_comments(open(p, encoding="utf-8", errors="replace").read()) for p in sources(FOLDERS)}
others = {p: strip_comments(open(p, encoding="utf-8", errors="replace").read()) for p in sources(OTHER)}

all_tags = tags(FOLDERS)
decl_lines = {}
for t in all_tags:
    decl_lines.setdefault(t["name"], set()).add((t["path"], t["line"]))


def index(files):
    words = {}
    for path, lines in files.items():
        for i, line in enumerate(lines, 1):
            for w in re.findall(r"[A-Za-z_~][A-Za-z0-9_]*", line):
                words.setdefault(w, []).append((path, i))
    return words


product_words = index(product)
other_words = index(others)


def uses(words, name, skip):
    return sum(1 for at in words.get(name, []) if at not in skip)


seen = set()
counts = {"unused": 0, "b": 0, "c": 0, "unsorted": 0}
listed = set()
for t in sorted(all_tags, key=lambda t: (t["path"], t["line"])):
    name = t["name"]
    if t["path"].split("/")[0] not in report_folders or name in seen:
        continue
    text = t.get("pattern", "")
    scope = t.get("scope", "")
    if name.startswith("__anon") or re.fullmatch(r"[a-z][A-Za-z]*Event|eventFilter|reject|accept|done|sizeHint|minimumSizeHint", name):
        continue
    if name.startswith("operator") or name.startswith("~") or scope.split("::")[-1] == name:
        continue
    if re.search(r"\boverride\b", text):
        continue
    if uses(product_words, name, decl_lines[name]) == 0:
        seen.add(name)
        where = sorted({p for p, _ in decl_lines[name]})
        in_tests = uses(other_words, name, set())
        kind = (kinds.get(name, "unsorted") if in_tests else "unused")
        counts[kind] += 1
        if kind in ("b", "c"):
            listed.add(name)
        mark = {"unused": "", "unsorted": "tests use it"}.get(kind, f"tests use it ({kind})")
        print(f"{name}\t{', '.join(where)}\t{mark}")
stale = sorted(set(kinds) - listed)
if stale:
    print(f"# listed in tools/test-only-functions.tsv but not only called by tests: {', '.join(stale)}")
only_tests = counts["b"] + counts["c"] + counts["unsorted"]
print(f"# nothing calls: {counts['unused']}; only tests call: {only_tests} "
      f"((b) interface: {counts['b']}, (c) seams: {counts['c']}, not sorted: {counts['unsorted']})")
