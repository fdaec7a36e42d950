// Records that searches hand out one at a time.
#pragma once

#include <FieldMap.h>
#include <zentnetsdk/ZentNetSDKSearch.h>

#include <cstdint>

// A device time (big-endian seconds since 1970, zone-free) against a calendar time.
int ConvertSearchTime(std::uint8_t* net, DUZ_AZU_TIME* host, int direction);

// Device record: 64-byte name, u32 time, u32 size, 40 device bytes (112 bytes); the host
// record's last 32 bytes carry nothing.
constexpr std::uint32_t kRecordLabelWireSize = 112;
extern const FieldMapping<DUZ_AZU_FIND_PICTURE> kRecordLabelMapping;

// Both ways, by direction (0 writes the device record); 0, or -1 for a missing buffer.
int ConvertRecordLabel(std::uint8_t* net, DUZ_AZU_FIND_PICTURE* host, int direction);
