// The PTZ records of video-content analysis that other records nest.
#pragma once

#include <FieldMap.h>
#include <zentnetsdk/ZentNetSDKVcaConfig.h>

#include <cstdint>

// The PTZ position: a byte, 32 bytes as they stand, four big-endian coordinates (44 bytes; the
// rest of the record is reserved).
constexpr std::uint32_t kPtzPositionWireSize = 84;
void MapPtzPositionCfg(FieldMap& wire, DUZ_AZU_VCA_PTZ_POSITION& host);
