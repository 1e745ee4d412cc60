#!/usr/bin/env python3
"""Startup time and idle memory of Quorvane Lite against a bare WebKitGTK
window, measured in the same run and printed as ratios.

Startup: from just before the process is started to the first animation
frame after the page's load event (reported by the program itself, as a Unix
time in ms). Memory: the sum of Pss (/proc/<pid>/smaps_rollup) over the
program and every process it started (the web and network processes), after
the page has been idle for a while.

Our program is the window harness, which assembles the application exactly as
the shipped program does and adds only the paint report.

Usage: bench/startup_memory.py [--build-dir build] [--rounds 5] [--idle 3]
Without a display it runs itself under xvfb-run.
"""
import argparse
import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import time


def parse_args():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build-dir", default=os.environ.get("QUORVANE_BUILD_DIR", "build"))
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--idle", type=float, default=3.0, help="seconds idle before memory is read")
    return parser.parse_args()


def children_of():
    parents = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            parents.setdefault(int(fields[1]), []).append(int(entry))
        except (OSError, IndexError):
            continue
    return parents


def process_tree(root):
    parents = children_of()
    tree, pending = [], [root]
    while pending:
        pid = pending.pop()
        tree.append(pid)
        pending.extend(parents.get(pid, []))
    return tree


def pss_kib(pid):
    try:
        with open(f"/proc/{pid}/smaps_rollup") as rollup:
            for line in rollup:
                if line.startswith("Pss:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def measure(command, idle):
    started_ms = time.time() * 1000.0
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                               text=True, start_new_session=True)
    try:
        paint_ms = None
        for line in process.stdout:
            record = json.loads(line)
            if "paint_ms" in record:
                paint_ms = record["paint_ms"]
                break
        if paint_ms is None:
            raise RuntimeError(f"{command[0]} ended without reporting a paint")
        time.sleep(idle)
        tree = process_tree(process.pid)
        memory = sum(pss_kib(pid) for pid in tree)
        return paint_ms - started_ms, memory, len(tree)
    finally:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()


def main():
    args = parse_args()
    if not os.environ.get("DISPLAY"):
        if not shutil.which("xvfb-run"):
            sys.exit("no display and no xvfb-run")
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", sys.executable, *sys.argv])

    ours = [os.path.join(args.build_dir, "tests/host/quorvane_window_harness"), "--report-paint", "--keep-open"]
    baseline = [os.path.join(args.build_dir, "bench/bench_baseline_webview"), "--report-paint", "--keep-open"]
    for program in (ours[0], baseline[0]):
        if not os.access(program, os.X_OK):
            sys.exit(f"missing {program}: build the tree first")

    results = {"ours": [], "baseline": []}
    measure(baseline, 0.5)  # warm the file cache for both
    measure(ours, 0.5)
    for _ in range(args.rounds):
        results["baseline"].append(measure(baseline, args.idle))
        results["ours"].append(measure(ours, args.idle))

    def summary(name):
        runs = results[name]
        return (statistics.median(r[0] for r in runs), statistics.median(r[1] for r in runs) / 1024.0,
                runs[-1][2])

    ours_start, ours_pss, ours_procs = summary("ours")
    base_start, base_pss, base_procs = summary("baseline")
    print(f"rounds: {args.rounds}, idle before memory: {args.idle:.1f} s (medians)")
    print(f"{'':24}{'startup to first paint':>24}{'total PSS':>14}{'processes':>11}")
    print(f"{'Quorvane Lite':24}{ours_start:>21.0f} ms{ours_pss:>10.1f} MiB{ours_procs:>11}")
    print(f"{'bare WebKitGTK window':24}{base_start:>21.0f} ms{base_pss:>10.1f} MiB{base_procs:>11}")
    print(f"{'ratio':24}{ours_start / base_start:>23.2f}x{ours_pss / base_pss:>13.2f}x")


if __name__ == "__main__":
    main()
