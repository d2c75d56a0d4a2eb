#!/usr/bin/python3
"""Counts how often a waiting Fenra wakes up, against an empty Qt window as the floor.

Each case starts the program in a fresh data folder (the default database, whose one birthday is
on 2 December, and the default fenra.ini, so that no first-start windows open) under a private
Xvfb with openbox, a private session bus and, where the case has a tray, trayer. The clock is set
by libfaketime to a day with no birthday near or to the birthday itself. After the program has
settled, the context switches of all its threads (voluntary and not, from /proc/PID/task/*/status)
are counted over the measured seconds; every switch is one wake-up. Prints the median of the runs
for each case, with the threads that woke most.

Usage: bench/idle/measure_wakeups.py [--runs N] [--seconds S] [--binary PATH]
"""

import argparse
import collections
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
BUILD = os.path.join(ROOT, "build")
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
import fenra_e2e  # noqa: E402
from session_bus import SessionBus  # noqa: E402

NO_BIRTHDAY = "2026-06-15 12:00:00"
BIRTHDAY = "2026-12-02 12:00:00"
SETTLE_SECONDS = 5

# name, program, tray, clock, hidden
CASES = (
    ("empty Qt window (floor)", "minimal", True, NO_BIRTHDAY, False),
    ("shown, no birthday near", "fenra", True, NO_BIRTHDAY, False),
    ("in the tray, no birthday near", "fenra", True, NO_BIRTHDAY, True),
    ("flag turning, tray", "fenra", True, BIRTHDAY, True),
    ("birthday near, no tray, shown", "fenra", False, BIRTHDAY, False),
    ("birthday near, no tray, minimised", "fenra", False, BIRTHDAY, True),
)


def switches(pid):
    """{thread name: context switches so far} of every thread of `pid`."""
    counts = collections.Counter()
    task_folder = f"/proc/{pid}/task"
    for tid in os.listdir(task_folder):
        try:
            with open(f"{task_folder}/{tid}/comm", encoding="utf-8") as file:
                name = file.read().strip()
            with open(f"{task_folder}/{tid}/status", encoding="utf-8") as file:
                for line in file:
                    if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                        counts[f"{name}"] += int(line.split()[1])
        except FileNotFoundError:
            continue
    return counts


def start(session, bus, program, binary, clock, folder):
    env = bus.environment(session.env)
    env.update({"LD_PRELOAD": fenra_e2e.FAKETIME_LIBRARY, "FAKETIME": "@" + clock,
                "FAKETIME_DONT_FAKE_MONOTONIC": "1", "SDL_AUDIODRIVER": "dummy"})
    command = [binary] if program == "fenra" else [os.path.join(BUILD, "fenra_minimal_window")]
    process = subprocess.Popen(command, cwd=folder, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    session.processes.append(process)
    return process


def measure_once(case, binary, seconds):
    name, program, tray, clock, hidden = case
    folder = tempfile.mkdtemp(prefix="fenra-idle-")
    shutil.copy(fenra_e2e.fixture("fenra_default.ini"), os.path.join(folder, "fenra.ini"))
    with open(os.path.join(folder, "fenra.fdb"), "wb") as file:
        file.write(b"\r\n".join(fenra_e2e.default_database()) + b"\r\n")
    try:
        with fenra_e2e.XSession(tray=tray) as session, SessionBus() as bus:
            process = start(session, bus, program, binary, clock, folder)
            window = session.wait_window("Fenra" if program == "fenra" else "Minimal")
            if hidden:
                session.keys(window, "ctrl+t")
            time.sleep(SETTLE_SECONDS)
            before = switches(process.pid)
            time.sleep(seconds)
            after = switches(process.pid)
            process.terminate()
            process.wait(timeout=10)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    per_thread = {thread: (after[thread] - before.get(thread, 0)) / seconds for thread in after}
    return sum(per_thread.values()), per_thread


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--seconds", type=float, default=30)
    parser.add_argument("--binary", default=os.path.join(BUILD, "fenra"))
    arguments = parser.parse_args()
    results = {case[0]: [] for case in CASES}
    for _ in range(arguments.runs):
        for case in CASES:
            results[case[0]].append(measure_once(case, arguments.binary, arguments.seconds))
    print(f"wake-ups per second of {arguments.binary}, median of {arguments.runs} runs of "
          f"{arguments.seconds:g} s")
    print(f"{'case':>36} | {'median':>7} {'min':>7} {'max':>7} | busiest threads (median run)")
    for name, runs in results.items():
        totals = sorted(total for total, _ in runs)
        median_run = sorted(runs, key=lambda run: run[0])[len(runs) // 2][1]
        busiest = sorted(median_run.items(), key=lambda item: -item[1])[:3]
        threads = ", ".join(f"{thread} {rate:.1f}" for thread, rate in busiest if rate > 0)
        print(f"{name:>36} | {statistics.median(totals):7.2f} {totals[0]:7.2f} "
              f"{totals[-1]:7.2f} | {threads}")


if __name__ == "__main__":
    main()
