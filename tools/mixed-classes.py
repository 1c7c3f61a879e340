#!/usr/bin/env python3
"""Lists the classes that mix public data with private state: a class or struct that has
public non-static data members and also private or protected members or virtual functions.
Such a class is neither a plain struct (all public data, no invariants) nor a class that
keeps its state behind its functions.

Usage: tools/mixed-classes.py [--list] [--ceiling N] [source root]

Read with Universal Ctags over the product folders' .h and .cpp files. Prints the count;
--list adds one line a class, most public data first (file:line, name, public data count,
what makes it mixed). With --ceiling N it exits 1 when the count is above N.
"""
import json
import os
import subprocess
import sys

FOLDERS = ["app", "base", "banks", "controls", "edit", "generators", "library", "midi",
           "model", "models", "piano", "platform", "sequencer", "ui"]


def tags(root):
    paths = [f for f in FOLDERS if os.path.isdir(os.path.join(root, f))]
    out = subprocess.run(
        ["ctags", "-R", "--languages=C++", "--langmap=C++:+.h", "--c++-kinds=+pm",
         "--fields=+aiKzsSen", "--extras=-F", "--output-format=json", "-f", "-"] + paths,
        cwd=root, capture_output=True, text=True, check=True).stdout
    for line in out.splitlines():
        if line.startswith("{"):
            yield json.loads(line)


def census(root):
    classes = {}  # scoped name -> record

    def record(name):
        return classes.setdefault(name, {"public": [], "hidden": 0, "virtual": 0,
                                         "where": None})

    for t in tags(root):
        kind = t.get("kind")
        if kind in ("class", "struct"):
            name = t["name"] if not t.get("scope") else t["scope"] + "::" + t["name"]
            record(name)["where"] = "%s:%s" % (t["path"], t.get("line", 0))
            continue
        if t.get("scopeKind") not in ("class", "struct") or "scope" not in t:
            continue
        owner = t["scope"]
        pattern = t.get("pattern", "")
        access = t.get("access", "public")
        if kind == "member":
            if "static " in pattern.split(t["name"])[0]:
                continue
            if access == "public":
                record(owner)["public"].append(t["name"])
            else:
                record(owner)["hidden"] += 1
        elif kind in ("prototype", "function"):
            if access in ("private", "protected"):
                record(owner)["hidden"] += 1
            head = pattern.split(t["name"])[0]
            if "virtual" in head or " override" in pattern or "= 0;" in pattern:
                record(owner)["virtual"] += 1

    mixed = []
    for name, r in classes.items():
        if r["where"] is None or not r["public"]:
            continue
        if r["hidden"] or r["virtual"]:
            why = []
            if r["hidden"]:
                why.append("%d private/protected" % r["hidden"])
            if r["virtual"]:
                why.append("%d virtual" % r["virtual"])
            mixed.append((len(set(r["public"])), name, r["where"], ", ".join(why)))
    mixed.sort(key=lambda m: (-m[0], m[1]))
    return mixed


def main(argv):
    listing = "--list" in argv
    ceiling = None
    args = [a for a in argv if a != "--list"]
    if "--ceiling" in args:
        i = args.index("--ceiling")
        ceiling = int(args[i + 1])
        del args[i:i + 2]
    root = args[0] if args else "."
    mixed = census(root)
    print("classes mixing public data with private state: %d" % len(mixed))
    if listing:
        for count, name, where, why in mixed:
            print("  %-50s %-32s %3d public data; %s" % (where, name, count, why))
    if ceiling is not None and len(mixed) > ceiling:
        print("above the ceiling of %d" % ceiling)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
