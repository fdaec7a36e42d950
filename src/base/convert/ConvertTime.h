// Time and date values that many device records share.
#pragma once

#include <cstdint>

// Six u32 words: year, month, day, hour, minute, second; the same on both sides.
struct DateTime6 {
    std::uint32_t dwYear;
    std::uint32_t dwMonth;
    std::uint32_t dwDay;
    std::uint32_t dwHour;
    std::uint32_t dwMinute;
    std::uint32_t dwSecond;
};
static_assert(sizeof(DateTime6) == 24);

// A big-endian signed count of seconds since 1970 and its calendar fields, in UTC both ways so
// that a time read and written back is unchanged. net is 4 bytes.
void SecondsToDevice(const DateTime6& t, std::uint8_t* net);
DateTime6 SecondsFromDevice(const std::uint8_t* net);

// 0 when the record names a real moment, -1 otherwise (also for null): month 1..12, the day
// within its month (Gregorian leap years), hour up to 24 with 24 only at 0:00, minutes and
// seconds up to 59. The year is not limited.
int CheckDateTime(const DateTime6* t);
// 0 when both records are valid and begin is not later than end; -1 otherwise.
int CheckDateTimeRange(const DateTime6* begin, const DateTime6* end);
