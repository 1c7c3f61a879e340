#!/usr/bin/env python3
"""Renames identifiers across the tracked files, whole words only, and records them in the map.

Usage: tools/rename-names.py [--dry] [--only PATH ...] OLD=NEW[:where] ...
Run from the repository root. Every tracked source file is rewritten except docs/former-names.md, where
only the "name now" column follows (with --only, only the rows under those files' headings); each OLD gets a row of its own there ("where" names the file).
A file whose name (without extension) is OLD is moved to NEW.
Only code is renamed: string, raw string and character literals and comments are left as they are
(a text the user sees or a key in a file keeps its name, a comment its sense), and so is the prose of
Markdown files, where only code spans follow. Every occurrence left alone is listed, to be read by hand.
"""
import os
import re
import subprocess
import sys

MAP = "docs/former-names.md"
CPP = (".h", ".cpp")
SCRIPT = (".sh", ".py", ".cmake", ".txt")
MARKDOWN = (".md",)
TEXT = CPP + SCRIPT + MARKDOWN
INCLUDE = re.compile(r'[ \t]*#[ \t]*include[ \t]*"[^"\n]*"')
RAW_OPEN = re.compile(r'(?:u8|u|U|L)?R"([^()\\ \t\n]{0,16})\(')


def tracked():
    out = subprocess.run(["git", "ls-files"], capture_output=True, text=True, check=True).stdout
    return [f for f in out.splitlines() if f.endswith(TEXT)]


def word(old):
    return re.compile(r"(?<![A-Za-z0-9_])" + re.escape(old) + r"(?![A-Za-z0-9_])")


def quoted_end(text, i, quote):
    """The index after the literal whose opening quote is at i (escapes skipped, ends at a line's end)."""
    j = i + 1
    while j < len(text) and text[j] != quote and text[j] != "\n":
        j += 2 if text[j] == "\\" else 1
    return min(j + 1, len(text))


def cpp_pieces(text):
    """Splits C++ source into (is_code, piece): comments and literals are not code. An include's
    file name counts as code: it follows a moved file."""
    pieces, code, i, n = [], 0, 0, len(text)

    def literal(end):
        nonlocal code, i
        pieces.append((True, text[code:i]))
        pieces.append((False, text[i:end]))
        i = code = end

    while i < n:
        c = text[i]
        if (i == 0 or text[i - 1] == "\n") and INCLUDE.match(text, i):
            i = INCLUDE.match(text, i).end()
        elif text.startswith("//", i):
            end = text.find("\n", i)
            literal(n if end < 0 else end)
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            literal(n if end < 0 else end + 2)
        elif RAW_OPEN.match(text, i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = RAW_OPEN.match(text, i)
            end = text.find(")" + m.group(1) + '"', m.end())
            literal(n if end < 0 else end + len(m.group(1)) + 2)
        elif c == '"':
            literal(quoted_end(text, i, '"'))
        elif c == "'":
            # A quote inside a number (1'000) separates digits.
            k = i
            while k > 0 and (text[k - 1].isalnum() or text[k - 1] in "_."):
                k -= 1
            if k < i and text[k].isdigit():
                i += 1
            else:
                literal(quoted_end(text, i, "'"))
        else:
            i += 1
    pieces.append((True, text[code:]))
    return pieces


def script_pieces(text):
    """Shell, Python and CMake: a # that starts a word begins a comment; quoted texts are literals."""
    pieces, code, i, n = [], 0, 0, len(text)
    while i < n:
        c = text[i]
        end = None
        if c == "#" and (i == 0 or text[i - 1] in " \t\n("):
            end = text.find("\n", i)
            end = n if end < 0 else end
        elif c in "\"'":
            triple = text[i:i + 3] if text[i:i + 3] in ('"""', "'''") else None
            if triple:
                end = text.find(triple, i + 3)
                end = n if end < 0 else end + 3
            else:
                end = quoted_end(text, i, c)
        if end is None:
            i += 1
            continue
        pieces.append((True, text[code:i]))
        pieces.append((False, text[i:end]))
        i = code = end
    pieces.append((True, text[code:]))
    return pieces


def markdown_pieces(text):
    """Markdown: code spans and fenced blocks are code; the prose around them is read by people."""
    pieces, last = [], 0
    for m in re.finditer(r"^```[^\n]*\n.*?^```[^\n]*$|`[^`\n]+`", text, flags=re.M | re.S):
        pieces.append((False, text[last:m.start()]))
        pieces.append((True, m.group(0)))
        last = m.end()
    pieces.append((False, text[last:]))
    return pieces


def pieces_of(path, text):
    if path.endswith(CPP):
        return cpp_pieces(text)
    if path.endswith(MARKDOWN):
        return markdown_pieces(text)
    return script_pieces(text)


def rewrite_code(text, pairs, path, report):
    out, at = [], 0
    for is_code, piece in pieces_of(path, text):
        if is_code:
            out.append(piece)
            for old, new, _ in pairs:
                out[-1] = word(old).sub(new, out[-1])
        else:
            out.append(piece)
            if any(word(old).search(piece) for old, _, _ in pairs):
                line = text.count("\n", 0, at) + 1
                report.append(f"{path}:{line}: left in a text or comment: {piece.strip()[:120]}")
        at += len(piece)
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
    only = []
    pairs = []
    args = [a for a in argv if a != "--dry"]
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
            new_text = rewrite_code(text, pairs, path, report)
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
