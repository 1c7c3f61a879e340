#!/usr/bin/env python3
"""Lists the functions of our own code that the linker drops from the editor as unused.

Builds virir_editor's libraries in a release build of their own (default build-gc) with every
function in its own section, links the editor once more with the whole of both libraries and
`--gc-sections`, and reads what the linker says it removed. A function counts when its object
file is ours and its name belongs to our code: a class, namespace or free function of the
product, or an anonymous namespace of one of our files. Instances of Qt's and the standard
library's templates made for our types do not count; the body of one of our lambdas does.

Functions kept on purpose though the editor never calls them (tools/gc-sections-kept.txt: a
name's beginning and the reason, one a line) are not counted; their number is given by reason.

Usage: tools/gc-sections-report.py [build folder]   (ZOR_JOBS sets the build jobs)
"""
import json
import os
import re
import shlex
import subprocess
import sys

FOLDERS = "base platform model midi edit controls sequencer banks library generators piano ui models app".split()

root = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
os.chdir(root)
build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build-gc")
jobs = os.environ.get("ZOR_JOBS", str(os.cpu_count() or 1))

if not os.path.exists(os.path.join(build, "build.ninja")):
    subprocess.run(["cmake", "-S", ".", "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
                    "-DZOR_TESTS=OFF", "-DZOR_BENCH=OFF",
                    "-DCMAKE_CXX_FLAGS=-ffunction-sections -fdata-sections"], check=True, capture_output=True)
built = subprocess.run(["cmake", "--build", build, "-j", jobs, "--target", "virir_editor"], capture_output=True, text=True)
if built.returncode != 0:
    sys.exit("gc-sections-report: the build failed:\n" + built.stdout[-4000:] + built.stderr[-4000:])

# The editor's own link line, with both libraries whole, to a file of its own.
link = subprocess.run(["ninja", "-C", build, "-t", "commands", "virir_editor"],
                      capture_output=True, text=True, check=True).stdout.strip().splitlines()[-1]
link = re.sub(r"^:\s*&&\s*|\s*&&\s*:\s*$", "", link)
args = shlex.split(link)
libraries = [a for a in args if a.endswith(("libzor_view.a", "libzor_core.a"))]
if len(libraries) != 2:
    sys.exit("gc-sections-report: the editor's link line names no zor_view and zor_core libraries:\n" + link)
at = args.index(libraries[0])
args = [a for a in args if a not in libraries]
args[at:at] = ["-Wl,--whole-archive"] + libraries + ["-Wl,--no-whole-archive"]
args[args.index("-o") + 1] = "gc-sections-probe"
args += ["-Wl,--gc-sections", "-Wl,--print-gc-sections"]
said = subprocess.run(args, cwd=build, capture_output=True, text=True)
if said.returncode != 0:
    sys.exit("gc-sections-report: the link failed:\n" + "\n".join(said.stderr.splitlines()[-20:]))
os.remove(os.path.join(build, "gc-sections-probe"))

# The top-level names our sources define.
sources = sorted(os.path.join(d, f) for top in FOLDERS for d, _, fs in os.walk(top) for f in fs
                 if f.endswith((".cpp", ".h")))
tags = subprocess.run(["ctags", "--output-format=json", "--c++-kinds=cstnguef", "--fields=+nKzS", "--extras=-q",
                       "--language-force=C++", "-f", "-"] + sources, capture_output=True, text=True, check=True).stdout
ours = {t["name"] for t in map(json.loads, (l for l in tags.splitlines() if l.startswith("{")))
        if not t.get("scope") and not t["name"].startswith("__anon")}


def first_name(mangled):
    """The outermost name of a mangled function's name: an identifier, "std" or "anonymous"."""
    s = mangled[2:]
    while True:
        thunk = re.match(r"T[hv]n?\d+_(n?\d+_)?|Tc.*?_.*?_|GR|TH|TW", s)
        if not thunk:
            break
        s = s[thunk.end():]
    if s.startswith("Z"):  # a name local to a function: the function's
        s = s[1:]
    if s.startswith("N"):
        s = re.sub(r"^N[rVK]*[RO]?", "", s)
    s = re.sub(r"^L", "", s)
    if re.match(r"S[tabsiod]", s):
        return "std"
    m = re.match(r"(\d+)", s)
    if not m:
        return ""
    name = s[m.end():m.end() + int(m.group(1))]
    return "anonymous" if name.startswith("_GLOBAL__N") else name


dropped = {}
for line in said.stderr.splitlines():
    m = re.search(r"removing unused section '\.text\.(?:unlikely\.|hot\.|startup\.|exit\.)?(_Z\w+)' in file '([^']+)'", line)
    if not m:
        continue
    symbol, where = m.groups()
    if not re.search(r"libzor_(core|view)\.a\(|CMakeFiles/virir_editor\.dir/", where):
        continue
    name = first_name(symbol)
    if name == "anonymous" or name in ours:
        dropped.setdefault(symbol, re.sub(r".*\((.*)\.o\)$|.*/(.*)\.o$", lambda k: k.group(1) or k.group(2), where))

names = subprocess.run(["c++filt"], input="\n".join(dropped), capture_output=True, text=True,
                       check=True).stdout.splitlines()
listed = sorted(zip(names, dropped.values()))

kept_file = os.path.join(root, "tools", "gc-sections-kept.txt")
kept_rules = []
if os.path.exists(kept_file):
    for line in open(kept_file, encoding="utf-8"):
        if line.strip() and not line.startswith("#"):
            prefix, _, reason = line.rstrip("\n").partition("\t")
            kept_rules.append((prefix, reason.strip()))


def kept_reason(name):
    return next((reason for prefix, reason in kept_rules if name.startswith(prefix)), None)


counted = [(n, f) for n, f in listed if kept_reason(n) is None]
print(f"{len(counted)} functions of our code the linked editor drops")
for name, source in counted:
    print(f"  {name}\t{source}")
kept = {}
for name, _ in listed:
    reason = kept_reason(name)
    if reason is not None:
        kept[reason] = kept.get(reason, 0) + 1
if kept:
    print(f"{sum(kept.values())} more, kept on purpose (tools/gc-sections-kept.txt):")
    for reason, count in sorted(kept.items(), key=lambda k: -k[1]):
        print(f"  {count:3}  {reason}")
