#!/usr/bin/env python3
"""Main-thread CPU of the running editor per received value and per drag step.

    bench/running_editor.py <build dir> [received|drag|both] [--count N] [--perf FILE] [--strace FILE]
                            [--callgrind DIR] [--nrpn N,M,...] [--blocks K] [--floor]

Starts a JACK server with the dummy driver (a name of its own), an Xvfb, the simulated
instrument and the built editor connected to it, with the main window open. Then:
  received  the instrument sends N NRPNs (the Resonance knob, or each of the NRPNs --nrpn gives,
            in turn) ten a second, twice: values the editor has not drawn yet ("first time"),
            then the same values again; with several NRPNs each figure is also given against
            the first NRPN's (--nrpn 42,23: an envelope's knob against a plain one). Several
            NRPNs take turns in blocks of K values (--blocks, 10 by default): a block of each,
            then the next block of each, so that every figure is taken over the same span of the
            run and the machine's drift over minutes falls alike on each; --blocks 0 (and
            --callgrind) sends each NRPN's values all at once, one NRPN after another;
  drag      xdotool holds the Resonance knob and moves the pointer over it ten times a second,
            N moves; only the moves that made the editor send a value are counted.
The figure is the main thread's own CPU time (/proc/<pid>/task/<pid>/schedstat, first field)
over the run, the idle rate measured just before taken off, per value. The machine's load is
printed with it: on a busy machine every figure is higher. By turns, each value's own CPU time
is also given (the median, the tenth highest, the highest), and the values that took over four
times the median of all, with their page faults and when they were sent (on the clock --perf
records with).
--perf records the main thread with perf (call graphs) during the first received run (the drag
with drag alone); --strace counts its system calls there. --callgrind DIR runs the editor under
callgrind, counting only during each run, one profile a run and thread in DIR, and prints the
instructions per value of the main thread and of all threads (times are then meaningless; the
values and moves come 2.5 a second, so that each is handled before the next). The figure is
divided by the values the profile holds (the session's calls for them), which also shows that
each value was stored. After each received run the screen just before and after the last value
is compared: the knob and the status line must have changed.
--floor then runs bench's zor_repaint_floor (one empty 40 x 40 widget repainted for each byte
that arrives on its standard input, a socket) on the same display the same way, N bytes, and
gives each received figure against its figure per byte: the least Qt and X cost for a repaint.
A run ends when the editor's main thread has gone idle, not before it handled the last value.
"""
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import instructions  # noqa: E402  (the profile reader beside this script)

# The Resonance knob: NRPN 16, its rectangle on the panel at scale 1 (left, top as it stands).
NRPN, INDEX, LEFT, TOP, WIDTH, HEIGHT = 16, 21, 85, 205 - 16, 65, 64


def cpu_ns(pid):
    with open(f"/proc/{pid}/task/{pid}/schedstat") as f:
        return int(f.read().split()[0])


def faults(pid):
    """The main thread's minor page faults so far."""
    with open(f"/proc/{pid}/task/{pid}/stat") as f:
        return int(f.read().rsplit(")", 1)[1].split()[7])


def load():
    with open("/proc/loadavg") as f:
        return f.read().split()[0]


class Sim:
    def __init__(self, exe, name, env):
        self.proc = subprocess.Popen([exe, "--name", name, "--report"], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, text=True, bufsize=1, env=env)
        self.lines = []
        self.lock = threading.Lock()
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        for line in self.proc.stdout:
            with self.lock:
                self.lines.append(line.rstrip("\n"))

    def command(self, text):
        self.proc.stdin.write(text + "\n")
        self.proc.stdin.flush()

    def count(self, test):
        with self.lock:
            return sum(1 for l in self.lines if test(l))

    def wait(self, test, seconds):
        end = time.time() + seconds
        while time.time() < end:
            if self.count(test):
                return True
            time.sleep(0.05)
        return False


def calls_into(path, function):
    """Calls into functions whose name contains function, in one callgrind profile."""
    return instructions.calls_into(path, function)[0]


def grab(env, path):
    """The screen as a picture (the X server's work, not the editor's)."""
    subprocess.run(["import", "-window", "root", path], env=env, capture_output=True)


