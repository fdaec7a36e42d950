// The mode byte of the stream and event records: 0 or 1 here and 1 or 3 on the device; in a
// mode7 byte bit 7 is a flag of its own, carried as it stands.
#pragma once

#include <FieldMap.h>

inline constexpr FieldMap::CodeTable kMode{.toWire = FieldMap::Swap(0, 1, 3),
                                           .toHost = FieldMap::Swap(1, 0, 1)};
inline constexpr FieldMap::CodeTable kMode7{
    .toWire = FieldMap::Swap(0, 1, 3), .toHost = FieldMap::Swap(1, 0, 1), .bits = 0x7F};
