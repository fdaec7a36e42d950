// Time and date fields that many device records share. Each takes (device field, host field,
// direction) and returns 0 unless stated.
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

enum class DateMode : std::uint8_t { Four = 0, Six = 1, Eight = 2 };

// 24 bytes each side, every word byte-swapped.
int ConvertTime6(std::uint8_t* net, DateTime6* host, int direction);
// 8 bytes: u16 year at 0, then six bytes copied.
int ConvertTime8(std::uint8_t* net, std::uint8_t* host, int direction);
// Two u16 numbers.
int ConvertU16Pair(std::uint8_t* net, std::uint16_t* host, int direction);
// A big-endian signed count of seconds since 1970 and its calendar fields, both ways in UTC so
// that a time read and written back is unchanged. -1 when either pointer is missing.
int ConvertTimeT(std::uint8_t* net, DateTime6* host, int direction);
// 4, 6 or 8 bytes chosen by the record's date-mode byte; an unknown mode copies nothing.
int ConvertDateByMode(std::uint8_t* net, std::uint8_t* host, std::uint8_t mode, int direction);

// 0 when the record names a real moment, -1 otherwise (also for null): month 1..12, the day
// within its month (Gregorian leap years), hour up to 24 with 24 only at 0:00, minutes and
// seconds up to 59. The year is not limited.
int CheckDateTime(const DateTime6* t);
// 0 when both records are valid and begin is not later than end; -1 otherwise.
int CheckDateTimeRange(const DateTime6* begin, const DateTime6* end);