def differing(a, b, crop=None):
    """Pixels that differ between two pictures, within crop (WxH+X+Y) if given."""
    cmd = ["compare", "-metric", "AE"]
    if crop:
        cmd = ["compare", "-metric", "AE", a + "[" + crop + "]", b + "[" + crop + "]", "null:"]
    else:
        cmd += [a, b, "null:"]
    r = subprocess.run(cmd, capture_output=True, text=True)
    try:
        return int(float(r.stderr.split()[0]))
    except (ValueError, IndexError):
        return -1


def idle_rate(pid, seconds=4.0):
    t0, c0 = time.monotonic(), cpu_ns(pid)
    time.sleep(seconds)
    return (cpu_ns(pid) - c0) / (time.monotonic() - t0)


def settled(pid, step=0.25):
    """Waits until the main thread is idle (it may still be handling the last values, under
    callgrind or on a loaded machine); the seconds waited."""
    start = time.monotonic()
    for _ in range(200):
        c0 = cpu_ns(pid)
        time.sleep(step)
        if cpu_ns(pid) - c0 < step * 0.02e9:
            break
    return time.monotonic() - start


def paced(count, step, every=0.1):
    """Calls step(i) count times, one every `every` seconds; the length of the span."""
    start = time.monotonic()
    for i in range(count):
        while time.monotonic() < start + i * every:
            time.sleep(0.002)
        step(i)
    time.sleep(0.3)
    return time.monotonic() - start


def run_floor(build, env, wrapper, cg_dir, count, every, figures):
    """The repaint floor: zor_repaint_floor on the editor's display, count bytes on its socket, each
    a repaint of an empty 40 x 40 widget; its figure per byte against the editor's per value."""
    exe = os.path.join(build, "bench", "zor_repaint_floor")
    mine, theirs = socket.socketpair()
    # The event loop and the display connection the editor gives itself.
    fenv = dict(env, QT_QPA_PLATFORM="xcb", QT_NO_GLIB="1", QT_XCB_NO_MITSHM="1")
    proc = subprocess.Popen(wrapper + [exe], stdin=theirs, env=fenv, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    theirs.close()
    try:
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Repaint floor"], env=env,
                       capture_output=True, timeout=600 if cg_dir else 60)
        time.sleep(10 if cg_dir else 2)
        pid = proc.pid
        if cg_dir:
            subprocess.run(["callgrind_control", "-i", "on", str(pid)], capture_output=True)
            time.sleep(1)
        rate = idle_rate(pid)
        l0, c0 = load(), cpu_ns(pid)
        span = paced(count, lambda i: mine.send(b"x"), every)
        span += settled(pid)
        used = cpu_ns(pid) - c0
        per = (used - rate * span) / count / 1e6
        print(f"floor: {per:.3f} ms per byte (idle {rate / 1e6:.3f} ms/s, load {l0}..{load()})", flush=True)
        instr = None
        if cg_dir:
            subprocess.run(["callgrind_control", "-i", "off", str(pid)], capture_output=True)
            subprocess.run(["callgrind_control", "-d", "floor", str(pid)], capture_output=True)
            main_file = next((os.path.join(cg_dir, n) for n in sorted(os.listdir(cg_dir))
                              if re.fullmatch(rf"callgrind\.out\.{pid}\.\d+-01", n)), None)
            if main_file:
                with open(main_file) as f:
                    total = next((int(l.split()[1]) for l in f if l.startswith("totals:")), 0)
                repaints = calls_into(main_file, "QWidgetRepaintManager::paintAndFlush")
                instr = total / max(repaints, 1)
                print(f"  floor: {instr / 1000:.1f}k instructions per byte on the main thread ({repaints} repaints "
                      f"of {count} bytes in the profile; {os.path.basename(main_file)})", flush=True)
        for label, (ms, value_instr) in figures.items():
            text = f"received {label} against the floor: {ms:.3f} / {per:.3f} ms ({ms / per if per > 0 else 0:.2f}x)"
            if instr and value_instr:
                text += f", {value_instr / 1000:.1f}k / {instr / 1000:.1f}k instructions ({value_instr / instr:.2f}x)"
            print(text, flush=True)
    finally:
        mine.close()
        proc.terminate()
        try:
            proc.wait(10)
        except subprocess.TimeoutExpired:
            proc.kill()


