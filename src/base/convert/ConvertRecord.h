// Records that searches hand out one at a time.
#pragma once

#include <FieldMap.h>
#include <zentnetsdk/ZentNetSDKSearch.h>

#include <cstdint>

// Device record: 64-byte name, u32 time, u32 size, 40 device bytes (112 bytes); the host
// record's last 32 bytes carry nothing.
constexpr std::uint32_t kRecordLabelWireSize = 112;
void MapRecordLabel(FieldMap& wire, DUZ_AZU_FIND_PICTURE& host);
extern const FieldMapping<DUZ_AZU_FIND_PICTURE> kRecordLabelMapping;
