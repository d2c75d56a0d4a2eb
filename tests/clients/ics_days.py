#!/usr/bin/python3
"""Reads an iCalendar file as a calendar program does (python3-icalendar, python3-dateutil)
and prints each event, then every day its recurrence gives from FIRST to LAST year:
    event<TAB>uid<TAB>first day<TAB>summary<TAB>description<TAB>days it lasts
    day<TAB>YYYY-MM-DD<TAB>summary
Usage: ics_days.py FILE FIRST LAST"""
import datetime
import sys

import icalendar
from dateutil import rrule


def main():
    path, first, last = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    with open(path, "rb") as file:
        calendar = icalendar.Calendar.from_ical(file.read())
    start = datetime.datetime(first, 1, 1)
    end = datetime.datetime(last, 12, 31)
    lines = []
    for event in calendar.walk("VEVENT"):
        summary = str(event["SUMMARY"])
        first_day = event.decoded("DTSTART")
        if isinstance(first_day, datetime.datetime):
            raise SystemExit("not an all-day event: " + summary)
        print("event\t%s\t%s\t%s\t%s\t%s" % (
            event["UID"], first_day.isoformat(), summary, event.get("DESCRIPTION", ""),
            (event.decoded("DTEND") - first_day).days))
        rule = rrule.rrulestr(event["RRULE"].to_ical().decode(),
                              dtstart=datetime.datetime.combine(first_day, datetime.time()))
        for day in rule.between(start, end, inc=True):
            lines.append("day\t%s\t%s" % (day.date().isoformat(), summary))
    for line in sorted(lines):
        print(line)


main()
