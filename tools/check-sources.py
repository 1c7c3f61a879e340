#!/usr/bin/env python3
"""Checks each product source (and, for `alone`, each header) on its own, with its flags from
BUILD_DIR/compile_commands.json less the precompiled header and the sanitizers:

  alone  compiled for syntax only: a file that uses a name it does not include fails here, as
         it would in a build without precompiled headers (a distribution's, an editor's code
         model). A header no source includes first is compiled as a file holding only its
         include, with the flags of a source of the same library (engine or view).
  tidy   clang-tidy with the checks of the root's .clang-tidy.
  clazy  clazy-standalone with Qt's checks of levels 0 and 1.

Any finding fails. Usage: tools/check-sources.py MODE BUILD_DIR [--shard I/N] [--jobs J]
--shard I/N checks every N-th file from the I-th (1-based), so ctest runs the shards side by side.
"""
import argparse
import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

FOLDERS = "base platform model midi edit controls sequencer banks library generators piano ui models app".split()
ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
PRODUCT = "^%s/(%s)/" % (re.escape(ROOT), "|".join(FOLDERS))
CLAZY_CHECKS = "level0,level1"
# A finding of a checker: "file:line:col: warning: text [check]".
FINDING = re.compile(r"^(\S+):(\d+):\d+: (warning|error): .*$", re.M)


def product_file(path):
    return re.match(PRODUCT, path) is not None


def bare_flags(entry):
    """The entry's flags without compiler, output, input, precompiled header and sanitizers."""
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    out = []
    skip = False
    for i, a in enumerate(args[1:], 1):
        if skip:
            skip = False
            continue
        if a in ("-o", "-c"):
            skip = a == "-o"
            continue
        if a == "-include" and i + 1 < len(args) and "cmake_pch" in args[i + 1]:
            skip = True
            continue
        if a == "-Winvalid-pch" or a == entry["file"] or a.startswith("-fsanitize") or a.startswith("-fno-sanitize"):
            continue
        out.append(a)
    return args[0], out


def jobs_for(mode, build):
    entries = json.load(open(os.path.join(build, "compile_commands.json")))
    jobs = []  # (name shown, argv, stdin text or None, working folder)
    lib_flags = {}
    for e in entries:
        f = os.path.realpath(e["file"])
        if not product_file(f) or not os.path.exists(f):
            continue
        compiler, flags = bare_flags(e)
        lib_flags.setdefault("view" if "/view/" in f else "core", (compiler, flags, e["directory"]))
        name = os.path.relpath(f, ROOT)
        if mode == "alone":
            jobs.append((name, [compiler] + flags + ["-fsyntax-only", f], None, e["directory"]))
        elif mode == "tidy":
            jobs.append((name, ["clang-tidy", "--quiet", "--header-filter=" + PRODUCT, f, "--"] + flags, None,
                         e["directory"]))
        else:
            jobs.append((name, ["clazy-standalone", "--checks=" + CLAZY_CHECKS, "--header-filter=" + PRODUCT, f, "--"]
                         + flags, None, e["directory"]))
    if mode == "alone":
        # A header that a source includes before anything else is checked with that source.
        covered = set()
        for name, argv, _, _ in jobs:
            with open(os.path.join(ROOT, name), encoding="utf-8", errors="replace") as f:
                first = re.search(r'^#include "([^"]+)"', f.read(), re.M)
            if first:
                covered.add(os.path.join(ROOT, first.group(1)))
        for top in FOLDERS:
            for dirpath, _, files in os.walk(os.path.join(ROOT, top)):
                for name in files:
                    if not name.endswith(".h"):
                        continue
                    h = os.path.join(dirpath, name)
                    if h in covered:
                        continue
                    compiler, flags, cwd = lib_flags["view" if "/view/" in h else "core"]
                    jobs.append((os.path.relpath(h, ROOT), [compiler] + flags + ["-fsyntax-only", "-x", "c++", "-"],
                                 '#include "%s"\n' % h, cwd))
    jobs.sort(key=lambda j: j[0])
    return jobs


def main():
    p = argparse.ArgumentParser()
    p.add_argument("mode", choices=["alone", "tidy", "clazy"])
    p.add_argument("build")
    p.add_argument("--shard", default="1/1")
    p.add_argument("--jobs", type=int, default=1)
    a = p.parse_args()
    index, count = (int(x) for x in a.shard.split("/"))
    mine = jobs_for(a.mode, a.build)[index - 1::count]

    def run(job):
        name, argv, text, cwd = job
        r = subprocess.run(argv, input=text, cwd=cwd, capture_output=True, text=True)
        return name, r.returncode, r.stdout + r.stderr

    # A header's finding shows once, however many sources include it.
    seen = set()
    failed = 0
    with ThreadPoolExecutor(max_workers=a.jobs) as pool:
        for name, rc, out in pool.map(run, mine):
            findings = [m for m in FINDING.finditer(out) if (m.group(0)) not in seen]
            seen.update(m.group(0) for m in findings)
            if rc != 0 or findings:
                failed += 1
                print("%s:\n%s" % (name, out.strip() if rc != 0 and not findings else
                                   "\n".join(m.group(0) for m in findings)))
    print("%s: %d of %d files pass" % (a.mode, len(mine) - failed, len(mine)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