def main():
    args = sys.argv[1:]
    if not args:
        sys.exit(__doc__)
    build = os.path.abspath(args[0])
    mode = args[1] if len(args) > 1 and not args[1].startswith("--") else "both"
    count = int(args[args.index("--count") + 1]) if "--count" in args else 100
    perf_out = args[args.index("--perf") + 1] if "--perf" in args else None
    strace_out = args[args.index("--strace") + 1] if "--strace" in args else None
    cg_dir = os.path.abspath(args[args.index("--callgrind") + 1]) if "--callgrind" in args else None
    nrpns = [int(n) for n in args[args.index("--nrpn") + 1].split(",")] if "--nrpn" in args else [NRPN]
    floor = "--floor" in args
    blocks = int(args[args.index("--blocks") + 1]) if "--blocks" in args else 10
    if cg_dir or len(nrpns) < 2:
        blocks = 0
    editor = os.path.join(build, "virir_editor")
    sim_exe = os.path.join(build, "tools", "siminstrument", "siminstrument")
    for other in ("build-test", "build-dev"):  # a build without tests: a test build's instrument
        if not os.path.exists(sim_exe):
            sim_exe = os.path.join(os.path.dirname(build), other, "tools", "siminstrument", "siminstrument")

    server = f"speedbench_{os.getpid()}"
    env = dict(os.environ, JACK_DEFAULT_SERVER=server, JACK_NO_AUDIO_RESERVATION="1", JACK_NO_START_SERVER="1")
    tmp = tempfile.mkdtemp(prefix="running-editor-")
    children = []

    def start(cmd, **kw):
        p = subprocess.Popen(cmd, env=kw.pop("env", env), **kw)
        children.append(p)
        return p

    try:
        start(["jackd", "--no-realtime", "-n", server, "-d", "dummy", "-r", "48000", "-p", "1024"],
              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            r = subprocess.run(["jack_wait", "-s", server, "-c"], env=env, capture_output=True, text=True)
            if r.stdout.strip() == "running":
                break
            time.sleep(0.1)
        xvfb = start(["Xvfb", "-displayfd", "1", "-screen", "0", "1400x900x24", "-nolisten", "tcp"],
                     stdout=subprocess.PIPE, text=True)
        display = ":" + xvfb.stdout.readline().strip()
        xenv = dict(env, DISPLAY=display)

        name = "Speed a4"
        sim = Sim(sim_exe, name, env)
        children.append(sim.proc)
        if not sim.wait(lambda l: l == "ready", 30):
            sys.exit("the simulated instrument did not start")
        ports = subprocess.run(["jack_lsp", "-s", server], env=env, capture_output=True, text=True).stdout.split("\n")
        source = next(p for p in ports if p.endswith(name + " out"))
        destination = next(p for p in ports if p.endswith(name + " in"))

        app = os.path.join(tmp, "app")
        home = os.path.join(tmp, "home")
        os.makedirs(app)
        os.makedirs(os.path.join(home, "config"))
        exe = os.path.join(app, "virir_editor")
        try:
            os.link(editor, exe)
        except OSError:
            shutil.copy(editor, exe)
        # Its pictures (the knobs' films, the panel's background) lie beside it, as installed:
        # without them the panel draws no knob, and a value costs less than it does a user.
        resources = os.path.join(build, "resources")
        if not os.path.isdir(resources):
            sys.exit(f"no pictures beside the editor: {resources}")
        os.symlink(resources, os.path.join(app, "resources"))
        with open(os.path.join(app, "zeltdsimphx.ini"), "w") as f:
            f.write(f"0\n0\n0\n{source}\n\n{destination}\noff\non\noff\noff\n")
        eenv = dict(xenv, QT_QPA_PLATFORM="xcb", HOME=home, XDG_CONFIG_HOME=home + "/config", XDG_RUNTIME_DIR=home)
        cmd = [exe]
        if cg_dir:
            os.makedirs(cg_dir, exist_ok=True)
            cmd = ["valgrind", "--tool=callgrind", "--instr-atstart=no", "--separate-threads=yes",
                   f"--callgrind-out-file={cg_dir}/callgrind.out.%p"] + cmd
        ed = start(cmd, env=eenv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wid = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Rerez a4 Quorvel"],
                             env=xenv, capture_output=True, text=True, timeout=600 if cg_dir else 60).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", wid], env=xenv)
        sim.wait(lambda l: l == "in F0 01 29 06 F7", 30)
        time.sleep(20 if cg_dir else 3)
        pid = ed.pid

        def counting(on, label=None):
            """Callgrind: counts from here (on) or stops and writes the run's profile."""
            if not cg_dir:
                return
            subprocess.run(["callgrind_control", "-i", "on" if on else "off", str(pid)], capture_output=True)
            # The switch is taken when valgrind next looks for commands, which an idle editor may
            # put off: the values sent before it would go uncounted but be divided by.
            for _ in range(100 if on else 0):
                r = subprocess.run(["callgrind_control", "-s", str(pid)], capture_output=True, text=True)
                if "switched off" not in r.stdout:
                    break
                time.sleep(0.1)
            if on:
                time.sleep(1)  # the status may answer before the switch holds
            if not on:
                subprocess.run(["callgrind_control", "-d", label, str(pid)], capture_output=True)

        # Under callgrind the editor is many times slower: values sent ten a second would arrive
        # while the last is still being handled and be taken together.
        every = 0.4 if cg_dir else 0.1
        dumps = [0]

        figures = {}  # label: (ms per value, main-thread instructions per value)
        medians = {}  # label: the median value's ms (taken by turns)

        def instructions(label, per, moves=None):
            """The last dump's instructions per value: the main thread's (file -01) and all threads'."""
            if not cg_dir:
                return None
            dumps[0] += 1
            main_thread, total, main_file = 0, 0, None
            for name in os.listdir(cg_dir):
                m = re.fullmatch(rf"callgrind\.out\.{pid}\.{dumps[0]}-(\d+)", name)
                if not m:
                    continue
                with open(os.path.join(cg_dir, name)) as f:
                    n = next((int(l.split()[1]) for l in f if l.startswith("totals:")), 0)
                total += n
                if int(m.group(1)) == 1:
                    main_thread, main_file = n, os.path.join(cg_dir, name)
            # Values handled outside the counting (the switch taken late, the editor still busy
            # with the last ones) must not be divided by: the profile's own count of the values
            # the session took in (or sent) is. Each must also have taken the whole path, stored
            # (a store that turned values away would be cheap and count low).
            counted = {f: calls_into(main_file, f) if main_file else 0 for f in
                       ("EditSession::ReceiveNrpn", "EditSession::SetParameter", "EditSession::SendNrpn")}
            taken = counted["EditSession::SendNrpn" if moves else "EditSession::ReceiveNrpn"]
            print(f"  {label}: {main_thread / max(taken, 1) / 1000:.1f}k instructions per value on the main thread, "
                  f"{total / max(taken, 1) / 1000:.1f}k in all threads ({taken} of {per} values in the profile; "
                  f"callgrind.out.{pid}.{dumps[0]}-*)", flush=True)
            print(f"  {label}: calls into " + ", ".join(f"{f} {n}" for f, n in counted.items()), flush=True)
            if counted["EditSession::SetParameter"] != taken:
                print(f"  {label}: NOT EVERY VALUE WAS STORED", flush=True)
            if moves:
                print(f"  {label}: {main_thread / moves / 1000:.1f}k instructions per move on the main thread", flush=True)
            return main_thread / max(taken, 1)

        def start_tools():
            extra = []
            if perf_out:
                extra.append(subprocess.Popen(["perf", "record", "--call-graph", "dwarf,16384", "-F", "2000", "-k", "CLOCK_MONOTONIC", "-t",
                                               str(pid), "-o", perf_out],
                                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            if strace_out:
                extra.append(subprocess.Popen(["strace", "-c", "-o", strace_out, "-p", str(pid)],
                                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            if extra:
                time.sleep(1)
            return extra

        geo = subprocess.run(["xdotool", "getwindowgeometry", "--shell", wid], env=xenv, capture_output=True,
                             text=True).stdout
        g = dict(re.findall(r"(\w+)=(\d+)", geo))
        x0, y0, w, h = int(g["X"]), int(g["Y"]), int(g["WIDTH"]), int(g["HEIGHT"])
        top = h - 686
        left = (w - 1150) // 2
        knob_x, knob_y = x0 + left + LEFT, y0 + top + 20 + TOP
        knob = f"{WIDTH}x{HEIGHT}+{knob_x}+{knob_y}"
        shots = [os.path.join(tmp, "before.png"), os.path.join(tmp, "after.png")]

        def send(nrpn, values, i):
            # The screen just before the last value, to hold against the screen after it.
            if i == len(values) - 1:
                grab(xenv, shots[0])
            sim.command(f"nrpn {nrpn} {values[i]}")

        def shown(label, nrpn):
            """That the last value reached the screen: the knob changed, and the status line."""
            grab(xenv, shots[1])
            everywhere = differing(*shots)
            if nrpn != NRPN:
                # Another knob (and its graph): the screen changed, in more than one place.
                print(f"  {label}: the last value changed {everywhere} pixels", flush=True)
                if everywhere <= 0:
                    print(f"  {label}: THE LAST VALUE DID NOT SHOW", flush=True)
                return
            in_knob = differing(*shots, knob)
            print(f"  {label}: the last value changed {in_knob} pixels of the knob and {everywhere - in_knob} "
                  f"elsewhere (the status line)", flush=True)
            if in_knob <= 0 or everywhere - in_knob <= 0:
                print(f"  {label}: THE LAST VALUE DID NOT SHOW", flush=True)

        def received(label, nrpn, values, tools=False):
            rate = idle_rate(pid)
            extra = start_tools() if tools else []
            counting(True)
            l0, c0 = load(), cpu_ns(pid)
            span = paced(len(values), lambda i: send(nrpn, values, i), every)
            span += settled(pid)
            used = cpu_ns(pid) - c0
            counting(False, label.replace(" ", "-"))
            shown(f"received {label}", nrpn)
            for p in extra:
                p.send_signal(signal.SIGINT)
                p.wait()
            per = (used - rate * span) / len(values) / 1e6
            print(f"received {label}: {per:.3f} ms per value (idle {rate / 1e6:.3f} ms/s, load {l0}..{load()})",
                  flush=True)
            figures[label] = (per, instructions(f"received {label}", len(values)))

        def received_by_turns(when, values, tools=False):
            """Each NRPN's values block by block, the NRPNs taking turns; each one's figure is
            its blocks' CPU time, the idle rate over their span taken off."""
            rate = idle_rate(pid)
            extra = start_tools() if tools else []
            used = {nrpn: 0 for nrpn in nrpns}
            spans = {nrpn: 0.0 for nrpn in nrpns}
            faulted = {nrpn: 0 for nrpn in nrpns}
            samples = {nrpn: [] for nrpn in nrpns}
            each = []  # (CPU ms, page faults, NRPN, value's place, when sent) of every value
            l0 = load()
            for start in range(0, len(values), blocks):
                block = values[start:start + blocks]
                last = start + blocks >= len(values)
                for nrpn in nrpns:
                    c0, f0 = cpu_ns(pid), faults(pid)
                    marks, faulted_at, sent = [], [], []

                    def step(i):
                        marks.append(cpu_ns(pid))
                        faulted_at.append(faults(pid))
                        sent.append(time.monotonic())
                        send(nrpn, block, i) if last else sim.command(f"nrpn {nrpn} {block[i]}")
                    span = paced(len(block), step, every)
                    span += settled(pid)
                    marks.append(cpu_ns(pid))
                    faulted_at.append(faults(pid))
                    # Each value's own share: from its sending to the next's (the last's to the end).
                    own = [(b - a) / 1e6 for a, b in zip(marks, marks[1:])]
                    samples[nrpn] += own
                    each += [(ms, b - a, nrpn, start + i + 1, t)
                             for i, (ms, a, b, t) in enumerate(zip(own, faulted_at, faulted_at[1:], sent))]
                    used[nrpn] += cpu_ns(pid) - c0
                    faulted[nrpn] += faults(pid) - f0
                    spans[nrpn] += span
                    if last:
                        shown(f"received NRPN {nrpn} {when}", nrpn)
            for p in extra:
                p.send_signal(signal.SIGINT)
                p.wait()
            for nrpn in nrpns:
                per = (used[nrpn] - rate * spans[nrpn]) / len(values) / 1e6
                print(f"received NRPN {nrpn} {when}: {per:.3f} ms per value, {faulted[nrpn] / len(values):.1f} page "
                      f"faults (idle {rate / 1e6:.3f} ms/s, load {l0}..{load()}, by turns in blocks of {blocks})",
                      flush=True)
                ordered = sorted(samples[nrpn])
                print(f"  NRPN {nrpn} {when}: each value's main-thread CPU, median {ordered[len(ordered) // 2]:.3f} ms, "
                      f"tenth highest {ordered[-max(len(ordered) // 10, 1)]:.3f} ms, highest {ordered[-1]:.3f} ms "
                      f"(value {samples[nrpn].index(ordered[-1]) + 1} of {len(ordered)})",
                      flush=True)
                figures[f"NRPN {nrpn} {when}"] = (per, None)
                medians[f"NRPN {nrpn} {when}"] = ordered[len(ordered) // 2]
            # The slowest values of all, with their page faults and when they were sent (the
            # monotonic clock, as --perf records it): what makes them slow can be looked up.
            typical = sorted(e[0] for e in each)[len(each) // 2]
            slow = [e for e in each if e[0] > 4 * typical]
            print(f"{when}: {len(slow)} of {len(each)} values took over 4x the median of all ({typical:.3f} ms)",
                  flush=True)
            for ms, f, nrpn, place, t in sorted(slow, reverse=True)[:20]:
                print(f"  {ms:.3f} ms, {f} page faults: NRPN {nrpn}, value {place}, sent at {t:.6f}", flush=True)

        if mode in ("received", "both"):
            values = [(7 * i + 3) % 128 for i in range(count)]
            if blocks > 0:
                received_by_turns("first time", values, tools=True)
                received_by_turns("again", values)
            for n, nrpn in enumerate(nrpns if blocks == 0 else []):
                name = "" if nrpns == [NRPN] else f"NRPN {nrpn} "
                received(name + "first time", nrpn, values, tools=n == 0)
                received(name + "again", nrpn, values)
            if len(nrpns) > 1:
                for when in ("first time", "again"):
                    ms, instr = figures[f"NRPN {nrpns[0]} {when}"]
                    for nrpn in nrpns[1:]:
                        ms2, instr2 = figures[f"NRPN {nrpn} {when}"]
                        text = f"received {when}: NRPN {nrpn} against NRPN {nrpns[0]}: " \
                               f"{ms2:.3f} / {ms:.3f} ms ({ms2 / ms if ms > 0 else 0:.2f}x)"
                        if instr and instr2:
                            text += f", {instr2 / 1000:.1f}k / {instr / 1000:.1f}k instructions ({instr2 / instr:.2f}x)"
                        m, m2 = medians.get(f"NRPN {nrpns[0]} {when}"), medians.get(f"NRPN {nrpn} {when}")
                        if m and m2:
                            text += f"; the median values {m2:.3f} / {m:.3f} ms ({m2 / m:.2f}x)"
                        print(text, flush=True)

        if mode in ("drag", "both"):
            # The knob turns around the middle of its width; two places on a circle around it.
            cx = knob_x + WIDTH // 2
            cy = knob_y + WIDTH // 2
            places = [(cx - 12, cy - 22), (cx + 12, cy - 22)]
            subprocess.run(["xdotool", "mousemove", "--sync", str(places[0][0]), str(places[0][1])], env=xenv)
            subprocess.run(["xdotool", "mousedown", "1"], env=xenv)
            time.sleep(0.5)
            sent = lambda l: l.startswith(f"edit {INDEX} ")
            rate = idle_rate(pid)
            extra = start_tools() if mode == "drag" else []
            before = sim.count(sent)
            counting(True)
            l0, c0 = load(), cpu_ns(pid)
            span = paced(count, lambda i: subprocess.run(
                ["xdotool", "mousemove", str(places[(i + 1) % 2][0]), str(places[(i + 1) % 2][1])], env=xenv), every)
            span += settled(pid)
            used = cpu_ns(pid) - c0
            counting(False, "drag")
            for p in extra:
                p.send_signal(signal.SIGINT)
                p.wait()
            steps = sim.count(sent) - before
            subprocess.run(["xdotool", "mouseup", "1"], env=xenv)
            if steps:
                per = (used - rate * span) / steps / 1e6
                print(f"drag: {per:.3f} ms per step that sends ({steps} of {count} moves sent; idle "
                      f"{rate / 1e6:.3f} ms/s, load {l0}..{load()})", flush=True)
                instructions("drag", steps, count)
            else:
                print("drag: no move sent a value", flush=True)
        if floor:
            run_floor(build, xenv, cmd[:-1], cg_dir, count, every, figures)
    finally:
        for p in reversed(children):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    main()
