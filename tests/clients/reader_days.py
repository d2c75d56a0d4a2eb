#!/usr/bin/python3
"""Reads an iCalendar file with a real calendar program or library and prints every day an event
falls on from FIRST to LAST year, sorted, as ics_days.py does:
    day<TAB>YYYY-MM-DD<TAB>summary
READER is libical (through its GObject binding), calcurse or khal, each in a private folder;
libical-text prints instead the text libical writes for the whole calendar it read.
Usage: reader_days.py READER FILE FIRST LAST"""
import calendar
import os
import subprocess
import sys
import tempfile


def libical_calendar(path):
    import gi
    gi.require_version("ICalGLib", "3.0")
    from gi.repository import ICalGLib

    with open(path, encoding="utf-8", newline="") as file:
        return ICalGLib, ICalGLib.Component.new_from_string(file.read())


def libical_days(path, first, last):
    ICalGLib, whole = libical_calendar(path)
    event = whole.get_first_component(ICalGLib.ComponentKind.VEVENT_COMPONENT)
    while event is not None:
        rule = event.get_first_property(ICalGLib.PropertyKind.RRULE_PROPERTY).get_rrule()
        days = ICalGLib.RecurIterator.new(rule, event.get_dtstart())
        day = days.next()
        while not day.is_null_time() and day.get_year() <= last:
            if day.get_year() >= first:
                yield "%04d-%02d-%02d" % (day.get_year(), day.get_month(), day.get_day()), \
                    event.get_summary()
            day = days.next()
        event = whole.get_next_component(ICalGLib.ComponentKind.VEVENT_COMPONENT)


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def calcurse_days(path, first, last):
    with tempfile.TemporaryDirectory() as folder:
        run("calcurse", "-D", folder, "-i", path)
        for year in range(first, last + 1):
            day = None
            for line in run("calcurse", "-D", folder, "-Q", "--filter-type", "cal",
                            "--input-datefmt", "4", "--output-datefmt", "%Y-%m-%d",
                            "--format-recur-event", "%m\n", "--from", "%d-01-01" % year,
                            "--days", "366" if calendar.isleap(year) else "365").splitlines():
                if line.endswith(":"):
                    day = line[:-1]
                elif line:
                    yield day, line


def khal_days(path, first, last):
    with tempfile.TemporaryDirectory() as folder:
        config = os.path.join(folder, "config")
        with open(config, "w") as file:
            file.write("[calendars]\n[[birthdays]]\npath = %s\n[locale]\n" % folder +
                       "".join("%s = %%Y-%%m-%%d\n" % key for key in (
                           "dateformat", "longdateformat", "datetimeformat",
                           "longdatetimeformat", "timeformat")))
        run("khal", "-c", config, "import", "--batch", "-a", "birthdays", path)
        output = run("khal", "-c", config, "list", "--format", "{start-date}\t{title}",
                     "--day-format", "", "%d-01-01" % first, "%d-01-01" % (last + 1))
        for line in output.splitlines():
            if line:
                yield tuple(line.split("\t", 1))


def main():
    reader, path, first, last = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    if reader == "libical-text":
        sys.stdout.buffer.write(libical_calendar(path)[1].as_ical_string().encode())
        return
    days = {"libical": libical_days, "calcurse": calcurse_days, "khal": khal_days}[reader]
    for day, summary in sorted(days(os.path.abspath(path), first, last)):
        print("day\t%s\t%s" % (day, summary))


main()
