#!/usr/bin/env python3
"""Instructions per call of a function of a benchmark, counted by valgrind's callgrind.

    bench/instructions.py <build dir> <benchmark filter> <function> [<function> ...]

Runs zor_bench under callgrind once per function, counting only inside that function (and what
it calls), and prints the instructions per call. Counts do not move with the machine's load;
the benchmarks keep the function of one message or one drag step out of line for this
(ValueAndFrame, StepAndFrame in bench/MidiBench.cpp).
"""
import os
import re
import subprocess
import sys
import tempfile


def calls_into(path, function):
    """Sum of the calls into functions whose name contains function, and the total counted."""
    names, calls, total, callee = {}, 0, 0, None
    with open(path, errors="replace") as f:
        for line in f:
            if line.startswith("cfn="):
                m = re.match(r"cfn=\((\d+)\)(?: (.*))?", line.strip())
                if m and m.group(2):
                    names[m.group(1)] = m.group(2)
                callee = names.get(m.group(1), "") if m else line[4:].strip()
            elif line.startswith("fn="):
                m = re.match(r"fn=\((\d+)\) (.*)", line.strip())
                if m:
                    names[m.group(1)] = m.group(2)
            elif line.startswith("calls=") and callee is not None:
                if function in callee:
                    calls += int(line[6:].split()[0])
                callee = None
            elif line.startswith("totals:") or line.startswith("summary:"):
                total = max(total, int(line.split()[1]))
    return calls, total


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    build, pattern, functions = sys.argv[1], sys.argv[2], sys.argv[3:]
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", ZOR_BUILD_DIR=build)
    for function in functions:
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "callgrind.out")
            subprocess.run(
                ["valgrind", "--tool=callgrind", "--collect-atstart=no", f"--toggle-collect=*{function}*",
                 f"--callgrind-out-file={out}", os.path.join(build, "bench", "zor_bench"),
                 f"--benchmark_filter={pattern}", "--benchmark_repetitions=1", "--benchmark_min_time=0.2"],
                env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
            calls, total = calls_into(out, function)
            per = total / calls if calls else 0
            print(f"{pattern} {function}: {per:,.0f} instructions per call ({calls} calls)")


if __name__ == "__main__":
    main()
