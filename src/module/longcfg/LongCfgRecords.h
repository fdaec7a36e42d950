// The conditions and records of the long configurations: field maps and their converters.
#pragma once

#include <ConfigConvert.h>
#include <FieldMap.h>
#include <zentnetsdk/ZentNetSDKRemoteConfig.h>

#include <cstdint>
#include <span>

extern const FieldMapping<DUZ_AZU_PDC_RESULT_COND> kPdcResultCond5089Map;
extern const FieldMapping<DUZ_AZU_PDC_RESULT> kPdcResultInfoMap;

// Condition of the people-count results, host to device. 0, or -1 with 17.
int ConvertPdcResultCond5089(const ConfigCall& call);
// One people-count result, device to host: 0, or -1 with 6 for a record whose head gives fewer
// than its 284 bytes, 17 without buffers.
int ConvertPdcResultInfo(std::span<std::uint8_t> device, std::span<std::uint8_t> sdk);
