"""Times Fenra's start to its main window against a minimal Qt Widgets program; see startup.sh.

Each run starts the program in a fresh data folder (generated birthdays and the default
fenra.ini, so that no first-start windows open) under one private X session with openbox and a
tray, and fenra_startup_probe reports the time until the window is viewable and the peak
resident memory half a second later. Fenra starts with 10,000 birthdays and with 1,000,000 (the
start must not grow with the database), and with an address book of 10,000 cards (a vdir of ten
collections) beside the 10,000, which it reads off the GUI thread once its window is up. The programs take turns; a first round warms the disk
cache and is not counted. The minimal program runs twice: with its empty window (the floor the
goal is set against) and with one line of text in it (what any program that shows text starts
from).
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
BUILD = os.path.join(ROOT, "build")
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
import fenra_e2e  # noqa: E402

SETTLE_MS = "500"
CARDS = 10000
FENRA, FENRA_1M, BOOKS, EMPTY, TEXT = ("fenra", "fenra, 1M", "fenra, 10,000 cards",
                                       "minimal Qt window", "same with a text")
# Each program's window title and the birthdays in its data folder.
PROGRAMS = ((FENRA, "Fenra", 10000), (FENRA_1M, "Fenra", 1000000), (BOOKS, "Fenra", 10000),
            (EMPTY, "Minimal", 10000), (TEXT, "Minimal", 10000))


def data_folder(template):
    folder = tempfile.mkdtemp(prefix="fenra-startup-")
    for name in ("fenra.fdb", "fenra.ini"):
        shutil.copy(os.path.join(template, name), folder)
    return folder


def make_template(birthdays):
    template = tempfile.mkdtemp(prefix="fenra-startup-data-")
    subprocess.run([os.path.join(ROOT, "bench", "generate_databases.py"), str(birthdays),
                    template], check=True)
    shutil.copy(os.path.join(ROOT, "tests", "fixtures", "fenra_default.ini"),
                os.path.join(template, "fenra.ini"))
    return template


def make_address_book(top):
    """A vdir of CARDS cards in ten collections, and a desktop.conf that names it."""
    vdir = os.path.join(top, "contacts")
    for i in range(CARDS):
        collection = os.path.join(vdir, f"book{i % 10}")
        os.makedirs(collection, exist_ok=True)
        with open(os.path.join(collection, f"{i}.vcf"), "w") as file:
            file.write(f"BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Person {i}\r\n"
                       f"BDAY:19{50 + i % 50}-{i % 12 + 1:02}-{i % 28 + 1:02}\r\nEND:VCARD\r\n")
    config = os.path.join(top, "config")
    os.makedirs(os.path.join(config, "fenra"))
    with open(os.path.join(config, "fenra", "desktop.conf"), "w") as file:
        file.write(f"[addressBooks]\n1\\path={vdir}\nsize=1\n")
    return config


def probe(session, template, command, title, env=None):
    folder = data_folder(template)
    try:
        out = subprocess.run([os.path.join(BUILD, "fenra_startup_probe"), title, SETTLE_MS]
                             + command, cwd=folder, env=dict(session.env, **(env or {})),
                             check=True,
                             capture_output=True, text=True).stdout.split()
        return float(out[0]), int(out[1])
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 15
    minimal = os.path.join(BUILD, "fenra_minimal_window")
    fenra = [os.path.join(BUILD, "fenra")]
    commands = {FENRA: fenra, FENRA_1M: fenra, BOOKS: fenra, EMPTY: [minimal],
                TEXT: [minimal, "--text"]}
    environments = {}
    templates = {}
    results = {name: [] for name, _, _ in PROGRAMS}
    try:
        for _, _, birthdays in PROGRAMS:
            if birthdays not in templates:
                templates[birthdays] = make_template(birthdays)
        environments[BOOKS] = {"XDG_CONFIG_HOME": make_address_book(templates[10000])}
        with fenra_e2e.XSession(tray=True) as session:
            for round_number in range(runs + 1):
                for name, title, birthdays in PROGRAMS:
                    measured = probe(session, templates[birthdays], commands[name], title,
                                     environments.get(name))
                    if round_number > 0:
                        results[name].append(measured)
    finally:
        for template in templates.values():
            shutil.rmtree(template, ignore_errors=True)

    print(f"start to main window viewable, {runs} runs each")
    print(f"{'program':>18} | {'median ms':>9} {'min ms':>8} {'max ms':>8} | {'peak KiB':>9}")
    medians = {}
    for name, _, _ in PROGRAMS:
        times = [t for t, _ in results[name]]
        peak = statistics.median(k for _, k in results[name])
        medians[name] = (statistics.median(times), peak)
        print(f"{name:>18} | {medians[name][0]:9.1f} {min(times):8.1f} {max(times):8.1f} | "
              f"{peak:9.0f}")
    fenra, floor, text = medians[FENRA], medians[EMPTY], medians[TEXT]
    print(f"fenra/minimal: time {fenra[0] / floor[0]:.2f} (goal <= 1.5), "
          f"peak memory {fenra[1] / floor[1]:.2f} (goal <= 1.5)")
    print(f"fenra/same with a text: time {fenra[0] / text[0]:.2f} (goal <= 1.2), "
          f"peak memory {fenra[1] / text[1]:.2f}")
    books = medians[BOOKS]
    print(f"fenra with {CARDS} cards/fenra: time {books[0] / fenra[0]:.2f} (goal <= 1.3), "
          f"peak memory {books[1] / fenra[1]:.2f}")
    large = medians[FENRA_1M]
    print(f"fenra at 1M/fenra at 10k: time {large[0] / fenra[0]:.2f} (goal <= 1.5), "
          f"peak memory {large[1] / fenra[1]:.2f}")


if __name__ == "__main__":
    main()
