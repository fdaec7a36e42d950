// Date-time fields of the device records as field-map kinds: the six words of a date-time, a
// count of seconds since 1970 against those six words, an 8-byte date, and a range of two
// date-times that must run forwards. Zone-free both ways. The host record is DateTime6 or any structure with
// the same six members.
#pragma once

#include "ConvertTime.h"

#include <FieldMap.h>

#include <cstddef>
#include <cstdint>
#include <span>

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
    wire.TwoWay(
        offset, 4, host,
        [](std::span<std::uint8_t> net, const T& h) {
            SecondsToDevice(timefields_detail::Plain(h), net.data());
            return true;
        },
        [](std::span<const std::uint8_t> net, T& h) {
            const DateTime6 t = SecondsFromDevice(net.data());
            h = T{t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute, t.dwSecond};
            return true;
        });
}

// An 8-byte date: a u16 year, big-endian on the wire and in the host's byte order in the first
// two host bytes, then six bytes as they stand.
template <std::size_t N>
requires(N == 8) void Time8Field(FieldMap& wire, std::uint32_t offset, std::uint8_t (&host)[N]) {
    wire.NumberInBytes<std::uint16_t>(offset, host, 0);
    wire.BytesInBytes(offset + 2, host, 2, 6);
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
