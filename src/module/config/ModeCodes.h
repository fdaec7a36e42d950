// The codes the stream, event and schedule records spell differently here and on the device.
// The mode byte: 0 or 1 here and 1 or 3 on the device; in a mode7 byte bit 7 is a flag of its
// own, carried as it stands. The kind byte: 6 here is 9 on the device.
#pragma once

#include <FieldMap.h>

inline constexpr FieldMap::CodeTable kMode{.toWire = FieldMap::Swap(0, 1, 3),
                                           .toHost = FieldMap::Swap(1, 0, 1)};
inline constexpr FieldMap::CodeTable kMode7{
    .toWire = FieldMap::Swap(0, 1, 3), .toHost = FieldMap::Swap(1, 0, 1), .bits = 0x7F};
inline constexpr FieldMap::CodeTable kKind{.toWire = FieldMap::Swap(6, 9), .toHost = FieldMap::Swap(9, 6)};
