// Date-time fields of the device records as field-map kinds: the six words of a date-time, a
// count of seconds since 1970 against those six words, and a range of two date-times that must
// run forwards. Zone-free both ways. The host record is DateTime6 or any structure with the same
// six members.
#pragma once

#include "ConvertTime.h"

#include <FieldMap.h>

#include <cstdint>

template <typename T>
void MapDateTime6(FieldMap& wire, T& host) {
    wire.Number(0, host.dwYear);
    wire.Number(4, host.dwMonth);
    wire.Number(8, host.dwDay);
    wire.Number(12, host.dwHour);
    wire.Number(16, host.dwMinute);
    wire.Number(20, host.dwSecond);
}

namespace timefields_detail {
template <typename T>
DateTime6 Plain(const T& t) {
    return {t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute, t.dwSecond};
}
}  // namespace timefields_detail

// A big-endian count of seconds since 1970 at offset.
template <typename T>
void SecondsField(FieldMap& wire, std::uint32_t offset, T& host) {
    wire.Converted(offset, 4, host, [](std::uint8_t* net, T* h, int direction) {
        DateTime6 t = timefields_detail::Plain(*h);
        const int r = ConvertTimeT(net, &t, direction);
        if (direction != 0) *h = T{t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute, t.dwSecond};
        return r;
    });
}

// Two date-times of six words at offset and offset + 24. Going out, a date-time that names no
// real moment or a start after the end fails the map.
template <typename T>
void DateTimeRange(FieldMap& wire, std::uint32_t offset, T& begin, T& end) {
    if (wire.GetDirection() == FieldMap::Direction::ToWire) {
        const DateTime6 b = timefields_detail::Plain(begin);
        const DateTime6 e = timefields_detail::Plain(end);
        wire.Require(CheckDateTimeRange(&b, &e) == 0);
    }
    wire.Record(offset, begin, MapDateTime6<T>);
    wire.Record(offset + 24, end, MapDateTime6<T>);
}
