#!/usr/bin/env python3
"""Writes CalendarTable.inc: for each month of 1970-2105, the seconds since 1970 of its first day,
the weekday of that day (0 Sunday) and the month's length, as Python's calendar gives them."""
import calendar

rows = []
for year in range(1970, 2106):
    for month in range(1, 13):
        seconds = calendar.timegm((year, month, 1, 0, 0, 0))
        weekday = (calendar.weekday(year, month, 1) + 1) % 7  # calendar counts from Monday
        days = calendar.monthrange(year, month)[1]
        rows.append(f"{{{year}, {month}, {seconds}u, {weekday}, {days}}},")

with open("CalendarTable.inc", "w") as out:
    out.write("// Written by calendar_table.py from Python's calendar module; do not edit.\n")
    out.write("\n".join(rows) + "\n")
