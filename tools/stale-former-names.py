#!/usr/bin/env python3
"""Lists the rows of docs/former-names.md whose "name now" the code no longer has.

Usage: tools/stale-former-names.py [map file]   (run from anywhere; the map defaults to the
repository's docs/former-names.md). Prints each stale row with its line and what is missing,
then the count; exits 1 when any is left.

A row is stale when a name in backticks in its "name now" cell is missing:
  - a word (an identifier) that stands nowhere in the tracked .h/.cpp files (comments left out,
    texts kept: menu ids and file names live there), nor as a part of a tracked file's path;
  - or an "Owner::Name" whose owner the code has (a class, struct, namespace or enum, or the
    stem of a source file) while Name stands in none of the owner's files (the files that
    define it and those whose name begins with it); an owner the code does not define is
    missing too, unless it is Qt's or the standard library's (QCursor::pos, std::function).
Words in parentheses inside the backticks are argument names and notes, not names.
"""
import os
import re
import subprocess
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
WORD = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/|("(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\')', re.S)


def sources():
    files = subprocess.run(["git", "-C", ROOT, "ls-files"], capture_output=True, text=True, check=True).stdout.split()
    texts, parts = {}, set()
    for f in files:
        if f.startswith("docs/"):
            continue
        parts.update(re.split(r"[/.]", f))
        if f.endswith((".h", ".cpp")):
            text = open(os.path.join(ROOT, f), encoding="utf-8", errors="replace").read()
            texts[f] = COMMENT.sub(lambda m: m.group(1) or " ", text)
    return texts, parts


def main(argv):
    path = argv[0] if argv else os.path.join(ROOT, "docs", "former-names.md")
    texts, parts = sources()
    words = set()
    owners = {}
    for f, t in texts.items():
        words.update(WORD.findall(t))
        # Definitions only: a forward declaration of Qt's class names no owner of ours.
        for m in re.finditer(r"\b(?:(?:class|struct|enum\s+class|enum)\s+([A-Za-z_]\w*)\s*(?:final\s*)?[:{](?!:)|namespace\s+([A-Za-z_]\w*)\s*\{)", t):
            owners.setdefault(m.group(1) or m.group(2), set()).add(f)
    stems = {os.path.splitext(os.path.basename(f))[0] for f in texts}

    def held(owner, name):
        fs = set(owners.get(owner, ())) | {f for f in texts if os.path.basename(f).startswith(owner)}
        pat = re.compile(r"(?<![\w])" + re.escape(name) + r"(?![\w])")
        return any(pat.search(texts[f]) for f in fs)

    rows = stale = 0
    for n, line in enumerate(open(path, encoding="utf-8"), 1):
        cells = line.rstrip("\n").split("|")
        if not line.startswith("|") or len(cells) < 4 or cells[1].strip() in ("former name", "---"):
            continue
        rows += 1
        missing = []
        for span in re.findall(r"`([^`]+)`", "|".join(cells[2:-1])):
            if "/" in span and " " not in span:
                continue  # a file's path
            span = re.sub(r'\([^)]*\)|"[^"]*"', " ", span)
            missing += [w for w in WORD.findall(span) if w not in words and w not in parts]
            for owner, name in re.findall(r"([A-Za-z_]\w*)\s*::\s*([A-Za-z_]\w*)", span):
                if owner in owners or owner in stems:
                    if not held(owner, name):
                        missing.append(owner + "::" + name)
                elif not re.match(r"Q[A-Z]|std$", owner):
                    missing.append(owner + "::")
        if missing:
            stale += 1
            print("%d\t%s\t%s" % (n, ", ".join(dict.fromkeys(missing)), line.strip()))
    print("%d of %d rows name something the code does not have" % (stale, rows))
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
