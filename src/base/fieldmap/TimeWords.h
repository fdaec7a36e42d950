// A time as six big-endian words, year first: the wire form of every time structure with the
// members dwYear to dwSecond.
#pragma once

#include "FieldMap.h"

#include <cstdint>

constexpr std::uint32_t kTimeWordsSize = 24;

template <typename Time>
void MapTimeWords(FieldMap& wire, Time& host) {
    wire.Number(0, host.dwYear);
    wire.Number(4, host.dwMonth);
    wire.Number(8, host.dwDay);
    wire.Number(12, host.dwHour);
    wire.Number(16, host.dwMinute);
    wire.Number(20, host.dwSecond);
}

template <typename Time>
inline constexpr FieldMapping<Time> kTimeWordsMapping{"time words", kTimeWordsSize, kNoLengthWord,
                                                      MapTimeWords<Time>};
