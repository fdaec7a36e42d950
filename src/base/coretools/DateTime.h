// The date-time record that every time span of the interface uses and its conversions to and
// from local seconds since 1970.
#pragma once

#include <ConvertTime.h>

#include <cstdint>

// Year (full), month 1-12, day, hour 0-24, minute, second.
using DateTime = DateTime6;

// The checks CheckDateTime and CheckDateTimeRange are those of ConvertTime.h.

// The local-time conversion of the record (no daylight saving), or -1 when the C library cannot
// convert it. A null record converts all-zero fields.
std::int64_t DateTimeToTimeT(const DateTime* t);
// The local-time breakdown of seconds into out. 0, or -1 for null out or a value that cannot be
// broken down, leaving out as it was.
int TimeTToDateTime(std::int64_t seconds, DateTime* out);
