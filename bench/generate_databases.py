#!/usr/bin/python3
"""Writes the same generated birthdays as fenra.fdb, a birthday(1) file and a remind(1) file.

Names of 5 to 12 letters, years 1920 to 2020, spread evenly over the days of the year.
Usage: generate_databases.py COUNT FOLDER
"""

import os
import random
import sys

MONTHS = ["Januari", "Februari", "March", "April", "May", "June", "July", "August",
          "September", "October", "November", "December"]
DAYS = [31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
REMIND_MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov",
                 "Dec"]


def birthdays(count, seed=1):
    rng = random.Random(seed)
    calendar = [(month, day) for month in range(12) for day in range(1, DAYS[month] + 1)]
    for index in range(count):
        month, day = calendar[index % len(calendar)]
        length = rng.randint(5, 12)
        name = "".join(rng.choice("abcdefghijklmnopqrstuvwxyz") for _ in range(length))
        yield name.capitalize(), month, day, rng.randint(1920, 2020)


def write_all(count, folder):
    per_day = {}
    for name, month, day, year in birthdays(count):
        per_day.setdefault((month, day), []).append((name, year))
    with open(os.path.join(folder, "fenra.fdb"), "wb") as fdb:
        fdb.write(b"!This file is automaticaly generated.\r\n"
                  b"!You can add birthdays by editting too though.\r\n"
                  b"!Look at the rest to see how it works :-)\r\n"
                  b"\f <-- Don`t remove those please\r\n")
        for month in range(12):
            for day in range(1, DAYS[month] + 1):
                entries = ",".join(f"{n} ({y})" for n, y in per_day.get((month, day), []))
                fdb.write(f"{MONTHS[month]}, {day:2d}:{entries}\r\n".encode())
            fdb.write(b"\f\r\n")
    with open(os.path.join(folder, "birthdays"), "w") as bd, \
            open(os.path.join(folder, "reminders.rem"), "w") as rem:
        for (month, day), people in sorted(per_day.items()):
            for name, year in people:
                bd.write(f"{name}={day:02d}/{month + 1:02d}/{year} bd\n")
                rem.write(f"REM {day} {REMIND_MONTHS[month]} +9 MSG {name} ({year})\n")


if __name__ == "__main__":
    write_all(int(sys.argv[1]), sys.argv[2])
